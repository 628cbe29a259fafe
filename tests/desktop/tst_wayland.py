"""The program on a real Wayland compositor, as a person starts it from a console: Debian's weston with its X11
backend (which gives it a seat) on this test's display, WAYLAND_DISPLAY naming it, no DISPLAY and no session type.
The window maps with the app id set before its first configure is acknowledged, follows the portal's light and
dark, fills the output when the compositor asks it to (full screen, from F11), goes back on Escape and closes with
exit code 0 on Ctrl+Q. Without Qt's Wayland platform the program says so and names the package, and opens on X11
where DISPLAY names a display.

weston's headless backend has no seat, and Qt 6.4 crashes there in QWaylandInputDevice::textInput(); the X11
backend is used for that reason.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import PREFER_DARK, PREFER_LIGHT, DesktopSession, run_tests, wait_for  # noqa: E402

SESSION = DesktopSession(accessibility=False, screen="1920x1080")
OUTPUT_WIDTH, OUTPUT_HEIGHT = 1400, 900
SESSION.start_weston(OUTPUT_WIDTH, OUTPUT_HEIGHT)

APP_ID = "nl.zelvano.app"
LIGHT_PAGE = 0xFFFCFCFF
DARK_PAGE = 0xFF131313
FOLLOW_S = 2.0
QT_PLATFORMS = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"


def program_requests():
    """The Wayland requests and events of the program's connection to weston, in order."""
    lines = [line for line in SESSION.weston_protocol().splitlines() if "[proto] client " in line]
    # The program's connection is the one that set the app's id.
    clients = [line.split("client ", 1)[1].split(" ", 1)[0] for line in lines if "set_app_id" in line]
    if not clients:
        return []
    return [line for line in lines if "client %s " % clients[-1] in line]


def content_box(colour):
    """The box around the output's pixels of `colour` (sampled every 4 pixels), or None: the program's window."""
    width, height, pixel = SESSION.weston_output()
    xs, ys = [], []
    for y in range(0, height, 4):
        for x in range(0, width, 4):
            if pixel(x, y) == colour:
                xs.append(x)
                ys.append(y)
    if len(xs) < 1000:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def output_pixel(x, y):
    return SESSION.weston_output()[2](x, y)


def wait_for_output_pixel(x, y, colour, what, deadline=30.0):
    wait_for(lambda: output_pixel(x, y) == colour, what, deadline)


class OnWeston(unittest.TestCase):
    def tearDown(self):
        SESSION.stop()
        SESSION.stop_portal()

    def test_app_id_theme_resize_and_close(self):
        SESSION.start_portal(PREFER_LIGHT)
        SESSION.start(theme=None, size=None, env=SESSION.wayland_env(), wait=False)

        # The app id before the first configure is acknowledged: the surface is mapped only after that.
        requests = wait_for(lambda: [r for r in program_requests() if "ack_configure" in r] and program_requests(),
                            "the program's window on weston")
        named = [i for i, r in enumerate(requests) if 'set_app_id("%s")' % APP_ID in r]
        acknowledged = [i for i, r in enumerate(requests) if "ack_configure" in r]
        self.assertTrue(named and named[0] < acknowledged[0], "\n".join(requests[:40]))

        # The light shell after the splash; its app bar runs along the top of its light pixels.
        def shell_box():
            box = content_box(LIGHT_PAGE)
            return box if box and box[2] - box[0] > 600 and box[3] - box[1] > 300 else None
        box = wait_for(shell_box, "the light shell on weston")
        bar = ((box[0] + box[2]) // 2, box[1] + 6)
        SESSION.set_color_scheme(PREFER_DARK)
        wait_for_output_pixel(*bar, DARK_PAGE, "the app bar to follow the portal's dark", FOLLOW_S)
        SESSION.set_color_scheme(PREFER_LIGHT)
        wait_for_output_pixel(*bar, LIGHT_PAGE, "the app bar to follow the portal's light", FOLLOW_S)

        # Full screen: the compositor asks for the output's size, and the page reaches the output's right edge.
        edge = (OUTPUT_WIDTH - 5, OUTPUT_HEIGHT // 2)
        self.assertNotEqual(output_pixel(*edge), LIGHT_PAGE)
        SESSION.weston_key("F11")
        wait_for_output_pixel(*edge, LIGHT_PAGE, "the window to fill the output")
        wait_for_output_pixel(OUTPUT_WIDTH // 2, 6, LIGHT_PAGE, "the app bar along the output's top")
        self.assertTrue(any("configure(%d, %d," % (OUTPUT_WIDTH, OUTPUT_HEIGHT) in r for r in program_requests()))
        SESSION.weston_key("Escape")
        wait_for(lambda: output_pixel(*edge) != LIGHT_PAGE, "the window to leave full screen")

        SESSION.weston_key("ctrl+q")
        self.assertEqual(SESSION.wait_for_exit(), 0)
        self.assertEqual(SESSION.stderr_text(), "")


@unittest.skipUnless(os.geteuid() == 0 and shutil.which("unshare"), "hiding Qt's Wayland platform takes root")
class WithoutQtWayland(unittest.TestCase):
    """Qt's platform plugins as a machine without qt6-wayland has them, in a mount namespace of the program's own."""

    @classmethod
    def setUpClass(cls):
        cls.platforms = tempfile.mkdtemp(dir=SESSION.runtime_dir)
        for name in os.listdir(QT_PLATFORMS):
            if "wayland" not in name:
                shutil.copy(os.path.join(QT_PLATFORMS, name), cls.platforms)

    def tearDown(self):
        SESSION.stop()

    def start_without_qt_wayland(self, env):
        wrapper = ["unshare", "--mount", "sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"', self.platforms,
                   QT_PLATFORMS]
        SESSION.start(theme=None, size=None, env=env, wait=False, wrapper=wrapper)

    def test_falls_back_to_x11_and_says_so(self):
        env = dict(SESSION.wayland_env(), DISPLAY=SESSION.display)
        self.start_without_qt_wayland(env)
        SESSION.wait_for_window()
        lines = SESSION.stderr_text().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("qt6-wayland", lines[0])
        self.assertIn("X display '%s'" % SESSION.display, lines[0])

    def test_without_x11_names_the_package(self):
        self.start_without_qt_wayland(SESSION.wayland_env())
        self.assertEqual(SESSION.wait_for_exit(), 1)
        lines = SESSION.stderr_text().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(re.match(r"zelvano: cannot open the Wayland display '.*' \(WAYLAND_DISPLAY\): Qt's Wayland "
                                 r"platform is not installed \(the package qt6-wayland\)$", lines[0]), lines[0])


if __name__ == "__main__":
    run_tests(SESSION)
