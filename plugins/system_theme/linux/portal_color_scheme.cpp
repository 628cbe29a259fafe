#include "portal_color_scheme.h"

#include "bus_probe.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <thread>
#include <utility>

// GIO's headers use `signals` as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTheme, "zelvano.plugins.system_theme", QtInfoMsg)

constexpr auto portalService = "org.freedesktop.portal.Desktop"_L1;
constexpr auto portalPath = "/org/freedesktop/portal/desktop"_L1;
constexpr auto portalSettings = "org.freedesktop.portal.Settings"_L1;
constexpr auto appearanceNamespace = "org.freedesktop.appearance"_L1;
constexpr auto colorSchemeKey = "color-scheme"_L1;

// How long the thread looking for the bus waits on a bus that says nothing before it gives up (libdbus waits as long
// for Hello); the app has gone on without it long before.
constexpr std::chrono::milliseconds busGiveUp{25000};

/// The portal's colour-scheme values.
enum class PortalScheme : uint { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

template<auto Free> struct GFree {
    template<typename T> void operator()(T *pointer) const { Free(pointer); }
};
using SchemaPtr = std::unique_ptr<GSettingsSchema, GFree<g_settings_schema_unref>>;
using SettingsPtr = std::unique_ptr<GSettings, GFree<g_object_unref>>;
using StringPtr = std::unique_ptr<gchar, GFree<g_free>>;

} // namespace

std::optional<bool> readGnomeColorScheme()
{
    // GSettings aborts the process on a schema or key it does not know, so both are looked up first.
    GSettingsSchemaSource *const source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return std::nullopt;
    const SchemaPtr schema{g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)};
    // The key arrived with GNOME 42; older desktops have the schema without it.
    if (!schema || !g_settings_schema_has_key(schema.get(), "color-scheme"))
        return std::nullopt;
    const SettingsPtr settings{g_settings_new_full(schema.get(), nullptr, nullptr)};
    const StringPtr value{g_settings_get_string(settings.get(), "color-scheme")};
    const QLatin1StringView scheme{value.get()};
    if (scheme == "prefer-dark"_L1)
        return true;
    if (scheme == "prefer-light"_L1)
        return false;
    return std::nullopt;
}

GnomeColorSchemeWatch::GnomeColorSchemeWatch(std::function<void()> changed)
    : m_changed(std::move(changed))
{
    GSettingsSchemaSource *const source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return;
    const SchemaPtr schema{g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)};
    if (!schema || !g_settings_schema_has_key(schema.get(), "color-scheme"))
        return;
    GSettings *const settings = g_settings_new_full(schema.get(), nullptr, nullptr);
    g_signal_connect(settings, "changed::color-scheme", G_CALLBACK(&GnomeColorSchemeWatch::onChanged), this);
    // GSettings reports changes only of a key read since the handler was connected.
    g_free(g_settings_get_string(settings, "color-scheme"));
    m_settings = settings;
}

GnomeColorSchemeWatch::~GnomeColorSchemeWatch()
{
    if (m_settings) {
        g_signal_handlers_disconnect_by_data(m_settings, this);
        g_object_unref(m_settings);
    }
}

void GnomeColorSchemeWatch::onChanged(void *settings, const char *, void *self)
{
    auto *watch = static_cast<GnomeColorSchemeWatch *>(self);
    // Read again, so that the next change is reported too.
    g_free(g_settings_get_string(static_cast<GSettings *>(settings), "color-scheme"));
    if (watch->m_changed)
        watch->m_changed();
}

PortalColorScheme::PortalColorScheme(FallbackReader fallback, QObject *parent)
    : QObject(parent)
    , m_fallback(std::move(fallback))
{}

PortalColorScheme::~PortalColorScheme()
{
    stop();
}

void PortalColorScheme::start(const QDBusConnection &bus, std::optional<std::chrono::milliseconds> deadline)
{
    stop();
    if (!bus.isConnected()) {
        // Sessions without a bus (CI, containers) are normal: nothing to warn about.
        qCDebug(lcTheme) << "No session bus; the colour scheme comes from the desktop settings";
        resolveFromFallback();
        return;
    }
    m_bus = bus;
    // Subscribed before reading, so that no change falls between the answer and the subscription. Qt D-Bus finds
    // the slot's parameter types by name, and Qt knows QDBusVariant by name only once something has registered
    // it: left to chance, that was whichever variant the bus's own thread happened to read first, and the
    // subscription failed without a word whenever the change signal was asked for before it.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus->connect(portalService, portalPath, portalSettings, u"SettingChanged"_s, this,
                        SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcTheme).noquote() << "Cannot follow the desktop portal's colour scheme:"
                                     << m_bus->lastError().message();

    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, u"Read"_s);
    read << QString(appearanceNamespace) << QString(colorSchemeKey);
    // The portal may be started by this very call, which can take a while: the answer arrives on the event loop.
    m_pendingRead = new QDBusPendingCallWatcher(m_bus->asyncCall(read), this);
    connect(m_pendingRead, &QDBusPendingCallWatcher::finished, this, &PortalColorScheme::onPortalReply);
    if (!deadline)
        return;
    QTimer::singleShot(*deadline, this, [this, read = QPointer(m_pendingRead)] {
        if (m_isResolved || !read || read != m_pendingRead)
            return;
        // An answer that came while the event loop was busy (loading the QML, say) is still in time.
        if (read->isFinished()) {
            onPortalReply(read);
            return;
        }
        qCDebug(lcTheme) << "The desktop portal has not answered yet; the desktop settings decide until it does";
        resolveFromFallback();
    });
}

