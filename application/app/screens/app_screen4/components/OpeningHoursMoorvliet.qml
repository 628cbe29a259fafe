import Zelvano

// The opening hours of the branch in Moorvliet.
OpeningHoursBranch {
    objectName: "OpeningHoursMoorvliet"
    branchId: OpeningHoursTable.Moorvliet
}
