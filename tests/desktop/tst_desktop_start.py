"""A start as a person makes it, on an X11 desktop: the window maps within 3 s on a session bus that does not
answer, says so once, and comes up at a size that fits the screen, centred in the area the panels leave; the icon,
the names and the startup notification are there when the window is first mapped; Ctrl+Q and Ctrl+W end the
program with exit code 0, F11 fills the screen and Escape leaves it, with a window manager as a desktop has one.
"""

import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import (DesktopSession, FirstMap, HostileBus, StartupMessages, icon_sizes,  # noqa: E402
                             run_tests, wait_for)

SCREEN_WIDTH, SCREEN_HEIGHT = 1920, 1080
SESSION = DesktopSession(accessibility=False, screen="%dx%d" % (SCREEN_WIDTH, SCREEN_HEIGHT))

# The window a person's start opens, in logical pixels.
START_WIDTH, START_HEIGHT = 1280, 720
# What the program may take from its start to its window on a bus that does not answer.
SILENT_BUS_MAP_S = 3.0
BUS_LINE = "zelvano: the session bus does not answer"


def start_for_a_person(env=None, size=None):
    """Starts the program as a person does: no options but the language, the desktop deciding the rest."""
    SESSION.start(theme=None, size=size, env=env, wait=False)
    return SESSION.wait_for_window()


class SilentSessionBus(unittest.TestCase):
    """The window maps within 3 s whatever the session bus does, and a bus that does not answer is named once."""

    def tearDown(self):
        SESSION.stop()

    def start_on(self, address):
        mapped = start_for_a_person(env={"DBUS_SESSION_BUS_ADDRESS": address})
        self.assertLess(mapped, SILENT_BUS_MAP_S, "the window mapped %.1f s after the start" % mapped)
        return SESSION.stderr_text().splitlines()

    def test_buses_that_misbehave(self):
        for behaviour, says in (("silent", True), ("no-hello", True), ("garbage", False)):
            with self.subTest(behaviour=behaviour):
                bus = HostileBus(os.path.join(SESSION.runtime_dir, "bus-" + behaviour), behaviour)
                try:
                    lines = self.start_on(bus.address)
                finally:
                    SESSION.stop()
                    bus.close()
                self.assertEqual(lines, [line for line in lines if line.startswith(BUS_LINE)] if says else [],
                                 "\n".join(lines))
                self.assertEqual(len(lines), 1 if says else 0, "\n".join(lines))

    def test_stopped_bus_daemon(self):
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            address = daemon.stdout.readline().decode().strip()
            daemon.send_signal(signal.SIGSTOP)
            lines = self.start_on(address)
            self.assertEqual(len(lines), 1, "\n".join(lines))
            self.assertTrue(lines[0].startswith(BUS_LINE), lines[0])
        finally:
            SESSION.stop()
            daemon.send_signal(signal.SIGCONT)
            daemon.kill()
            daemon.wait()
            daemon.stdout.close()


class StartSize(unittest.TestCase):
    """1280 × 720 logical pixels, unless the screen's available area is smaller; never larger, centred in it."""

    def tearDown(self):
        SESSION.stop()
        for name in ("_NET_WORKAREA", "RESOURCE_MANAGER"):
            SESSION.remove_root_property(name)

    def test_centred_on_the_screen(self):
        start_for_a_person()
        self.assertEqual(SESSION.geometry(), ((SCREEN_WIDTH - START_WIDTH) // 2, (SCREEN_HEIGHT - START_HEIGHT) // 2,
                                              START_WIDTH, START_HEIGHT))

    def test_size_option_wins(self):
        start_for_a_person(size="1180x760")
        self.assertEqual(SESSION.geometry(), (370, 160, 1180, 760))

    def test_scaled_screen(self):
        # Twice the pixels per logical pixel: 960 × 540 logical, the whole screen.
        start_for_a_person(env={"QT_SCALE_FACTOR": "2"})
        self.assertEqual(SESSION.geometry(), (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT))

    def test_high_dpi_screen_with_panels(self):
        # Xft.dpi 144 (1.5 physical pixels a logical one) and panels of 32 pixels above and 48 below.
        top, bottom = 32, 48
        SESSION.set_root_property("_NET_WORKAREA", [0, top, SCREEN_WIDTH, SCREEN_HEIGHT - top - bottom])
        SESSION.set_root_property("RESOURCE_MANAGER", "Xft.dpi:\t144\n")
        start_for_a_person()
        x, y, width, height = SESSION.geometry()
        # Inside the area the panels leave and all but filling it (1280 × 720 logical pixels are 1920 × 1080): the
        # rounding of 1.5 pixels a logical one costs a pixel or two.
        self.assertGreaterEqual(x, 0)
        self.assertGreaterEqual(y, top)
        self.assertLessEqual(x + width, SCREEN_WIDTH)
        self.assertLessEqual(y + height, SCREEN_HEIGHT - bottom)
        self.assertGreaterEqual(width, SCREEN_WIDTH - 3)
        self.assertGreaterEqual(height, SCREEN_HEIGHT - top - bottom - 3)


class FirstMapOfTheWindow(unittest.TestCase):
    """What a dock, a task bar and a launcher read when the window is first mapped."""

    def tearDown(self):
        SESSION.stop()

    def test_icon_names_and_startup_notification(self):
        startup_id = "zelvano-test-1_TIME1234"
        first = FirstMap(SESSION.display)
        startup = StartupMessages(SESSION.display)
        try:
            SESSION.start(theme=None, size=None, env={"DESKTOP_STARTUP_ID": startup_id}, wait=False)
            _, found = first.wait(["_NET_WM_ICON", "WM_CLASS", "_NET_WM_PID"])
            SESSION.wait_for_window()
            self.assertEqual(found["_NET_WM_PID"], [SESSION.program.pid])
            self.assertEqual(sorted(icon_sizes(found["_NET_WM_ICON"])),
                             [(size, size) for size in (16, 32, 48, 64, 128)])
            # The class the desktop entry's StartupWMClass names, then the application's name.
            self.assertEqual(found["WM_CLASS"], b"zelvano\0Zelvano\0")
            # The launch's busy feedback ends: the program says it has started, under the launcher's id.
            self.assertEqual(startup.wait_for("remove:"), "remove: ID=" + startup_id)
        finally:
            first.close()
            startup.close()


class WindowKeys(unittest.TestCase):
    """The keys of a desktop window, with a window manager that does what a desktop's does."""

    @classmethod
    def setUpClass(cls):
        SESSION.start_window_manager()

    @classmethod
    def tearDownClass(cls):
        SESSION.stop_window_manager()

    def tearDown(self):
        SESSION.stop()

    def test_close_keys_end_the_program_with_zero(self):
        for keys in ("ctrl+q", "ctrl+w"):
            with self.subTest(keys=keys):
                start_for_a_person()
                SESSION.key(keys)
                self.assertEqual(SESSION.wait_for_exit(), 0)

    def test_f11_fills_the_screen_and_escape_leaves_it(self):
        start_for_a_person()
        placed = wait_for(lambda: SESSION.geometry(), "the window's place")
        SESSION.key("F11")
        wait_for(lambda: SESSION.geometry() == (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), "the window to fill the screen")
        SESSION.key("Escape")
        wait_for(lambda: SESSION.geometry() == placed, "the window to leave full screen")
        SESSION.key("F11")
        wait_for(lambda: SESSION.geometry() == (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), "full screen again")
        SESSION.key("F11")
        wait_for(lambda: SESSION.geometry() == placed, "F11 to leave full screen")


if __name__ == "__main__":
    run_tests(SESSION)
