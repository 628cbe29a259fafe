"""A blind user's journey with the real Orca, by the keyboard alone, in a real X window: each screen chosen with Tab
and Return, said with its name and as selected; the brightness button's new state said after Return; the showroom
scrolled to its last bouquet by keys; the About page's name, identifier, version and notice said, and Back to the
Company screen where it was; everything said in the language the app shows, and sent to speech in it.

What Orca says is read from its speech-dispatcher's record (desktop_session.Speech); where a check is about the
screen rather than the speech (where a page stands), it reads the AT-SPI tree. Orca runs in the app's language, as a
person who reads the app in Dutch runs it: Orca 43 sends every utterance in the language of its own voice, whatever
language an application gives its objects (measured: the language of the texts reaches only its debug log).

Usage: tst_screen_reader.py LOOK LOCALE   (one look and language per test process, each with its own Orca, so that
ctest runs them in parallel)
"""

import gettext
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import PROGRAM, DesktopSession, TimedOut, run_tests, wait_for  # noqa: E402

LOOK = sys.argv[1] if len(sys.argv) > 1 else "linux"
LOCALE = sys.argv[2] if len(sys.argv) > 2 else "en_GB"
SESSION = DesktopSession()
SPEECH = SESSION.start_screen_reader(LOCALE)
import pyatspi  # noqa: E402  (after the session has named its buses)
from atspi_tree import find, showing_nodes  # noqa: E402

TEXTS = {
    "en_GB": {
        "destinations": ["Home", "Showroom", "Work", "Company"],
        "about": "About this app",
        "back": "Back",
        "darkMode": "Dark mode",
        "bouquet": "Bouquet %d",
    },
    "nl_NL": {
        "destinations": ["Home", "Showroom", "Werken", "Bedrijf"],
        "about": "Over deze App",
        "back": "Terug",
        "darkMode": "Donkere modus",
        "bouquet": "Boeket %d",
    },
}[LOCALE]
BOUQUETS = 20
HOME, SHOWROOM, WORK, COMPANY = range(4)

# Orca's own words, from its catalogue for this language.
_ORCA = gettext.translation("orca", "/usr/share/locale", languages=[LOCALE, LOCALE.split("_")[0]], fallback=True)
SELECTED = _ORCA.pgettext("radiobutton", "selected")
NOT_SELECTED = {_ORCA.pgettext(context, "not selected") for context in ("radiobutton", "listitem")}
CHECKED = _ORCA.pgettext("checkbox", "checked")
NOT_CHECKED = _ORCA.pgettext("checkbox", "not checked")
# What Orca says for the keys it echoes, in its language: not speech about the app.
KEY_ECHOES = {_ORCA.gettext(key) for key in ("tab", "return", "space", "escape", "end", "home", "page down",
                                              "page up", "down", "up", "shift", "insert")}

# The About page's lines, as the build wrote them into the program.
APP_ID = os.environ.get("ZELVANO_EXPECTED_APP_ID", "nl.zelvano.app")
NOTICE = os.environ.get("ZELVANO_EXPECTED_NOTICE", "© 2024 Stichting Zelvano")
VERSION = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True).stdout.split("\n")[0].split()[-1]


# The app's name as Orca says it on a line of its own: the text, the heading, the page's announcement.
NAME_LINES = (["zelvano"], ["zelvano", "heading"], ["notification", "zelvano"])


def words(text):
    return re.findall(r"\w+", text.lower())


def says(text, phrase):
    """Whether `text` holds the words of `phrase` in order, each at most one word after the one before: speech
    reads marks out between them ("nl dot zelvano dot app")."""
    said, wanted = words(text), words(phrase)
    for start in range(len(said)):
        at, found = start, 0
        while found < len(wanted) and at < len(said) and at <= start + 2 * found:
            if said[at] == wanted[found]:
                found += 1
            at += 1
        if found == len(wanted) and wanted:
            return True
    return False


def names(text, name):
    """Whether `text` is Orca naming a control or image `name` ("Company push button."), not a page of that name
    ("Company panel.") or a text that merely holds it."""
    said, wanted = words(text), words(name)
    return said[:len(wanted)] == wanted and said[len(wanted):len(wanted) + 1] != ["panel"]


def about_app(text):
    said = text.strip().lower()
    return said not in KEY_ECHOES


