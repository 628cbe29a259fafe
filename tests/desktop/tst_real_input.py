"""The program in a real X window driven by real X input (XTest through xdotool), read back over AT-SPI: clicks on
the destinations of bar, rail and extended rail, Tab and Shift+Tab with Space and Return, Alt+1 to Alt+4, the bar
and rail following the window's width, the About page and back, light/dark from both controls, the Apple looks'
tabs and sidebar, a keyboard user's way through each look (where the focus starts and goes, Return and Enter, the
order of Tab), and closing the window.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import DesktopSession, TimedOut, run_tests, wait_for  # noqa: E402

SESSION = DesktopSession()
import pyatspi  # noqa: E402
from atspi_tree import find, showing_nodes  # noqa: E402

DESTINATIONS = ["Home", "Showroom", "Work", "Company"]
# The start of a node's name that shows at the top of one screen only, by destination.
SCREEN_MARKS = {
    "Home": ("The flower specialist in Elsward and Moorvliet", pyatspi.ROLE_LABEL),
    "Showroom": ("Bouquet ", pyatspi.ROLE_IMAGE),
    "Work": ("Work and Learning under supervision", pyatspi.ROLE_HEADING),
    "Company": ("Hi, I'm Marieke!", pyatspi.ROLE_HEADING),
}


def nodes():
    return showing_nodes(SESSION.application())


def one(name, role=None, deadline=15):
    def found():
        hits = find(nodes(), name, {role} if role is not None else None)
        return hits[0] if hits else None
    return wait_for(found, "%r to show" % name, deadline)


def extents(node):
    return node.accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)


def marked(destination, shown):
    start, role = SCREEN_MARKS[destination]
    return any(n.role == role and n.name.startswith(start) for n in shown)


def screen_shows(destination, deadline=None):
    others = [d for d in DESTINATIONS if d != destination]

    def only_it():
        shown = nodes()
        return marked(destination, shown) and not any(marked(d, shown) for d in others)
    if deadline is None:
        wait_for(only_it, "only %s to show" % destination)
    else:
        wait_for(only_it, "only %s to show" % destination, deadline)


def shows_only(destination, deadline):
    """Whether only `destination` shows within `deadline` seconds."""
    try:
        screen_shows(destination, deadline)
        return True
    except TimedOut:
        return False


def settled(name, role, placed):
    """The one showing node `name` once it stands where `placed(box)` says and has stayed there a while: a layout
    change (bar to rail) shows both for a moment and moves the new one in for a second, longer on a busy machine,
    and a click must land where the user sees the control."""
    last = {"box": None, "since": 0.0}

    def still():
        hits = find(nodes(), name, {role})
        if len(hits) != 1:
            return None
        box = extents(hits[0])
        box = (box.x, box.y, box.width, box.height)
        now = time.monotonic()
        if box != last["box"]:
            last["box"], last["since"] = box, now
            return None
        return hits[0] if placed(hits[0]) and now - last["since"] >= 0.3 else None
    return wait_for(still, "%r to stay in place" % name)


def focused():
    hits = [n for n in nodes() if n.focused]
    return hits[-1] if hits else None


def tab_to(name, key="Tab", limit=60):
    """Presses `key` until the node `name` has the keyboard focus; fails if it never gets it."""
    for _ in range(limit):
        SESSION.key(key)
        try:
            node = wait_for(lambda: focused(), "a focused node", deadline=5)
        except TimedOut:
            continue
        if node.name == name:
            return node
    raise AssertionError("%s never reached %r" % (key, name))


class MaterialShell(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        SESSION.start(look="linux", locale="en_GB", size="1180x760", screen=0)
        screen_shows("Home")

    def setUp(self):
        SESSION.resize(1180, 760)
        one("Home", pyatspi.ROLE_PUSH_BUTTON)

    def test_clicks_choose_destinations_in_bar_rail_and_extended_rail(self):
        # The bar lies along the bottom edge, the rails along the left one.
        def in_bar(node):
            return extents(node).y > 760 / 2

        def in_rail(node):
            return extents(node).y < 760 / 2
        for width, layout, placed in ((900, "bar", in_bar), (1180, "rail", in_rail), (1500, "extended rail", in_rail)):
            SESSION.resize(width, 760)
            for destination in DESTINATIONS[1:] + DESTINATIONS[:1]:
                with self.subTest(layout=layout, destination=destination):
                    SESSION.click(settled(destination, pyatspi.ROLE_PUSH_BUTTON, placed))
                    screen_shows(destination)

    def test_alt_digits_choose_screens_in_bar_and_rail(self):
        # Alt+1 … Alt+4 as in tabbed desktop apps, whichever navigation shows; the destination shows as chosen.
        for width in (900, 1180):
            SESSION.resize(width, 760)
            for number in (2, 3, 4, 1):
                destination = DESTINATIONS[number - 1]
                with self.subTest(width=width, destination=destination):
                    SESSION.key("alt+%d" % number)
                    screen_shows(destination)

    def test_bar_and_rail_follow_the_width(self):
        # The bar lies along the bottom edge; the rail along the left one, wider when extended.
        def home_box():
            return extents(one("Home", pyatspi.ROLE_PUSH_BUTTON))
        SESSION.resize(900, 760)
        wait_for(lambda: home_box().y > 760 / 2, "the bottom bar at 900 wide")
        SESSION.resize(1180, 760)
        wait_for(lambda: home_box().y < 760 / 2 and home_box().x < 50, "the rail at 1180 wide")
        rail_width = home_box().width
        SESSION.resize(1500, 760)
        wait_for(lambda: home_box().y < 760 / 2 and home_box().width > rail_width, "the extended rail at 1500")
        SESSION.resize(949, 760)
        wait_for(lambda: home_box().y > 760 / 2, "the bottom bar again below 950 wide")

    def test_keyboard_reaches_and_activates_with_space_and_return(self):
        SESSION.click(one("Company", pyatspi.ROLE_PUSH_BUTTON))
        screen_shows("Company")
        # The first Tab lands on something shown, never on the hidden bottom bar.
        SESSION.key("Tab")
        first = wait_for(focused, "a focused node after Tab")
        self.assertTrue(first.name, "the first Tab focused an unnamed node")
        tab_to("About this app")
        SESSION.key("Return")
        back = one("Back", pyatspi.ROLE_PUSH_BUTTON)
        tab_to("Back")
        SESSION.key("space")
        screen_shows("Company")
        # The About page leaves the tree once the page stack's pop transition has ended.
        wait_for(lambda: not find(nodes(), back.name), "the About page to go after Space on Back")
        # Shift+Tab walks back through the same controls.
        tab_to("About this app", key="shift+Tab")

    def test_light_and_dark_from_both_controls(self):
        # The rail's button is heard as "Dark mode", checked while the app is dark; the extended rail's switch
        # (on means light) as "Light mode", checked while it is light: each says what the screen shows.
        button = one("Dark mode", pyatspi.ROLE_CHECK_BOX)
        was_dark = button.checked
        SESSION.click(button)
        wait_for(lambda: one("Dark mode", pyatspi.ROLE_CHECK_BOX).checked != was_dark, "the button's state")
        SESSION.resize(1500, 760)
        switch = one("Light mode", pyatspi.ROLE_CHECK_BOX)
        self.assertEqual(switch.checked, was_dark, "the switch says light while the app is dark, or the reverse")
        self.assertEqual(switch.description, "DarkMode Switch")
        SESSION.click(switch)
        wait_for(lambda: one("Light mode", pyatspi.ROLE_CHECK_BOX).checked != was_dark, "the switch's state")
        # The rail's button reports the same theme again once the window narrows.
        SESSION.resize(1180, 760)
        wait_for(lambda: one("Dark mode", pyatspi.ROLE_CHECK_BOX).checked == was_dark, "the button's state")


class AppleShells(unittest.TestCase):
    def test_tabs_and_sidebar_choose_screens(self):
        for look in ("ios", "macos"):
            SESSION.start(look=look, locale="en_GB", size="1180x760", screen=0)
            screen_shows("Home")
            # The page stack ignores input while the splash hands over (a transition of wall-clock time, longer
            # on a loaded machine), so the first tab is clicked again until the hand-over has ended, as a
            # person would; every later click must work at once.
            first = DESTINATIONS[1]
            wait_for(lambda: SESSION.click(one(first, pyatspi.ROLE_PUSH_BUTTON)) or shows_only(first, 2.0),
                     "a click on %s after the hand-over" % first)
            for destination in DESTINATIONS[2:] + DESTINATIONS[:1]:
                with self.subTest(look=look, destination=destination):
                    SESSION.click(settled(destination, pyatspi.ROLE_PUSH_BUTTON, lambda node: True))
                    screen_shows(destination)
            # The same through the keys of a desktop app's tabs.
            for number in (3, 2, 4, 1):
                with self.subTest(look=look, keys="alt+%d" % number):
                    SESSION.key("alt+%d" % number)
                    screen_shows(DESTINATIONS[number - 1])


def selected(node):
    return node.accessible.getState().contains(pyatspi.STATE_SELECTED)


def focused_on(name, placed=lambda box: True, deadline=None):
    """The focused node once it is `name` and stands where `placed(box)` says."""
    def there():
        node = focused()
        return node if node is not None and node.name == name and placed(extents(node)) else None
    what = "the focus on %r" % name
    return wait_for(there, what) if deadline is None else wait_for(there, what, deadline)


class KeyboardJourney(unittest.TestCase):
    """A keyboard user's way through each look: where the focus starts, Return and Enter on the navigation, the
    focus following the navigation's layout and going into a page that opens, and Tab in the order seen."""

    def choose_with(self, key, destination, placed=lambda box: True):
        tab_to(destination)
        SESSION.key(key)
        screen_shows(destination)
        node = focused_on(destination, placed)
        self.assertTrue(selected(node), "%s not selected after %s" % (destination, key))
        others = [n for n in nodes() if n.name in DESTINATIONS and n.name != destination and selected(n)]
        self.assertFalse(others, "also selected: %s" % [str(n) for n in others])

    def test_material_rail(self):
        SESSION.start(look="linux", locale="en_GB", size="1180x760", screen=0)
        screen_shows("Home")
        # The first shown control: the rail's Home, not the hidden bottom bar's.
        home = focused_on("Home", lambda box: box.x < 100 and box.y < 760 / 2)
        self.assertTrue(selected(home))
        self.choose_with("Return", "Company")
        self.choose_with("KP_Enter", "Work")
        # Narrowed, the bar's destination takes the focus from the rail's, and back when widened.
        SESSION.resize(900, 760)
        focused_on("Work", lambda box: box.y > 760 / 2)
        SESSION.resize(1180, 760)
        focused_on("Work", lambda box: box.x < 100 and box.y < 760 / 2)
        # Return on the light/dark button switches the theme.
        button = tab_to("Dark mode")
        SESSION.key("Return")
        wait_for(lambda: (focused() or button).checked != button.checked, "the button's state after Return")
        # A page that opens takes the focus; closed, the focus is back where it was.
        SESSION.key("alt+4")
        screen_shows("Company")
        tab_to("About this app")
        SESSION.key("Return")
        focused_on("Back")
        SESSION.key("Return")
        focused_on("About this app")
        # A screen chosen while the page had the focus: the new page takes it, not the one that went.
        SESSION.key("alt+1")
        screen_shows("Home")
        wait_for(lambda: focused() is not None and focused().name != "About this app" and extents(focused()).x > 100,
                 "the focus on Home's page")

    def test_material_bar_tab_order(self):
        SESSION.start(look="linux", locale="en_GB", size="900x760", screen=0)
        screen_shows("Home")
        # The app bar's button first, then the page, then the bottom bar, as they stand from top to bottom.
        first = focused_on("Dark mode", lambda box: box.y < 100)
        self.assertEqual(first.role, pyatspi.ROLE_CHECK_BOX)
        order = []
        for _ in range(60):
            SESSION.key("Tab")
            node = wait_for(focused, "a focused node")
            if node.name == "Dark mode":
                break
            order.append((node.name, extents(node).y))
        in_bar = [name in DESTINATIONS and y > 760 - 80 for name, y in order]
        self.assertTrue(any(in_bar) and not all(in_bar), order)
        self.assertEqual(in_bar, sorted(in_bar), "the bottom bar before the page's end: %s" % order)
        self.choose_with("Return", "Showroom", lambda box: box.y > 760 / 2)

    def test_apple_looks(self):
        for look, first in (("ios", None), ("macos", "Toggle Sidebar")):
            with self.subTest(look=look):
                SESSION.start(look=look, locale="en_GB", size="1180x760", screen=0)
                screen_shows("Home")
                start = wait_for(focused, "a focused node at start")
                self.assertTrue(start.name, "an unnamed node focused at start")
                if first:
                    self.assertEqual(start.name, first)
                self.choose_with("Return", "Company")
                self.choose_with("KP_Enter", "Showroom")
        # The macOS toolbar says which screen shows; its toggle keeps the focus as the page changes.
        one("Showroom", pyatspi.ROLE_HEADING)
        tab_to("Toggle Sidebar")
        SESSION.key("alt+3")
        screen_shows("Work")
        focused_on("Toggle Sidebar")


class ClosingTheWindow(unittest.TestCase):
    def test_window_close_ends_the_program_with_zero(self):
        SESSION.start(look="linux", locale="en_GB", size="1180x760")
        self.assertEqual(SESSION.close_window(), 0)


if __name__ == "__main__":
    run_tests(SESSION)
