"""The content screens by keyboard alone, in a real X window driven by XTest (xdotool) and read back over AT-SPI: the
showroom's photographs reached one by one to the last, and the About page read, closed with Escape and with Back,
returning to the Company screen where it was left. And the content's text following the desktop's text size."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import DesktopSession, TimedOut, run_tests, wait_for  # noqa: E402

SESSION = DesktopSession()
import pyatspi  # noqa: E402
from atspi_tree import showing_nodes  # noqa: E402


def nodes():
    return showing_nodes(SESSION.application())


def focused():
    hits = [n for n in nodes() if n.focused]
    return hits[-1] if hits else None


def box(node):
    """A node's box in the window: read on the desktop (Qt 6.4 gives window coordinates but no true size)."""
    extents = node.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    window_x, window_y, _, _ = SESSION.geometry()
    return extents.x - window_x, extents.y - window_y, extents.width, extents.height


def press_until_focused(key, name, limit=60):
    """Presses `key` until the node `name` has the keyboard focus and returns it; fails if it never gets it."""
    for _ in range(limit):
        SESSION.key(key)
        try:
            node = wait_for(focused, "a focused node", deadline=5)
        except TimedOut:
            continue
        if node.name == name:
            return node
    raise AssertionError("%s never reached %r" % (key, name))


def focus_settles_on(name):
    """The focused node once it is `name` and stands still (a view scrolling it into sight has ended)."""
    last = {"box": None}

    def still():
        node = focused()
        if node is None or node.name != name:
            return None
        now = box(node)
        if now != last["box"]:
            last["box"] = now
            return None
        return node
    return wait_for(still, "the focus to rest on %r" % name)


def within_window(node, bottom=None):
    x, y, width, height = box(node)
    _, _, window_width, window_height = SESSION.geometry()
    return x >= 0 and y >= 0 and x + width <= window_width and y + height <= (bottom or window_height)


class Showroom(unittest.TestCase):
    def test_keys_reach_every_bouquet_to_the_last(self):
        SESSION.start(look="linux", locale="en_GB", size="1300x800", screen=1)
        wait_for(lambda: any(n.name == "Bouquet 1" for n in nodes()), "the showroom")
        first = press_until_focused("Tab", "Bouquet 1")
        self.assertEqual(first.role, pyatspi.ROLE_IMAGE)
        # Row by row to the end, then page by page back to the start: each photograph reached is in sight.
        # Four columns, and a view that shows one row whole: a page is a row.
        steps = [("Right", "Bouquet 2"), ("Down", "Bouquet 6"), ("Next", "Bouquet 10"), ("End", "Bouquet 20"),
                 ("Prior", "Bouquet 16"), ("Up", "Bouquet 12"), ("Home", "Bouquet 1")]
        for key, name in steps:
            with self.subTest(key=key):
                SESSION.key(key)
                self.assertTrue(within_window(focus_settles_on(name)), name)
        # And one by one, each in sight when reached.
        for number in range(2, 21):
            SESSION.key("Right")
            self.assertTrue(within_window(focus_settles_on("Bouquet %d" % number)), number)


class AboutPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Narrow and tall: the bottom bar, and the About button low on a long Company screen.
        SESSION.start(look="linux", locale="en_GB", size="800x880", screen=3)
        wait_for(lambda: any(n.name.startswith("Hi, I'm Marieke!") for n in nodes()), "the Company screen")

    def open_about(self):
        button = press_until_focused("Tab", "About this app")
        before = box(focus_settles_on("About this app"))
        SESSION.key("Return")
        wait_for(lambda: any(n.name == "Back" for n in nodes()), "the About page")
        return button, before

    def assert_back_on_company(self, before):
        node = focus_settles_on("About this app")
        self.assertEqual(box(node), before, "the Company screen did not come back where it was left")
        bar = [n for n in nodes() if n.name == "Home" and n.role == pyatspi.ROLE_PUSH_BUTTON]
        self.assertTrue(bar)
        self.assertTrue(within_window(node, bottom=box(bar[0])[1]), "About this app under the bottom bar: %s, bar %s, window %s" % (box(node), box(bar[0]), SESSION.geometry()))
        wait_for(lambda: not any(n.name == "Back" for n in nodes()), "the About page to go")

    def test_page_is_read_and_escape_closes_it(self):
        _, before = self.open_about()
        shown = {(n.role, n.name) for n in nodes()}
        for role, name in [(pyatspi.ROLE_IMAGE, "Zelvano logo"), (pyatspi.ROLE_HEADING, "Zelvano"),
                           (pyatspi.ROLE_LABEL, "Versie: 2.0.0"), (pyatspi.ROLE_IMAGE, "Badge: powered by Zelvano")]:
            self.assertIn((role, name), shown)
        links = [n for n in nodes() if n.role == pyatspi.ROLE_LINK]
        self.assertEqual([n.name for n in links], ["Developer's website, studio.zelvano.example"])
        self.assertEqual(links[0].description, "Opens the developer's website in the browser")
        self.assertFalse([n for n in nodes() if n.role == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Versie")])
        texts = [n.name for n in nodes() if n.role == pyatspi.ROLE_LABEL]
        self.assertTrue(len(texts) >= 3, texts)  # identifier, version, notice
        SESSION.key("Escape")
        self.assert_back_on_company(before)

    def test_back_returns_to_where_the_page_was_opened(self):
        _, before = self.open_about()
        press_until_focused("Tab", "Back")
        SESSION.key("Return")
        self.assert_back_on_company(before)


class DesktopTextSize(unittest.TestCase):
    def heading_height(self, env):
        SESSION.start(look="linux", locale="en_GB", size="1300x800", screen=3, env=env)
        heading = wait_for(lambda: next((n for n in nodes() if n.name == "Opening hours"), None), "the hours heading")
        return box(heading)[3]

    def test_a_larger_desktop_font_makes_the_text_larger(self):
        # KDE's settings, which Qt's own platform theme reads: the desktop's font at twice the usual 11 pt.
        with tempfile.TemporaryDirectory(dir=SESSION.runtime_dir) as config:
            with open(os.path.join(config, "kdeglobals"), "w") as settings:
                settings.write("[General]\nfont=Noto Sans,22,-1,5,50,0,0,0,0,0\n")
            desktop = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "XDG_CONFIG_HOME": config}
            larger = self.heading_height(desktop)
            SESSION.stop()
        usual = self.heading_height({"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"})
        self.assertGreater(larger, 1.7 * usual, (larger, usual))
        self.assertLess(larger, 2.3 * usual, (larger, usual))


if __name__ == "__main__":
    run_tests(SESSION)
