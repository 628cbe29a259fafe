"""The shop's notices as a person meets them: the program started in a real window fetches the document from the
shop's website, https://www.zelvano.example/app/notices.json as the build names it, and shows it, read over AT-SPI
as a screen reader reads it; offline it shows its kept copy; a broken document changes nothing; a window closed
mid-fetch ends at once; captures fetch nothing.

The test runs in network and mount namespaces of its own (unshare), where the site's name leads to the loopback
(/etc/hosts) and the system's certificate store holds only the authority made for the run (/etc/ssl/certs): the
program trusts it as any program on the system does, and nothing leaves the machine. The site is
tests/support/notice_site.py on port 443 of that loopback.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

NAMESPACE_MARK = "ZELVANO_NOTICES_NAMESPACE"


def _enter_namespaces():
    """Runs this script again inside network and mount namespaces of its own, as root there."""
    if os.environ.get(NAMESPACE_MARK) == "1":
        return
    user = [] if os.geteuid() == 0 else ["--user", "--map-root-user"]
    env = dict(os.environ, **{NAMESPACE_MARK: "1"})
    argv = ["unshare", *user, "--net", "--mount", sys.executable, os.path.abspath(__file__), *sys.argv[1:]]
    os.execvpe("unshare", argv, env)


_enter_namespaces()

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import notice_site  # noqa: E402

WORK = tempfile.mkdtemp(prefix="zelvano-notices-")
subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
notice_site.make_authority(os.path.join(WORK, "authority"))
with open(os.path.join(WORK, "hosts"), "w") as hosts:
    hosts.write("127.0.0.1 localhost www.zelvano.example other.zelvano.example\n")
subprocess.run(["mount", "--bind", os.path.join(WORK, "hosts"), "/etc/hosts"], check=True)
subprocess.run(["mount", "--bind", os.path.join(WORK, "authority", "store"), "/etc/ssl/certs"], check=True)

from desktop_session import DesktopSession, run_tests, wait_for  # noqa: E402

SESSION = DesktopSession()
import pyatspi  # noqa: E402
from atspi_tree import showing_nodes  # noqa: E402

# Wednesday 16 December 2026, ten in the morning: Elsward closes early today, Moorvliet stays shut tomorrow.
NOW = "2026-12-16T10:00"
GOOD = {
    "version": 1,
    "special": [
        {"date": "2026-12-16", "branch": "elsward", "open": "09:00", "close": "15:00",
         "reason": {"nl": "Inventarisatie", "en": "Stock-taking"}},
        {"date": "2026-12-17", "branch": "moorvliet", "closed": True,
         "reason": {"nl": "Verbouwing", "en": "Refurbishment"}},
    ],
    "notices": [
        {"text": {"nl": "Moorvliet is morgen gesloten. Elsward is gewoon open.",
                  "en": "Moorvliet is closed tomorrow. Elsward is open as usual."},
         "first": "2026-12-14", "last": "2026-12-17", "branch": "moorvliet"},
    ],
}
SHOWN = {
    "en_GB": {
        "status": "Open now, until 3:00 pm",
        "today": "Wednesday: 09:00 am to 3:00 pm, Stock-taking, today",
        "elsward": "Wed 16 Dec: 09:00 am to 3:00 pm, Stock-taking",
        "moorvliet": "Thu 17 Dec: CLOSED, Refurbishment",
        "heading": "Notice for Moorvliet",
        "notice": "Moorvliet is closed tomorrow. Elsward is open as usual.",
    },
    "nl_NL": {
        "status": "Nu open, tot 15:00",
        "today": "Woensdag: 09:00 tot 15:00, Inventarisatie, vandaag",
        "elsward": "wo 16 dec.: 09:00 tot 15:00, Inventarisatie",
        "moorvliet": "do 17 dec.: GESLOTEN, Verbouwing",
        "heading": "Mededeling voor Moorvliet",
        "notice": "Moorvliet is morgen gesloten. Elsward is gewoon open.",
    },
}
CACHE_HOME = os.path.join(WORK, "cache")
KEPT_COPY = os.path.join(CACHE_HOME, "Stichting Zelvano", "Zelvano", "notices.json")


class Site:
    """The shop's website on port 443 of the test's loopback."""

    def __init__(self):
        self.plan_path = os.path.join(WORK, "plan.json")
        self.log_path = os.path.join(WORK, "requests.log")
        self.process = None

    def serve(self, answer):
        with open(self.plan_path, "w") as f:
            json.dump({"*": answer}, f)
        if self.process is None:
            self.process = subprocess.Popen(
                [sys.executable, os.path.join(HERE, "..", "support", "notice_site.py"), "serve",
                 os.path.join(WORK, "authority"), self.plan_path, self.log_path, "--port", "443"],
                stdout=subprocess.PIPE, start_new_session=True)
            if not self.process.stdout.readline().startswith(b"port 443"):
                raise RuntimeError("the test site did not start")

    def stop(self):
        if self.process is not None:
            self.process.kill()
            self.process.wait()
            self.process.stdout.close()
            self.process = None

    def entries(self):
        try:
            with open(self.log_path) as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def requests(self):
        return [dict(e["headers"]) for e in self.entries() if "headers" in e]

    def answers(self):
        return [e for e in self.entries() if "sent" in e]


SITE = Site()


def text(name):
    return name.replace("\u00a0", " ")


def names():
    return [text(n.name) for n in showing_nodes(SESSION.application())]


def shows(*wanted):
    """Waits until every text of `wanted` is the name of a showing node; the names shown then."""
    def all_there():
        shown = names()
        return shown if all(w in shown for w in wanted) else None
    try:
        return wait_for(all_there, "the program to show %r" % (wanted,))
    except Exception:
        print("shown:", names(), "\nthe program's log:", SESSION.stderr_text(), sep="\n", file=sys.stderr)
        raise


def start(locale, screen=3, env=None):
    SESSION.start(locale=locale, size="1180x1900", screen=screen, now=NOW,
                  env={"XDG_CACHE_HOME": CACHE_HOME, **(env or {})})


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


def logged(line):
    wait_for(lambda: line in SESSION.stderr_text(), "%r in the program's log" % line)


class TestShopNotices(unittest.TestCase):
    def test_1_published_document_in_both_languages(self):
        SITE.serve({"body": json.dumps(GOOD), "etag": '"v1"',
                    "headers": {"Set-Cookie": "visitor=1"}})
        start("en_GB")
        texts = SHOWN["en_GB"]
        shown = shows(texts["status"], texts["today"], texts["elsward"], texts["moorvliet"], texts["heading"],
                      texts["notice"])
        # The notice card's heading is a heading to a screen reader.
        headings = [text(n.name) for n in showing_nodes(SESSION.application()) if n.role == pyatspi.ROLE_HEADING]
        self.assertIn(texts["heading"], headings)
        self.assertEqual(shown.count(texts["notice"]), 1)
        wait_for(lambda: os.path.exists(KEPT_COPY), "the kept copy")

        # What the site was asked: the app's name, no cookie, nothing of the user's.
        first = SITE.requests()[0]
        self.assertEqual(first["Host"], "www.zelvano.example")
        self.assertEqual(first["User-Agent"], "Zelvano/2.0.0")
        self.assertEqual(first["Accept-Language"], "nl, en")
        self.assertNotIn("If-None-Match", first)
        self.assertNotIn("Cookie", first)

        # In Dutch, from a start that asks whether the kept copy is still the site's.
        start("nl_NL")
        texts = SHOWN["nl_NL"]
        shows(texts["status"], texts["today"], texts["elsward"], texts["moorvliet"], texts["heading"],
              texts["notice"])
        wait_for(lambda: len(SITE.answers()) >= 2, "the site's second answer")
        second = SITE.requests()[1]
        self.assertEqual(second["If-None-Match"], '"v1"')
        self.assertNotIn("Cookie", second)
        self.assertEqual(SITE.answers()[1]["sent"], 0)

        # And on the Home screen.
        start("en_GB", screen=0)
        shows(SHOWN["en_GB"]["heading"], SHOWN["en_GB"]["notice"])

    def test_2_offline_with_the_kept_copy(self):
        SITE.stop()
        # A site out of reach is said only when asked: being offline is no fault.
        start("en_GB", env={"QT_LOGGING_RULES": "zelvano.notices.debug=true"})
        texts = SHOWN["en_GB"]
        shows(texts["status"], texts["elsward"], texts["moorvliet"], texts["notice"])
        logged("Could not fetch the shop's notices")

    def test_3_broken_document_changes_nothing(self):
        kept = read(KEPT_COPY)
        broken = json.loads(json.dumps(GOOD))
        broken["special"][0]["close"] = "17:10"
        broken["notices"][0]["text"]["en"] = "Something else altogether."
        SITE.serve({"body": json.dumps(broken), "etag": '"v2"'})
        start("en_GB")
        logged("Refused the shop's notices")
        self.assertIn("special[0].close: 17:10 is not on the quarter hour", SESSION.stderr_text())
        texts = SHOWN["en_GB"]
        shown = shows(texts["status"], texts["elsward"], texts["notice"])
        self.assertNotIn("Something else altogether.", shown)
        self.assertEqual(read(KEPT_COPY), kept)

    def test_4_window_closed_mid_fetch(self):
        kept = read(KEPT_COPY)
        SITE.serve({"body": json.dumps(GOOD), "delay": 60})
        asked = len(SITE.requests())
        start("en_GB")
        # The window works while the site keeps the app waiting: it shows the kept copy.
        shows(SHOWN["en_GB"]["notice"])
        wait_for(lambda: len(SITE.requests()) > asked, "the site to be asked")
        # Closed while the site thinks: the program ends at once, well before the site would answer.
        self.assertEqual(SESSION.close_window(deadline=15), 0)
        self.assertEqual(read(KEPT_COPY), kept)

    def test_5_captures_fetch_nothing(self):
        SITE.serve({"body": json.dumps(GOOD)})
        asked = len(SITE.requests())
        dump = os.path.join(WORK, "scene.json")
        capture = SESSION.run("--screen", "3", "--now", NOW, "--dump-scene", dump, env={"XDG_CACHE_HOME": CACHE_HOME})
        self.assertEqual(capture.returncode, 0, capture.stderr)
        self.assertNotIn("noticeText", read(dump))
        self.assertNotIn("specialDay\"", read(dump))
        selftest = SESSION.run("--self-test", env={"XDG_CACHE_HOME": CACHE_HOME})
        self.assertEqual(selftest.returncode, 0, selftest.stderr)
        self.assertEqual(len(SITE.requests()), asked)


def tearDownModule():
    SITE.stop()
    shutil.rmtree(WORK, ignore_errors=True)


if __name__ == "__main__":
    run_tests(SESSION)
