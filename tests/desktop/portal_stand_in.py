"""A stand-in for the desktop portal's settings (org.freedesktop.portal.Settings) on the session bus it is given:
it answers Read and ReadAll for the appearance's colour scheme and announces a change with SettingChanged when told
to on standard input, as xdg-desktop-portal does when the desktop's setting changes.

Standard input, one command a line:
    color-scheme N   set the colour scheme (0 no preference, 1 dark, 2 light) and emit SettingChanged
Standard output: "ready" once the portal's name is owned, then "done N" after each command, so the caller knows
the signal has left.

Started by desktop_session.py; run by Debian's python3 (python3-dbus, python3-gi).
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PORTAL_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"
COLOR_SCHEME = "color-scheme"


class Settings(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, PORTAL_PATH)
        self.scheme = scheme

    def _value(self):
        return dbus.UInt32(self.scheme)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        if namespace != APPEARANCE or key != COLOR_SCHEME:
            raise dbus.exceptions.DBusException("Requested setting not found",
                                                name="org.freedesktop.portal.Error.NotFound")
        # The portal's first version wraps the value in a second variant.
        return dbus.UInt32(self.scheme, variant_level=2)

    @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}")
    def ReadAll(self, namespaces):
        if namespaces and APPEARANCE not in namespaces:
            return dbus.Dictionary({}, signature="sa{sv}")
        return dbus.Dictionary({APPEARANCE: dbus.Dictionary({COLOR_SCHEME: self._value()}, signature="sv")},
                               signature="sa{sv}")

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    def change(self, scheme):
        self.scheme = scheme
        self.SettingChanged(APPEARANCE, COLOR_SCHEME, self._value())


def main():
    scheme = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, scheme)
    name = dbus.service.BusName(PORTAL_NAME, bus, do_not_queue=True)
    loop = GLib.MainLoop()

    def command(channel, condition):
        line = channel.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        if len(words) == 2 and words[0] == COLOR_SCHEME:
            settings.change(int(words[1]))
            # Flushed before the answer, so the signal is on the bus when the caller reads it.
            bus.flush()
            print("done", words[1], flush=True)
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, command)
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
