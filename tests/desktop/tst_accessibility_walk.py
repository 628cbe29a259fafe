"""What a screen reader gets over AT-SPI, in each shell and language, on every screen and the About page: the
texts a sighted user reads with their roles, named photographs and logo, one pressable, focusable node per
destination, the chosen one selected, the page a group named with its screen, no icon glyph in any name, no
container without a name, and nothing announced as a tab or a button that is neither.

Usage: tst_accessibility_walk.py LOOK   (one look per test process, so ctest runs the looks in parallel)
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import DesktopSession, TimedOut, run_tests, wait_for  # noqa: E402

SESSION = DesktopSession()
import pyatspi  # noqa: E402  (after the session has named its buses)
from atspi_tree import TEXT_ROLES, find, private_use, showing_nodes, speakable  # noqa: E402

LOOK = sys.argv[1] if len(sys.argv) > 1 else "linux"

# A Tuesday morning: Monday's rows are not today's.
NOW = "2026-12-15T10:00"

TEXTS = {
    "en_GB": {
        "destinations": ["Home", "Showroom", "Work", "Company"],
        "foundation": "Zelvano Foundation",
        "intro": "The flower specialist in Elsward and Moorvliet, with special bouquets made by special people.",
        "workHeader": "Work and Learning under supervision",
        "storyStart": "At Zelvano we don't only sell flowers",
        "openinghours": "Opening hours",
        "elswardMonday": "Monday: 1:00 pm to 6:00 pm",
        "moorvlietMonday": "Monday: CLOSED",
        "whatsapp": "App",
        "sms": "Text",
        "about": "About this app",
        "back": "Back",
        "brightness": "Brightness",
    },
    "nl_NL": {
        "destinations": ["Home", "Showroom", "Werken", "Bedrijf"],
        "foundation": "Stichting Zelvano",
        "intro": "Dé bloemenspecialist van Elsward en Moorvliet, met bijzondere boeketten gemaakt door bijzondere "
                 "mensen.",
        "workHeader": "Werk en Leren onder begeleiding",
        "storyStart": "Bij Zelvano verkopen we niet alleen bloemen",
        "openinghours": "Openingstijden",
        "elswardMonday": "Maandag: 13:00 tot 18:00",
        "moorvlietMonday": "Maandag: GESLOTEN",
        "whatsapp": "App",
        "sms": "SMS",
        "about": "Over deze App",
        "back": "Terug",
        "brightness": "Helderheid",
    },
}
ADDRESSES = ["Dorpsstraat 27\n8431 KL Elsward", "Havenkade 6\n3286 BT Moorvliet"]
LOGO_NAME = "Stichting Zelvano"

# Per screen: the nodes that must show, as (kind, text key or literal, exact?). Kinds: "heading", "text" (any
# text role), "image".
HOME, SHOWROOM, WORK, COMPANY, ABOUT = range(5)
EXPECTED = {
    HOME: [("heading", "foundation"), ("text", "intro"), ("photos", None)],
    SHOWROOM: [("photos", None)],
    WORK: [("heading", "workHeader"), ("photos", None)],
    COMPANY: [("text", "storyStart"), ("heading", "openinghours"), ("text", ADDRESSES[0]),
              ("text", ADDRESSES[1]), ("row", ("elswardMonday", "Elsward")),
              ("row", ("moorvlietMonday", "Moorvliet")), ("described", "whatsapp"), ("described", "sms"),
              ("photos", None)],
    ABOUT: [("button", "back")],
}
SCREEN_NAMES = ["home", "showroom", "work", "company", "about"]


def problems_on(screen, texts, nodes):
    """What is missing or wrong on one screen's showing tree; empty when all is well."""
    problems = []

    def text(key):
        return texts.get(key, key)

    for kind, key in EXPECTED[screen]:
        if kind == "heading":
            if not find(nodes, text(key), {pyatspi.ROLE_HEADING}):
                problems.append("no heading %r" % text(key))
        elif kind == "text":
            wanted = text(key)
            if not [n for n in nodes if n.role in TEXT_ROLES and n.name.startswith(wanted)]:
                problems.append("no text %r" % wanted)
        elif kind == "row":
            row_key, branch = key
            rows = find(nodes, text(row_key))
            if not rows:
                problems.append("no hours row %r" % text(row_key))
            for row in rows:
                if row.role not in TEXT_ROLES or "Press" in row.actions:
                    problems.append("hours row %r read as %s with actions %s" % (row.name, row.role_name,
                                                                                  row.actions))
                if branch not in row.ancestors:
                    problems.append("hours row %r not under its branch %r (under %s)" % (row.name, branch,
                                                                                       row.ancestors))
        elif kind == "described":
            buttons = find(nodes, text(key), {pyatspi.ROLE_PUSH_BUTTON})
            if not buttons or not all(speakable(b.description) for b in buttons):
                problems.append("button %r without a description of what it opens" % text(key))
        elif kind == "button":
            if not [b for b in find(nodes, text(key), {pyatspi.ROLE_PUSH_BUTTON}) if "Press" in b.actions]:
                problems.append("no button %r to press" % text(key))
        elif kind == "photos":
            photos = [n for n in nodes if n.role == pyatspi.ROLE_IMAGE and n.name != LOGO_NAME]
            if not photos:
                problems.append("no photograph in the tree")
    return problems


