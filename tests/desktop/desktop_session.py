"""A private desktop for one test process: its own X display (Xvfb), session bus and AT-SPI bus, the program
started in it on the xcb platform with its accessibility bridge on, and the means to drive it with real X input
(xdotool) and to read it back as a screen reader does (pyatspi).

One session per test process: `DesktopSession` starts everything in its constructor, and `close()` (also on
`with` exit and at interpreter exit) ends every process it started, whatever state the test left them in.
Waits poll a condition until a deadline; nothing sleeps for a fixed time.
"""

import atexit
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD_DIR = os.environ.get("ZELVANO_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
PROGRAM = os.environ.get("ZELVANO_PROGRAM", os.path.join(BUILD_DIR, "bin", "zelvano"))
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# How long any one condition may take to come true: generous, because ctest runs several sessions at once on a
# shared machine.
DEFAULT_DEADLINE = 30.0


class TimedOut(AssertionError):
    pass


def wait_for(condition, what, deadline=DEFAULT_DEADLINE, interval=0.05):
    """Polls `condition` until it returns something true, and returns that; fails naming `what` at the deadline."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise TimedOut("timed out waiting for " + what)
        time.sleep(interval)


def _stop_group(process):
    """Ends a process started in its own process group, and everything it started there."""
    if process is None or process.poll() is not None and not _group_alive(process.pid):
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        end = time.monotonic() + 3
        while time.monotonic() < end:
            process.poll()
            if not _group_alive(process.pid):
                return
            time.sleep(0.02)


def _group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


class _XClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


class DesktopSession:
    """Xvfb, a session bus and the AT-SPI bus of this test process, and the program shown in them."""

    def __init__(self):
        self._processes = []
        self.program = None
        self.window = None
        self._registry = None
        self.runtime_dir = tempfile.mkdtemp(prefix="zelvano-desktop-")
        os.chmod(self.runtime_dir, 0o700)
        atexit.register(self.close)
        try:
            self._start_display()
            self._start_session_bus()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The desktop

    def _spawn(self, argv, env=None, **kwargs):
        process = subprocess.Popen(argv, env=env, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        self._xvfb = self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x2000x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as reader:
            while not number.endswith(b"\n"):
                chunk = reader.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb ended before naming its display")
                number += chunk
        self.display = ":" + number.decode().strip()

    def _start_session_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address"], env=self._base_env(),
                          stderr=subprocess.DEVNULL,
                          stdout=subprocess.PIPE)
        self.bus_address = bus.stdout.readline().decode().strip()
        if not self.bus_address:
            raise RuntimeError("the session bus did not start")

    def _start_accessibility_bus(self):
        # Started here rather than activated by the session bus, so that it lives in a process group this
        # session ends; it starts the accessibility bus and its registry itself.
        self._spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], env=self._session_env(), stderr=subprocess.DEVNULL)
        for name, value in self._session_env().items():
            if name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
                os.environ[name] = value
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        wait_for(self._accessibility_bus_ready, "the AT-SPI bus")
        import pyatspi  # after the environment names this session's buses
        self.atspi = pyatspi

    def _accessibility_bus_ready(self):
        # Asked only once the launcher owns its name, so the session bus never activates a second one.
        owner = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], env=self._session_env(),
            capture_output=True, text=True)
        if "boolean true" not in owner.stdout:
            return False
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self._session_env(), capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def _base_env(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER")}
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        return env

    def _session_env(self):
        env = self._base_env()
        env["DISPLAY"] = self.display
        env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return env

    # The program

    def start(self, look="linux", locale="en_GB", theme="light", size="1180x760", screen=None, now=None,
              more_env=None, stderr=None):
        """Starts the program with these options (ending one started before) and waits for its window. `more_env`
        adds to its environment; `stderr` is a file its error output goes to."""
        self.stop()
        argv = [PROGRAM, "--look", look, "--locale", locale, "--theme", theme, "--size", size]
        if screen is not None:
            argv += ["--screen", str(screen)]
        if now is not None:
            argv += ["--now", now]
        env = self._session_env()
        env.update(more_env or {})
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
        })
        self.program = self._spawn(argv, env=env, stderr=stderr)
        self.window = int(wait_for(self._program_window, "the program's window"))
        self._application = wait_for(self._find_application, "the program on the AT-SPI bus")
        return self

    def _program_window(self):
        self._check_running()
        result = self.xdotool("search", "--onlyvisible", "--pid", str(self.program.pid), check=False)
        windows = result.split()
        return windows[0] if windows else None

    def _check_running(self):
        if self.program is not None and self.program.poll() is not None:
            raise AssertionError("the program ended with exit code %d" % self.program.returncode)

    def _find_application(self):
        self._check_running()
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.program.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    def run(self, *arguments, more_env=None):
        """Runs the program to its end with these arguments in the session's environment (a capture, a check), and
        returns its finished process."""
        env = self._session_env()
        env.update(more_env or {})
        return subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, text=True, timeout=120)

    def stop(self):
        if self.program is not None:
            _stop_group(self.program)
            self._processes.remove(self.program)
            self.program = None
            self.window = None

    def close_window(self, deadline=DEFAULT_DEADLINE):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW) and returns the exit code."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = x11.XOpenDisplay(self.display.encode())
        if not connection:
            raise RuntimeError("cannot open " + self.display)
        try:
            event = _XEvent()
            event.xclient.type = 33  # ClientMessage
            event.xclient.window = self.window
            event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
            event.xclient.format = 32
            event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
            event.xclient.data[1] = 0  # CurrentTime
            x11.XSendEvent(connection, self.window, 0, 0, ctypes.byref(event))
            x11.XFlush(connection)
        finally:
            x11.XCloseDisplay(connection)
        code = wait_for(lambda: self.program.poll() is not None, "the program to end", deadline) and \
            self.program.returncode
        self._processes.remove(self.program)
        self.program = None
        self.window = None
        return code

    # Real input

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self._session_env(), capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def focus_window(self):
        # No window manager runs: give the window the X input focus directly.
        self.xdotool("windowfocus", "--sync", str(self.window))

    def click_at(self, x, y):
        """Clicks at window coordinates with the real pointer."""
        self.xdotool("mousemove", "--window", str(self.window), "--sync", str(int(x)), str(int(y)), "click", "1")

    def click(self, node):
        """Clicks the middle of an accessible node on screen."""
        accessible = getattr(node, "accessible", node)
        box = accessible.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        self.xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")

    def key(self, *keys):
        self.focus_window()
        self.xdotool("key", "--clearmodifiers", *keys)

    def resize(self, width, height):
        self.xdotool("windowsize", "--sync", str(self.window), str(width), str(height))

    # Reading the tree

    def application(self):
        return self._application

    def close(self):
        self.stop()
        for process in reversed(self._processes):
            _stop_group(process)
            if process.stdout:
                process.stdout.close()
        self._processes = []
        if self.runtime_dir and os.path.isdir(self.runtime_dir):
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
        self.runtime_dir = None


def run_tests(session):
    """Runs the calling script's test cases, closes `session` whatever happens and exits with their verdict,
    saying how long the whole test process took (ctest shows it with --output-on-failure or -V)."""
    start = time.monotonic()
    code = 1
    try:
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
        code = 0 if result.wasSuccessful() else 1
    finally:
        session.close()
        print("desktop test process took %.1f s" % (time.monotonic() - start), file=sys.stderr)
    sys.exit(code)
