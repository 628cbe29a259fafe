"""The program follows the desktop's light/dark setting while it runs, as a person sees it: windowed on xcb, the
stand-in portal on the session bus answers light and then announces dark and light again, and the app bar's pixel
follows each within 2 s; once the user has chosen with the brightness button, a later change of the system does
not override the choice. Where no portal answers, GNOME's own setting decides and is followed the same way.
"""

import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import PREFER_DARK, PREFER_LIGHT, DesktopSession, run_tests  # noqa: E402

SESSION = DesktopSession(accessibility=False)

# The bottom-bar layout: the app bar runs along the top, the brightness button at its right end.
WIDTH, HEIGHT = 900, 600
APP_BAR = (WIDTH // 2, 6)
BRIGHTNESS_BUTTON = (WIDTH - 28, 28)
LIGHT_APP_BAR = 0xFFFCFCFF
DARK_APP_BAR = 0xFF131313
# How long the program has to follow a change: the theme's 200 ms fade and the portal's signal fit well inside.
FOLLOW_S = 2.0


def app_bar_turns(colour, what):
    SESSION.wait_for_pixel(*APP_BAR, colour, what, deadline=FOLLOW_S)


def app_bar_stays(colour, seconds):
    """The app bar shows `colour` throughout `seconds`: the time in which it would have followed a change."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        seen = SESSION.pixel(*APP_BAR)
        if seen != colour:
            raise AssertionError("the app bar turned 0x%08X" % seen)
        time.sleep(0.05)


def start_following(env=None):
    """Starts the program without a light/dark option, so that the desktop decides, and waits for the shell."""
    SESSION.start(theme=None, size="%dx%d" % (WIDTH, HEIGHT), env=env)


class PortalSetting(unittest.TestCase):
    def tearDown(self):
        SESSION.stop()
        SESSION.stop_portal()

    def test_changes_are_followed_until_the_user_chooses(self):
        SESSION.start_portal(PREFER_LIGHT)
        start_following()
        # The light shell, after the splash.
        SESSION.wait_for_pixel(*APP_BAR, LIGHT_APP_BAR, "the light shell")
        SESSION.set_color_scheme(PREFER_DARK)
        app_bar_turns(DARK_APP_BAR, "the app bar to follow the portal's dark")
        SESSION.set_color_scheme(PREFER_LIGHT)
        app_bar_turns(LIGHT_APP_BAR, "the app bar to follow the portal's light")

        # The user's own choice: dark, with the button.
        SESSION.focus_window()
        SESSION.click_at(*BRIGHTNESS_BUTTON)
        app_bar_turns(DARK_APP_BAR, "the app bar to follow the brightness button")
        SESSION.set_color_scheme(PREFER_LIGHT)
        SESSION.set_color_scheme(PREFER_DARK)
        SESSION.set_color_scheme(PREFER_LIGHT)
        app_bar_stays(DARK_APP_BAR, FOLLOW_S)

    def test_dark_at_start(self):
        SESSION.start_portal(PREFER_DARK)
        start_following()
        SESSION.wait_for_pixel(*APP_BAR, DARK_APP_BAR, "the dark shell")
        SESSION.set_color_scheme(PREFER_LIGHT)
        app_bar_turns(LIGHT_APP_BAR, "the app bar to follow the portal's light")


@unittest.skipUnless(os.path.exists("/usr/share/glib-2.0/schemas/org.gnome.desktop.interface.gschema.xml"),
                     "GNOME's desktop schemas (gsettings-desktop-schemas) are not installed")
class GnomeSetting(unittest.TestCase):
    """No portal on the bus: GNOME's key decides, from a settings store of this test's own (GLib's key file)."""

    def setUp(self):
        self.home = tempfile.mkdtemp(dir=SESSION.runtime_dir)
        self.keyfile = os.path.join(self.home, "glib-2.0", "settings", "keyfile")
        os.makedirs(os.path.dirname(self.keyfile))

    def tearDown(self):
        SESSION.stop()

    def set_key(self, value):
        # Replaced whole, as GLib writes it, so that its file monitor sees one change.
        partial = self.keyfile + ".new"
        with open(partial, "w") as out:
            out.write("[org/gnome/desktop/interface]\ncolor-scheme='%s'\n" % value)
        os.replace(partial, self.keyfile)

    def test_key_changes_are_followed(self):
        self.set_key("prefer-dark")
        start_following(env={"GSETTINGS_BACKEND": "keyfile", "XDG_CONFIG_HOME": self.home})
        SESSION.wait_for_pixel(*APP_BAR, DARK_APP_BAR, "the dark shell from GNOME's setting")
        self.set_key("prefer-light")
        app_bar_turns(LIGHT_APP_BAR, "the app bar to follow GNOME's light")
        self.set_key("prefer-dark")
        app_bar_turns(DARK_APP_BAR, "the app bar to follow GNOME's dark")
        # No preference: light.
        self.set_key("default")
        app_bar_turns(LIGHT_APP_BAR, "the app bar to go light without a preference")


if __name__ == "__main__":
    run_tests(SESSION)
