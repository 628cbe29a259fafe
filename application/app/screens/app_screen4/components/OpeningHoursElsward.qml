import Zelvano

// The opening hours of the branch in Elsward.
OpeningHoursBranch {
    objectName: "OpeningHoursElsward"
    branchId: OpeningHoursTable.Elsward
}