void PortalColorScheme::startOnBus(const std::string &address, std::optional<std::chrono::milliseconds> deadline)
{
    stop();
    auto search = std::make_shared<std::atomic_bool>(false);
    m_busSearch = search;
    if (deadline) {
        QTimer::singleShot(*deadline, this, [this, search] {
            if (m_busSearch != search || *search)
                return; // the bus's answer is on its way
            qCDebug(lcTheme) << "The session bus has not answered yet; the desktop settings decide until it does";
            resolveFromFallback();
        });
    }
    std::thread([self = QPointer(this), search, address, deadline] {
        std::optional<QDBusConnection> bus;
        QString name;
        if (probeBus(address, busGiveUp) == BusProbe::Answers) {
            // Named after this search, so that every start has a connection of its own.
            name = u"zelvano-brightness-%1"_s.arg(quintptr(search.get()), 0, 16);
            bus = QDBusConnection::connectToBus(QString::fromStdString(address), name);
        }
        *search = true;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, search, bus, name, deadline] {
                if (self && self->m_busSearch == search) {
                    self->m_busSearch.reset();
                    self->onBusFound(bus, name, deadline);
                } else if (!name.isEmpty()) {
                    QDBusConnection::disconnectFromBus(name);
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

void PortalColorScheme::onBusFound(const std::optional<QDBusConnection> &bus, const QString &name,
                                   std::optional<std::chrono::milliseconds> deadline)
{
    if (!bus || !bus->isConnected()) {
        if (!name.isEmpty())
            QDBusConnection::disconnectFromBus(name);
        qCDebug(lcTheme) << "No session bus; the colour scheme comes from the desktop settings";
        resolveFromFallback();
        return;
    }
    start(*bus, deadline);
    m_ownBusName = name;
}

void PortalColorScheme::stop()
{
    m_busSearch.reset();
    delete m_pendingRead;
    m_pendingRead = nullptr;
    if (m_bus) {
        m_bus->disconnect(portalService, portalPath, portalSettings, u"SettingChanged"_s, this,
                          SLOT(onSettingChanged(QString, QString, QDBusVariant)));
        m_bus.reset();
    }
    if (!m_ownBusName.isEmpty())
        QDBusConnection::disconnectFromBus(std::exchange(m_ownBusName, QString()));
}

void PortalColorScheme::onPortalReply(QDBusPendingCallWatcher *watcher)
{
    // Handled early by the deadline, then delivered: once is enough.
    if (watcher != m_pendingRead)
        return;
    watcher->deleteLater();
    m_pendingRead = nullptr;
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // No portal, or one without the appearance settings: both are ordinary, so this is no warning.
        qCDebug(lcTheme) << "The desktop portal gave no colour scheme:" << reply.error().name()
                         << reply.error().message();
        applyFallback();
    } else {
        applyColorScheme(reply.value().variant());
    }
    markResolved();
}

void PortalColorScheme::onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    applyColorScheme(value.variant());
    markResolved();
}

void PortalColorScheme::applyColorScheme(const QVariant &value)
{
    // Read() wraps the value in a second variant; its successor and the change signal do not. Accept either.
    QVariant unwrapped = value;
    for (int depth = 0; depth < 4 && unwrapped.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        unwrapped = qvariant_cast<QDBusVariant>(unwrapped).variant();

    if (unwrapped.metaType() == QMetaType::fromType<uint>()) {
        switch (PortalScheme(unwrapped.toUInt())) {
        case PortalScheme::PreferDark:
            m_fallbackDecides = false;
            setDark(true);
            return;
        case PortalScheme::PreferLight:
            m_fallbackDecides = false;
            setDark(false);
            return;
        case PortalScheme::NoPreference:
            break;
        }
    }
    qCDebug(lcTheme) << "The desktop portal has no colour-scheme preference:" << unwrapped;
    applyFallback();
}

void PortalColorScheme::applyFallback()
{
    m_fallbackDecides = true;
    const std::optional<bool> dark = m_fallback ? m_fallback() : std::nullopt;
    setDark(dark.value_or(false));
}

void PortalColorScheme::fallbackChanged()
{
    // Before the first answer the fallback is read when it decides; after a portal's preference it does not count.
    if (m_isResolved && m_fallbackDecides)
        applyFallback();
}

void PortalColorScheme::resolveFromFallback()
{
    applyFallback();
    markResolved();
}

void PortalColorScheme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

void PortalColorScheme::markResolved()
{
    if (m_isResolved)
        return;
    m_isResolved = true;
    emit resolvedChanged();
}
