"""A private desktop for one test process: its own X display (Xvfb), session bus and AT-SPI bus, the program
started in it on the xcb platform with its accessibility bridge on, and the means to drive it with real X input
(xdotool) and to read it back as a screen reader does (pyatspi) and as a person sees it (the window's pixels).

Stand-ins for what a person's desktop adds, each started by the test that needs it: the desktop portal's settings
on the session bus (`start_portal`, portal_stand_in.py), a window manager's view of the first map (`FirstMap`),
session buses that misbehave (`HostileBus`), and a Wayland compositor (`start_weston`: Debian's weston with its X11
backend on this session's display, which gives it a seat).

A screen reader (`start_screen_reader`): Debian's Orca (started by orca_start.py, beside any other Orca) with its own
settings folder, speaking through a speech-dispatcher of the session's own whose only output module appends each
utterance, with the language it was sent in, to a file (`Speech`); its audio goes to ALSA's null device.

One session per test process: `DesktopSession` starts everything in its constructor, and `close()` (also on
`with` exit and at interpreter exit) ends every process it started, whatever state the test left them in.
Waits poll a condition until a deadline; nothing sleeps for a fixed time.
"""

import atexit
import ctypes
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

BUILD_DIR = os.environ.get("ZELVANO_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
PROGRAM = os.environ.get("ZELVANO_PROGRAM", os.path.join(BUILD_DIR, "bin", "zelvano"))
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PORTAL_STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "portal_stand_in.py")
UTTERANCE_RECORDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_utterance.sh")
ORCA_START = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_start.py")

# The portal's colour-scheme values.
NO_PREFERENCE, PREFER_DARK, PREFER_LIGHT = 0, 1, 2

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


class _XMapRequest(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("parent", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
    ]


class _XConfigureRequest(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("parent", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("above", ctypes.c_ulong),
        ("detail", ctypes.c_int),
        ("value_mask", ctypes.c_ulong),
    ]


class _XWindowChanges(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("sibling", ctypes.c_ulong),
        ("stack_mode", ctypes.c_int),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _XClientMessage), ("xmaprequest", _XMapRequest),
                ("xconfigurerequest", _XConfigureRequest), ("pad", ctypes.c_long * 24)]


_MAP_REQUEST, _CONFIGURE_REQUEST, _CLIENT_MESSAGE = 20, 23, 33
_SUBSTRUCTURE_REDIRECT_MASK, _PROPERTY_CHANGE_MASK = 1 << 20, 1 << 22


def _libx11():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XConfigureWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint,
                                     ctypes.POINTER(_XWindowChanges)]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage = None  # a macro in Xlib.h: the image's own destroy function frees it
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XGetGeometry.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
        ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
    x11.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
    return x11


