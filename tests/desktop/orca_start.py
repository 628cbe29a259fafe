"""Starts Debian's Orca in this process, as /usr/bin/orca does, with its settings in the folder given.

Usage: orca_start.py SETTINGS_FOLDER [DEBUG_FILE]

/usr/bin/orca refuses to start while any other process of the same user is named "orca" (and --replace kills
them all), so two test sessions at once, or a test beside a person's own screen reader, could not each have one.
Started from here, this Orca keeps python's name and leaves every other Orca alone.
"""

import sys

from orca import debug, orca


def main():
    if len(sys.argv) > 2:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(sys.argv[2], "w")
    manager = orca.getSettingsManager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