def nodes():
    return showing_nodes(SESSION.application())


def focused():
    hits = [n for n in nodes() if n.focused]
    return hits[-1] if hits else None


def one(name, role=None, deadline=15):
    def found():
        hits = find(nodes(), name, {role} if role is not None else None)
        return hits[0] if hits else None
    return wait_for(found, "%r to show" % name, deadline)


class ScreenReaderJourney(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.start_mark = SPEECH.mark()
        SESSION.start(look=LOOK, locale=LOCALE, size="1180x760", screen=0)
        SESSION.focus_window()
        # Orca presents the window, then what has the focus in it (on a busy machine it may let the first
        # activation pass: the first key is then what it presents first).
        try:
            SPEECH.wait_quiet(cls.start_mark, quiet=1.0, deadline=15)
        except TimedOut:
            pass

    def key(self, key):
        """Presses `key` and returns the mark before it."""
        mark = SPEECH.mark()
        SESSION.key(key)
        return mark

    def said_about_app(self, mark, quiet=0.8, deadline=10):
        """What Orca said after `mark` about the app (not its key echoes), once it has said it; empty when it said
        nothing within `deadline`."""
        try:
            SPEECH.wait_for(lambda language, text: about_app(text), mark, deadline)
            SPEECH.wait_quiet(mark, quiet=quiet, deadline=deadline)
        except TimedOut:
            pass
        return [text for _, text in SPEECH.since(mark) if about_app(text)]

    def tab_to(self, name, key="Tab", limit=40):
        """Presses `key` until Orca says `name` as the control it landed on, and returns what it said; fails once
        the keys have come round to where they started."""
        heard = []
        for _ in range(limit):
            said = self.said_about_app(self.key(key), deadline=4)
            if any(names(text, name) for text in said):
                return said
            if said and heard and said[0] == heard[0][0]:
                break
            if said:
                heard.append(said)
        self.fail("%s never brought Orca to say %r; it said %r" % (key, name, heard))

    def test_1_each_screen_is_chosen_by_tab_and_return_and_said_selected(self):
        for screen in (SHOWROOM, WORK, COMPANY, HOME):
            name = TEXTS["destinations"][screen]
            with self.subTest(look=LOOK, locale=LOCALE, destination=name):
                self.tab_to(name)
                said = " / ".join(self.said_about_app(self.key("Return")))
                self.assertTrue(says(said, name), "after Return on %r Orca said %r" % (name, said))
                self.assertTrue(says(said, SELECTED) and not any(says(said, n) for n in NOT_SELECTED),
                                "after Return on %r Orca did not say it is %r: %r" % (name, SELECTED, said))

    def test_2_the_brightness_button_says_its_new_state_after_return(self):
        if LOOK != "linux":
            self.skipTest("only the Material look has light/dark controls")
        said = self.tab_to(TEXTS["darkMode"])
        was_checked = says(said[0], CHECKED) and not says(said[0], NOT_CHECKED)
        for _ in range(2):
            now = " / ".join(self.said_about_app(self.key("Return")))
            expected = NOT_CHECKED if was_checked else CHECKED
            self.assertTrue(says(now, expected) and (expected == NOT_CHECKED or not says(now, NOT_CHECKED)),
                            "after Return on %r Orca said %r, not %r" % (TEXTS["darkMode"], now, expected))
            was_checked = not was_checked

    def test_3_the_showroom_scrolls_to_its_last_bouquet_by_keys(self):
        self.choose(SHOWROOM)
        first, last = TEXTS["bouquet"] % 1, TEXTS["bouquet"] % BOUQUETS
        self.tab_to(first)
        # End goes to the last bouquet: Orca names it, and it shows in the window where the first no longer does.
        said = self.said_about_app(self.key("End"))
        self.assertTrue(any(names(text, last) for text in said), "after End Orca said %r, not %r" % (said, last))
        wait_for(lambda: self.in_view(last), "%r in view after End" % last)
        self.assertFalse(self.in_view(first), "%r still in view after End" % first)
        # Home back to the first; Page Down on, a page at a time, to the last again.
        said = self.said_about_app(self.key("Home"))
        self.assertTrue(any(names(text, first) for text in said), "after Home Orca said %r, not %r" % (said, first))
        heard = []
        for _ in range(BOUQUETS):
            said = self.said_about_app(self.key("Page_Down"), deadline=4)
            heard += said
            if any(names(text, last) for text in said):
                break
        self.assertTrue(any(names(text, last) for text in heard), "Page Down never reached %r: %r" % (last, heard))
        wait_for(lambda: self.in_view(last), "%r in view after Page Down" % last)

    def in_view(self, name):
        """Whether the photograph `name` shows in the window: whole, or (one taller than a third of the window)
        over at least a third of the window's height."""
        hits = [n for n in find(nodes(), name) if n.role == pyatspi.ROLE_IMAGE]
        if not hits:
            return False
        box = hits[0].accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        height = SESSION.geometry()[3]
        shown = min(box.y + box.height, height) - max(box.y, 0)
        return shown >= min(box.height, height / 3)

    def test_4_the_about_page_is_read_and_back_keeps_the_company_screen_where_it_was(self):
        self.choose(COMPANY)
        self.tab_to(TEXTS["about"])
        before = self.place_of(TEXTS["about"])
        mark = self.key("Return")
        one(TEXTS["back"], pyatspi.ROLE_PUSH_BUTTON)
        # The page as Orca says it on opening and as Tab walks through it, and as its flat review reads it line by
        # line from the top (Insert+KP_Home, then KP_Page_Up: the keys Orca binds with Num Lock off), as a blind
        # user reads what takes no focus.
        heard = self.said_about_app(mark, quiet=1.5)
        for _ in range(4):
            heard += self.said_about_app(self.key("Tab"), deadline=2)
        heard += self.said_about_app(self.key("Insert+KP_Home"), deadline=2)
        for _ in range(12):
            heard += self.said_about_app(self.key("KP_Page_Up"), deadline=2)
        spoken = " / ".join(heard)
        # The app's name as a line or sentence of its own (not the logo's name, nor inside the developer's address),
        # as the page reads it, or as the page's announcement on opening has it.
        phrases = [phrase for text in heard for phrase in re.split(r"[.,;:!]\s+|\s*\n\s*", text)]
        with self.subTest(look=LOOK, locale=LOCALE, line="the name"):
            self.assertTrue([phrase for phrase in phrases if words(phrase) in NAME_LINES],
                            "Orca never said the name on the About page: %r" % spoken)
        for line in (APP_ID, VERSION, NOTICE):
            with self.subTest(look=LOOK, locale=LOCALE, line=line):
                self.assertTrue(says(spoken, line), "Orca never said %r on the About page: %r" % (line, spoken))
        self.tab_to(TEXTS["back"])
        said = " / ".join(self.said_about_app(self.key("Return")))
        self.assertTrue(says(said, TEXTS["about"]), "after Back Orca said %r, not %r" % (said, TEXTS["about"]))
        wait_for(lambda: not find(nodes(), TEXTS["back"]), "the About page to close")
        self.assertEqual(self.place_of(TEXTS["about"]), before, "Back did not return to where the screen was")

    def test_5_no_mark_inside_a_word_is_read_out(self):
        # speech-dispatcher reads a hyphen as "dash" (in Dutch "min"), a middle dot as "middle dot" in both.
        read_out = {"en_GB": ("dash", "middle dot"), "nl_NL": ("min", "middle dot")}[LOCALE]
        for language, text in SPEECH.since(self.start_mark):
            for mark in read_out:
                self.assertFalse(says(text, mark) and about_app(text), "%r read out in %r" % (mark, text))

    def test_6_everything_goes_to_speech_in_the_apps_language(self):
        language = LOCALE.split("_")[0]
        others = [(lang, text) for lang, text in SPEECH.since(self.start_mark) if not lang.startswith(language)]
        self.assertFalse(others, "sent to speech in another language than %r" % language)

    def choose(self, screen):
        name = TEXTS["destinations"][screen]
        self.tab_to(name)
        self.said_about_app(self.key("Return"))

    def place_of(self, name):
        """Where the showing node `name` stands in the window, once it stays there."""
        last = {"box": None}

        def still():
            hits = find(nodes(), name)
            if not hits:
                return None
            box = hits[0].accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            box = (box.x, box.y, box.width, box.height)
            steady, last["box"] = box == last["box"], box
            return box if steady else None
        return wait_for(still, "%r to stand still" % name, interval=0.3)


if __name__ == "__main__":
    run_tests(SESSION)