class _XImage(ctypes.Structure):
    # The start of Xlib's XImage, up to its function table, whose first entry destroys the image.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class X11:
    """One Xlib connection to a display: window pixels, geometry and properties, and root properties."""

    def __init__(self, display):
        self.x11 = _libx11()
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise RuntimeError("cannot open " + display)
        self.root = self.x11.XDefaultRootWindow(self.connection)

    def close(self):
        if self.connection:
            self.x11.XCloseDisplay(self.connection)
            self.connection = None

    def atom(self, name):
        return self.x11.XInternAtom(self.connection, name.encode(), 0)

    def pixel(self, window, x, y):
        """The colour at window coordinates as 0xFFRRGGBB, or None when the window is not there."""
        image = self.x11.XGetImage(self.connection, window, int(x), int(y), 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        try:
            return 0xFF000000 | (self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF)
        finally:
            _XImage.from_address(image).destroy_image(image)

    def image(self, window):
        """The window's pixels: (width, height, colour(x, y) -> 0xFFRRGGBB), read in one request."""
        size = self.geometry(window)
        if size is None:
            return None
        width, height = size[2], size[3]
        image = self.x11.XGetImage(self.connection, window, 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        try:
            header = _XImage.from_address(image)
            if header.bits_per_pixel != 32:
                raise RuntimeError("a window of %d bits per pixel" % header.bits_per_pixel)
            stride = header.bytes_per_line
            data = ctypes.string_at(header.data, stride * height)
        finally:
            _XImage.from_address(image).destroy_image(image)

        def colour(x, y):
            at = y * stride + x * 4
            return 0xFF000000 | int.from_bytes(data[at:at + 3], "little")
        return width, height, colour

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen, or None when it is gone."""
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.x11.XGetGeometry(self.connection, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                                     ctypes.byref(depth)):
            return None
        screen_x, screen_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.connection, window, self.root, 0, 0, ctypes.byref(screen_x),
                                       ctypes.byref(screen_y), ctypes.byref(child))
        return (screen_x.value, screen_y.value, width.value, height.value)

    def property(self, window, name):
        """A window property as a list of numbers (format 32 or 16) or bytes (format 8); None when it is unset."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.x11.XGetWindowProperty(
            self.connection, window, self.atom(name), 0, 1 << 24, 0, 0, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not actual_type.value:
            return None
        try:
            if actual_format.value == 8:
                return ctypes.string_at(data, count.value)
            item = ctypes.c_ulong if actual_format.value == 32 else ctypes.c_ushort
            return list((item * count.value).from_address(data.value))
        finally:
            self.x11.XFree(data)

    def send_close(self, window):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW)."""
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        self.x11.XSendEvent(self.connection, window, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.connection)


def icon_sizes(cardinals):
    """The square sizes held in a _NET_WM_ICON property: width, height, then width × height pixels, repeated."""
    sizes, at = [], 0
    while cardinals and at + 2 <= len(cardinals):
        width, height = cardinals[at], cardinals[at + 1]
        sizes.append((width, height))
        at += 2 + width * height
    return sizes


class FirstMap:
    """Stands in for a window manager until a window asks to be mapped: at that moment, as a dock or a task bar
    would, it reads the window's properties, then maps the window and steps back. Everything a program set before
    it asked for the map is there; what it sets later is not. Made before the program starts."""

    def __init__(self, display):
        self._x = X11(display)
        x11 = self._x.x11
        x11.XSelectInput(self._x.connection, self._x.root, _SUBSTRUCTURE_REDIRECT_MASK)
        x11.XSync(self._x.connection, 0)

    def wait(self, names, deadline=DEFAULT_DEADLINE):
        """Waits for the first map request, passing configure requests on meanwhile; returns (window, {name:
        value}) with the properties `names` as the window had them when it asked."""
        x11, connection = self._x.x11, self._x.connection
        end = time.monotonic() + deadline
        event = _XEvent()
        try:
            while True:
                while not x11.XPending(connection):
                    left = end - time.monotonic()
                    if left <= 0:
                        raise TimedOut("timed out waiting for a window to be mapped")
                    select.select([x11.XConnectionNumber(connection)], [], [], left)
                x11.XNextEvent(connection, ctypes.byref(event))
                if event.type == _CONFIGURE_REQUEST:
                    asked = event.xconfigurerequest
                    changes = _XWindowChanges(asked.x, asked.y, asked.width, asked.height, asked.border_width,
                                              asked.above, asked.detail)
                    x11.XConfigureWindow(connection, asked.window, asked.value_mask, ctypes.byref(changes))
                elif event.type == _MAP_REQUEST:
                    window = event.xmaprequest.window
                    found = {name: self._x.property(window, name) for name in names}
                    x11.XMapWindow(connection, window)
                    x11.XSync(connection, 0)
                    return window, found
        finally:
            self.close()

    def close(self):
        self._x.close()


class StartupMessages:
    """The startup notification messages (_NET_STARTUP_INFO) sent to the root window, collected as a launcher or a
    window manager collects them. Made before the program starts."""

    def __init__(self, display):
        self._x = X11(display)
        self._begin = self._x.atom("_NET_STARTUP_INFO_BEGIN")
        self._more = self._x.atom("_NET_STARTUP_INFO")
        self._x.x11.XSelectInput(self._x.connection, self._x.root, _PROPERTY_CHANGE_MASK)
        self._x.x11.XSync(self._x.connection, 0)
        self._partial = {}
        self.messages = []

    def _read(self):
        x11, connection = self._x.x11, self._x.connection
        event = _XEvent()
        while x11.XPending(connection):
            x11.XNextEvent(connection, ctypes.byref(event))
            if event.type != _CLIENT_MESSAGE or event.xclient.message_type not in (self._begin, self._more):
                continue
            # Format 8: twenty bytes a message, the text continued until its nul.
            chunk = ctypes.string_at(ctypes.addressof(event.xclient.data), 20)
            sender = event.xclient.window
            text = chunk if event.xclient.message_type == self._begin else self._partial.get(sender, b"") + chunk
            if b"\0" in text:
                self.messages.append(text[:text.index(b"\0")].decode(errors="replace"))
                self._partial.pop(sender, None)
            else:
                self._partial[sender] = text

    def wait_for(self, start, deadline=DEFAULT_DEADLINE):
        """Waits for a message that starts with `start` and returns it."""
        def arrived():
            self._read()
            return next((m for m in self.messages if m.startswith(start)), None)
        return wait_for(arrived, "a startup message %r" % start, deadline)

    def close(self):
        self._x.close()


class HostileBus:
    """A session bus that misbehaves with every client, served from a thread: it says nothing at all ("silent"),
    says something that is not D-Bus ("garbage"), or accepts the authentication and then never answers Hello
    ("no-hello")."""

    def __init__(self, path, behaviour):
        self.behaviour = behaviour
        self.address = "unix:path=" + path
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(path)
        self._listener.listen(8)
        self._clients = []
        self._stop = False
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        while not self._stop:
            if not select.select([self._listener], [], [], 0.05)[0]:
                continue
            client, _ = self._listener.accept()
            self._clients.append(client)
            if self.behaviour == "garbage":
                client.sendall(b"\x89PNG\r\n\x1a\nthis is no bus\r\n")
            elif self.behaviour == "no-hello":
                received = b""
                while b"\r\n" not in received and not self._stop:
                    if select.select([client], [], [], 0.05)[0]:
                        chunk = client.recv(256)
                        if not chunk:
                            break
                        received += chunk
                client.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")

    def close(self):
        self._stop = True
        self._thread.join()
        for client in self._clients:
            client.close()
        self._listener.close()

# speech-dispatcher's configuration for the screen reader: the symbols a desktop's speech-dispatcher reads out (as
# Debian's speechd.conf has them), and one output module, the generic one, which runs the recorder for each
# utterance. Its languages map each code to itself, so that the record holds what the screen reader asked for.
_SPEECHD_CONF = """LogLevel 3
LogDir "{log_dir}"
DefaultVolume 100
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "utterances" "sd_generic" "utterances.conf"
DefaultModule "utterances"
"""
_UTTERANCES_CONF = """GenericExecuteSynth "{recorder} {record} \\'$LANGUAGE\\' \\'$DATA\\'"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "en"
AddVoice "nl" "MALE1" "nl"
"""
_SPOKEN_LANGUAGES = ("en", "en-gb", "en-us", "nl", "nl-nl", "nl-be")


class Speech:
    """What the screen reader said, in order, from its speech-dispatcher's record: (language, text) pairs."""

    def __init__(self, record):
        self.record = record

    def utterances(self):
        try:
            with open(self.record, encoding="utf-8", errors="replace") as f:
                content = f.read()
        except FileNotFoundError:
            return []
        # The last record may still be being written: only those ended by the separator count.
        said = []
        for entry in content.split("\x1e")[:-1]:
            language, _, text = entry.partition("\t")
            said.append((language, text))
        return said

    def mark(self):
        """A point in the speech, for `since` and `wait_for`: what was said before it is left out."""
        return len(self.utterances())

    def since(self, mark):
        return self.utterances()[mark:]

    def texts(self, mark=0):
        return [text for _, text in self.since(mark)]

    def wait_for(self, wanted, mark=0, deadline=DEFAULT_DEADLINE):
        """Waits until an utterance after `mark` matches `wanted` (a text it contains, or a function of (language,
        text)) and returns it; fails with what was said meanwhile."""
        match = wanted if callable(wanted) else (lambda language, text: wanted in text)

        def said():
            return next(((language, text) for language, text in self.since(mark) if match(language, text)), None)
        try:
            return wait_for(said, "speech %r" % (wanted,), deadline)
        except TimedOut:
            raise TimedOut("timed out waiting for speech %r; said meanwhile: %r" % (wanted, self.since(mark)))

    def wait_quiet(self, mark=0, quiet=1.0, deadline=DEFAULT_DEADLINE):
        """Waits until something was said after `mark` and nothing more for `quiet` seconds; returns what was
        said after `mark`."""
        state = {"count": -1, "since": time.monotonic()}

        def settled():
            count = len(self.since(mark))
            if count != state["count"]:
                state["count"], state["since"] = count, time.monotonic()
                return False
            return count > 0 and time.monotonic() - state["since"] >= quiet
        wait_for(settled, "the screen reader to finish speaking", deadline)
        return self.since(mark)


class DesktopSession:
    """Xvfb, a session bus and the AT-SPI bus of this test process, and the program shown in them."""

    def __init__(self, accessibility=True, screen="1600x2000"):
        """`accessibility`: start the AT-SPI bus, and wait for the program on it; `screen`: the X screen's size."""
        self._processes = []
        self.program = None
        self.window = None
        self.portal = None
        self.speech = None
        self._x = None
        self._stderr = None
        self._registry = None
        self._accessibility = accessibility
        self._screen = screen
        self.runtime_dir = tempfile.mkdtemp(prefix="zelvano-desktop-")
        os.chmod(self.runtime_dir, 0o700)
        atexit.register(self.close)
        try:
            self._start_display()
            self._start_session_bus()
            if accessibility:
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
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self._screen + "x24", "-nolisten", "tcp",
             "-noreset"],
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

    def start(self, look="linux", locale="en_GB", theme="light", size="1180x760", screen=None, now=None, env=None,
              wait=True, wrapper=()):
        """Starts the program with these options (ending one started before) and waits for its window, and for it
        on the AT-SPI bus where the session has one. `theme` or `size` None leaves the option out (the desktop's
        light/dark setting, the program's own start size); `env` changes the program's environment (None removes
        a variable); `wait` False returns once it has started; `wrapper` is a command that runs the program (and
        execs it, keeping its process). Its standard error goes to `stderr_text()`."""
        self.stop()
        argv = [*wrapper, PROGRAM, "--look", look, "--locale", locale]
        if theme is not None:
            argv += ["--theme", theme]
        if size is not None:
            argv += ["--size", size]
        if screen is not None:
            argv += ["--screen", str(screen)]
        if now is not None:
            argv += ["--now", now]
        program_env = self._session_env()
        program_env.update({
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
        })
        if self._accessibility:
            program_env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        for name, value in (env or {}).items():
            if value is None:
                program_env.pop(name, None)
            else:
                program_env[name] = value
        if self._stderr is not None:
            self._stderr.close()
        self._stderr = tempfile.TemporaryFile(dir=self.runtime_dir)
        self.started_at = time.monotonic()
        self.program = self._spawn(argv, env=program_env, stderr=self._stderr)
        if wait:
            self.wait_for_window()
        return self

    def wait_for_window(self, deadline=DEFAULT_DEADLINE):
        """Waits for the program's window to be mapped (and for the program on the AT-SPI bus, where there is one);
        returns the seconds from its start to the map."""
        self.window = int(wait_for(self._program_window, "the program's window", deadline, interval=0.02))
        mapped = time.monotonic() - self.started_at
        if self._accessibility:
            self._application = wait_for(self._find_application, "the program on the AT-SPI bus")
        return mapped

    def stderr_text(self):
        """What the program wrote to its standard error so far."""
        self._stderr.seek(0)
        return self._stderr.read().decode(errors="replace")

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

    def run(self, *arguments, env=None):
        """Runs the program to its end with these arguments in the session's environment (a capture, a check), `env`
        changing it as for `start`, and returns its finished process (output as text)."""
        program_env = self._session_env()
        for name, value in (env or {}).items():
            if value is None:
                program_env.pop(name, None)
            else:
                program_env[name] = value
        return subprocess.run([PROGRAM, *arguments], env=program_env, capture_output=True, text=True, timeout=120)

    def stop(self):
        if self.program is not None:
            _stop_group(self.program)
            self._processes.remove(self.program)
            self.program = None
            self.window = None

    def close_window(self, deadline=DEFAULT_DEADLINE):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW) and returns the exit code."""
        self.x().send_close(self.window)
        return self.wait_for_exit(deadline)

    def wait_for_exit(self, deadline=DEFAULT_DEADLINE):
        """Waits for the program to end by itself and returns its exit code."""
        wait_for(lambda: self.program.poll() is not None, "the program to end", deadline)
        code = self.program.returncode
        self._processes.remove(self.program)
        self.program = None
        self.window = None
        return code

    # What a person sees

    def x(self):
        """This session's own Xlib connection."""
        if self._x is None:
            self._x = X11(self.display)
        return self._x

    def pixel(self, x, y):
        """The colour at window coordinates, 0xFFRRGGBB."""
        return self.x().pixel(self.window, x, y)

    def wait_for_pixel(self, x, y, colour, what, deadline=DEFAULT_DEADLINE):
        """Waits until the window shows `colour` at (x, y); fails naming `what` and the colour last seen."""
        seen = {}

        def shows():
            seen["colour"] = self.pixel(x, y)
            return seen["colour"] == colour
        try:
            wait_for(shows, what, deadline, interval=0.02)
        except TimedOut:
            raise TimedOut("timed out waiting for %s: 0x%08X at %d,%d, last seen %s" % (
                what, colour, x, y, "nothing" if seen.get("colour") is None else "0x%08X" % seen["colour"]))

    def geometry(self):
        """(x, y, width, height) of the program's window on the screen, in the screen's pixels."""
        return self.x().geometry(self.window)

    def set_root_property(self, name, value):
        """Sets a property of the root window: a list of CARDINALs, as a desktop's panels set _NET_WORKAREA, or a
        string, as xrdb sets RESOURCE_MANAGER."""
        if isinstance(value, str):
            arguments = ["-f", name, "8s", "-set", name, value]
        else:
            arguments = ["-f", name, "32c", "-set", name, ",".join(str(v) for v in value)]
        subprocess.run(["xprop", "-root", *arguments], env=self._session_env(), check=True)

    def remove_root_property(self, name):
        subprocess.run(["xprop", "-root", "-remove", name], env=self._session_env(), check=True)

    # A window manager

    def start_window_manager(self):
        """Starts Debian's openbox on this session's display, which does what a desktop's window manager does with
        the program's window (its place, full screen, startup notification), until `stop_window_manager`."""
        self.stop_window_manager()
        self._window_manager = self._spawn(["openbox", "--sm-disable"], env=self._session_env(),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.x().property(self.x().root, "_NET_SUPPORTING_WM_CHECK"), "the window manager")

    def stop_window_manager(self):
        manager = getattr(self, "_window_manager", None)
        if manager is not None:
            _stop_group(manager)
            self._processes.remove(manager)
            self._window_manager = None
            # It leaves its root properties behind; the next start must not see them.
            for name in ("_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA"):
                self.remove_root_property(name)

    # A Wayland compositor

    def start_weston(self, width=1400, height=900):
        """Starts Debian's weston on this session's display (its X11 backend, which gives it a seat: keyboard and
        pointer come from the X server) with its desktop shell, logging every Wayland request and event of its
        clients. Returns the Wayland display's name; `wayland_env()` is the program's environment for it."""
        self.wayland_display = "zelvano-wayland-%d" % os.getpid()
        self.weston_log = os.path.join(self.runtime_dir, "weston.log")
        self._weston = self._spawn(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % width, "--height=%d" % height,
             "--socket=" + self.wayland_display, "--idle-time=0", "--no-config", "--log=" + self.weston_log,
             "--logger-scopes=log,proto"],
            env=self._session_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def output_window():
            if self._weston.poll() is not None:
                raise AssertionError("weston ended with exit code %d" % self._weston.returncode)
            found = [line for line in self.weston_protocol().splitlines() if "x11 output" in line]
            live = os.path.exists(os.path.join(self.runtime_dir, self.wayland_display))
            return int(found[0].rsplit(" ", 1)[1]) if found and live else None
        # Weston's own window on the X display, which shows its output; it has the X input focus from now on, so
        # that keys reach its seat. Focused again for each key, weston lets the Wayland keyboard focus go at times.
        self.weston_window = wait_for(output_window, "weston's output")
        self.xdotool("windowfocus", "--sync", str(self.weston_window))
        return self.wayland_display

    def wayland_env(self):
        """The program's environment on weston: its Wayland display only, in a session started from a console."""
        return {"WAYLAND_DISPLAY": self.wayland_display, "DISPLAY": None, "QT_QPA_PLATFORM": None,
                "XDG_SESSION_TYPE": "tty"}

    def weston_protocol(self):
        """Weston's log so far, with every Wayland message of its clients ("[proto] client … rq …")."""
        try:
            with open(self.weston_log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def weston_output(self):
        """Weston's output as it shows on the X display: (width, height, colour(x, y))."""
        return self.x().image(self.weston_window)

    def weston_key(self, *keys):
        """Real key presses on weston's seat, through its window on the X display."""
        self.xdotool("key", "--clearmodifiers", *keys)

    # The desktop portal

    def start_portal(self, scheme=PREFER_LIGHT):
        """Serves the portal's settings on this session's bus with colour scheme `scheme`, until `stop_portal`."""
        self.stop_portal()
        self.portal = self._spawn(["/usr/bin/python3", PORTAL_STAND_IN, str(scheme)], env=self._session_env(),
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        if self.portal.stdout.readline().strip() != b"ready":
            raise RuntimeError("the stand-in portal did not start")

    def set_color_scheme(self, scheme):
        """Makes the portal announce colour scheme `scheme` (SettingChanged), once the signal is on the bus."""
        self.portal.stdin.write(b"color-scheme %d\n" % scheme)
        self.portal.stdin.flush()
        if self.portal.stdout.readline().strip() != b"done %d" % scheme:
            raise RuntimeError("the stand-in portal did not announce the change")

    def stop_portal(self):
        if self.portal is not None:
            self.portal.stdin.close()
            _stop_group(self.portal)
            self.portal.stdout.close()
            self._processes.remove(self.portal)
            self.portal = None

    # A screen reader

    def start_screen_reader(self, locale="en_GB"):
        """Starts speech-dispatcher and Debian's Orca (in `locale`, its settings in a folder of its own) on this
        session's display and buses, waits for Orca's first words, and returns the `Speech` they are recorded in
        (also `self.speech`). Started once for a test process: programs started later are read by the same Orca."""
        if not self._accessibility:
            raise RuntimeError("a screen reader needs the AT-SPI bus")
        home = os.path.join(self.runtime_dir, "screen-reader")
        speechd_dir = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(speechd_dir, "modules"))
        record = os.path.join(home, "utterances")
        open(record, "w").close()
        with open(os.path.join(speechd_dir, "speechd.conf"), "w") as f:
            f.write(_SPEECHD_CONF.format(log_dir=home))
        with open(os.path.join(speechd_dir, "modules", "utterances.conf"), "w") as f:
            f.write(_UTTERANCES_CONF.format(recorder=UTTERANCE_RECORDER, record=record))
            for language in _SPOKEN_LANGUAGES:
                f.write('GenericLanguage "%s" "%s" "utf-8"\n' % (language, language))
        socket_path = os.path.join(home, "speechd.sock")
        env = self._session_env()
        env.update({
            "SPEECHD_ADDRESS": "unix_socket:" + socket_path,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "GSETTINGS_BACKEND": "memory",
        })
        # speech-dispatcher ends at the start where the C library lacks the locale (Debian builds only C.UTF-8);
        # Orca reads its language from the environment's names and needs no built locale.
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd_dir,
                     "--communication-method", "unix_socket", "--socket-path", socket_path, "--log-dir", home],
                    env=dict(env, LANG="C.UTF-8", LC_ALL="C.UTF-8"), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(socket_path), "speech-dispatcher")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        argv = ["/usr/bin/python3", ORCA_START, prefs]
        if os.environ.get("ZELVANO_ORCA_DEBUG"):
            argv.append(os.environ["ZELVANO_ORCA_DEBUG"])
        env.update({"LANG": locale + ".UTF-8", "LC_ALL": locale + ".UTF-8", "LANGUAGE": ""})
        self._orca = self._spawn(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.speech = Speech(record)
        self.speech.wait_for(lambda language, text: True)  # "Screen reader on."
        return self.speech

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

    def application_locale(self):
        """What the program's AT-SPI bridge answers as the application's locale (org.a11y.atspi.Application's
        GetLocale), asked of its connection to the AT-SPI bus."""
        env = self._session_env()
        address = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, check=True).stdout.strip()

        def call(destination, path, method, *arguments):
            result = subprocess.run(["gdbus", "call", "--address", address, "--dest", destination,
                                     "--object-path", path, "--method", method, *arguments],
                                    env=env, capture_output=True, text=True)
            return result.stdout if result.returncode == 0 else ""
        names = re.findall(r"'(:[0-9.]+)'", call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus.ListNames"))
        for name in names:
            pid = call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                       "org.freedesktop.DBus.GetConnectionUnixProcessID", name)
            if re.search(r"\b%d\b" % self.program.pid, pid):
                answer = call(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application.GetLocale", "0")
                found = re.search(r"'([^']*)'", answer)
                return found.group(1) if found else None
        return None

    def close(self):
        self.stop()
        self.stop_portal()
        if self._x is not None:
            self._x.close()
            self._x = None
        if self._stderr is not None:
            self._stderr.close()
            self._stderr = None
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
