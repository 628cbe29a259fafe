"""Prints what Orca says while the program is driven by keys: a tool for measuring speech by hand.

Usage: orca_listen.py [--look LOOK] [--locale LOCALE] [--orca-locale LOCALE] [--size WxH] [KEY ...]
Each KEY is an xdotool key name (Tab, Return, shift+Tab, Page_Down, ...), or "wait" for a second of quiet; after
each the speech it caused is printed as LANGUAGE<tab>TEXT. ZELVANO_PROGRAM or ZELVANO_BUILD_DIR names the program.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from desktop_session import DesktopSession, TimedOut  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--look", default="linux")
    parser.add_argument("--locale", default="en_GB")
    parser.add_argument("--orca-locale", default="en_GB")
    parser.add_argument("--size", default="1180x760")
    parser.add_argument("--theme", default="light")
    parser.add_argument("keys", nargs="*")
    options = parser.parse_args()
    with DesktopSession() as session:
        speech = session.start_screen_reader(options.orca_locale)
        mark = speech.mark()
        session.start(look=options.look, locale=options.locale, size=options.size, theme=options.theme, screen=0)
        session.focus_window()
        show(speech, mark, "start")
        for key in options.keys:
            mark = speech.mark()
            if key != "wait":
                session.key(key)
            show(speech, mark, key)
        errors = session.stderr_text()
        if errors.strip():
            print("--- the program's standard error:\n" + errors, file=sys.stderr)


def show(speech, mark, what):
    print("--- " + what)
    try:
        said = speech.wait_quiet(mark, quiet=1.5, deadline=10)
    except TimedOut:
        said = speech.since(mark)
    for language, text in said:
        print("%s\t%s" % (language, text.replace("\n", "\\n")))
    sys.stdout.flush()


if __name__ == "__main__":
    main()