def general_problems(texts, nodes, with_navigation):
    """What must hold everywhere: no glyph names, named images, no tabs, one node per destination."""
    problems = []
    for node in nodes:
        if private_use(node.name) or private_use(node.description):
            problems.append("icon glyph in %s (description %r)" % (node, node.description))
        # A middle dot is read out as "middle dot": the spoken text has a pause there instead.
        if "\u00b7" in node.name or "\u00b7" in node.description:
            problems.append("middle dot in %s (description %r)" % (node, node.description))
        if node.role == pyatspi.ROLE_IMAGE and not speakable(node.name):
            problems.append("image without a description: %s" % node)
        if node.role == pyatspi.ROLE_PAGE_TAB:
            problems.append("announced as a tab: %s" % node)
        if node.role in (pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_PANEL) and not node.name:
            problems.append("a container without a name: %s" % node)
    if with_navigation is not None:
        for index, label in enumerate(texts["destinations"]):
            # The page shown is a group named with its screen's name, besides its destination.
            pages = find(nodes, label, {pyatspi.ROLE_PANEL})
            # The macOS toolbar titles the page with it too.
            found = [n for n in find(nodes, label) if n not in pages and n.role != pyatspi.ROLE_HEADING]
            if len(found) != 1:
                problems.append("destination %r shows as %s, not as one node" % (label, [str(n) for n in found]))
            if len(pages) != (1 if index == with_navigation else 0):
                problems.append("pages named %r: %s" % (label, [str(n) for n in pages]))
            for node in found:
                if not node.focusable or "Press" not in node.actions:
                    problems.append("destination %s not focusable and pressable (%s)" % (node, node.actions))
                is_selected = node.accessible.getState().contains(pyatspi.STATE_SELECTED)
                if is_selected != (index == with_navigation):
                    problems.append("destination %s %s" % (node, "selected" if is_selected else "not selected"))
    return problems


class AccessibilityWalk(unittest.TestCase):
    def walk_look(self, locale):
        texts = TEXTS[locale]
        # Tall enough for every screen to show whole: Qt 6.4 leaves what a view scrolls out of sight out of the
        # tree, and reaching that by keyboard is the real-input suite's part.
        SESSION.start(look=LOOK, locale=locale, size="1180x1900", screen=0, now=NOW)
        app = SESSION.application()
        # The application's locale is the language it shows (Qt's bridge answers it; speech does not tell).
        with self.subTest(look=LOOK, locale=locale, check="application locale"):
            self.assertEqual(SESSION.application_locale(), locale)
        # And each text says its language over the whole of it, as the language attribute of its text.
        with self.subTest(look=LOOK, locale=locale, check="text language"):
            language = {"en_GB": "en-GB", "nl_NL": "nl"}[locale]
            labels = wait_for(lambda: [n for n in showing_nodes(app) if n.role == pyatspi.ROLE_LABEL and n.name],
                              "the first screen's texts")
            for node in labels:
                attributes, start, end = node.accessible.queryText().getAttributes(0)
                self.assertEqual((attributes, start, end), ("language:" + language, 0, len(node.name)), str(node))
        logo_expected = LOOK not in ("macos",)
        for screen in range(5):
            with self.subTest(look=LOOK, locale=locale, screen=SCREEN_NAMES[screen]):
                if screen == ABOUT:
                    self.press(texts["about"])
                elif screen > HOME:
                    self.press(texts["destinations"][screen])
                navigation = screen if screen != ABOUT else None

                def found_problems():
                    shown = showing_nodes(app)
                    return problems_on(screen, texts, shown) + general_problems(texts, shown, navigation)
                nodes = self.settled(found_problems, app)
                problems = problems_on(screen, texts, nodes)
                problems += general_problems(texts, nodes, navigation)
                if logo_expected and screen != ABOUT and not find(nodes, LOGO_NAME, {pyatspi.ROLE_IMAGE}):
                    problems.append("the app bar's logo is not named %r" % LOGO_NAME)
                self.assertFalse(problems, "\n  ".join([""] + problems))
        # Back from the About page to Company.
        with self.subTest(look=LOOK, locale=locale, screen="back"):
            self.press(texts["back"])
            self.settled(lambda: problems_on(COMPANY, texts, showing_nodes(app)), app)
            self.assertFalse(problems_on(COMPANY, texts, showing_nodes(app)))

    def settled(self, problems, app):
        """The showing tree once `problems` finds none, or as it is at the deadline."""
        try:
            wait_for(lambda: not problems(), "the screen's nodes", deadline=15)
        except TimedOut:
            pass
        return showing_nodes(app)

    def press(self, name):
        """Presses the showing node `name` through its Press action, as a screen reader user does."""
        def pressable():
            nodes = [n for n in find(showing_nodes(SESSION.application()), name) if "Press" in n.actions]
            return nodes[0] if nodes else None
        try:
            node = wait_for(pressable, "a pressable %r" % name, deadline=10)
        except TimedOut:
            self.fail("nothing named %r to press" % name)
        node.press()

    def test_en_GB(self):
        self.walk_look("en_GB")

    def test_nl_NL(self):
        self.walk_look("nl_NL")


if __name__ == "__main__":
    run_tests(SESSION)
