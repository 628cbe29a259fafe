/*
 * Turns the JSON arguments of a method call into a checked WindowConfiguration, passes it to a
 * Backend and remembers the last one the backend accepted. The free function handle is the C
 * callback: it converts the raw strings, lets Service::handle decide and sends the resulting Reply
 * back through the reply callback. The name tables serve both directions, so fromJson accepts the
 * same words that toJson writes. Which backend does the work is settled once, in installService.
 */
#include "macos_window_utils.h"

#include "plugin_channel.h"
#include "qt_plugin_support.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcMacWindowUtils, "zelvano.plugins.macos_window_utils", QtInfoMsg)

namespace macos_window_utils {

namespace {

// The wire names of the enum values. Class template deduction decays each literal to a const
// char16_t pointer, so names of different lengths share one pair type and fit the helpers below. A
// new enum value needs an entry here, or it cannot be parsed and is written as a null string.
constexpr std::array toolbarStyles{
    std::pair{ToolbarStyle::None, u"none"},         std::pair{ToolbarStyle::Automatic, u"automatic"},
    std::pair{ToolbarStyle::Expanded, u"expanded"}, std::pair{ToolbarStyle::Preference, u"preference"},
    std::pair{ToolbarStyle::Unified, u"unified"},   std::pair{ToolbarStyle::UnifiedCompact, u"unifiedCompact"},
};

constexpr std::array presentations{
    std::pair{FullScreenPresentation::Standard, u"standard"},
    std::pair{FullScreenPresentation::AutoHideToolbarMenuBarDock, u"autoHideToolbarMenuBarDock"},
};

template<typename Enum, std::size_t N>
QString nameOf(const std::array<std::pair<Enum, const char16_t *>, N> &names, Enum value)
{
    for (const auto &[entry, name] : names) {
        if (entry == value)
            return QString::fromUtf16(name);
    }
    return {};
}

template<typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, const char16_t *>, N> &names, const QString &name)
{
    // A linear search with an exact, case-sensitive match: "unified" is found, "Unified" is not.
    for (const auto &[entry, text] : names) {
        if (name == QStringView(text))
            return entry;
    }
    return std::nullopt;
}

template<typename Enum, std::size_t N> QString choices(const std::array<std::pair<Enum, const char16_t *>, N> &names)
{
    QStringList all;
    for (const auto &entry : names)
        all << QString::fromUtf16(entry.second);
    return all.join(u", "_s);
}

} // namespace

// Reads strictly: an unknown key or a value of the wrong kind refuses the whole object, and
// `error`, which must not be null, gets the reason. Keys left out keep the value of a
// default-constructed WindowConfiguration; nothing is carried over from a configuration applied
// earlier.
std::optional<WindowConfiguration> WindowConfiguration::fromJson(const QJsonObject &json, QString *error)
{
    WindowConfiguration configuration;
    // Each boolean key is paired with the address of its field in the local configuration, so one
    // loop checks and stores them all. A new flag needs a line here and one in toJson.
    const std::array flags{
        std::pair{u"fullSizeContentView"_s, &configuration.fullSizeContentView},
        std::pair{u"titlebarTransparent"_s, &configuration.titlebarTransparent},
        std::pair{u"titleHidden"_s, &configuration.titleHidden},
        std::pair{u"windowDelegate"_s, &configuration.windowDelegate},
    };
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString &key = it.key();
        const QJsonValue value = it.value();
        bool known = false;
        for (const auto &[name, field] : flags) {
            if (key != name)
                continue;
            known = true;
            if (!value.isBool()) {
                *error = key + u" must be true or false"_s;
                return std::nullopt;
            }
            *field = value.toBool();
        }
        // The key was a flag and is already stored; without this it would fall through to the
        // unknown setting error.
        if (known)
            continue;
        if (key == u"toolbarStyle"_s) {
            // toString gives a null string for a value that is not a string, and that matches no
            // table entry. Numbers, booleans and null thus end in the same message, which lists
            // the allowed names.
            const auto style = valueOf(toolbarStyles, value.toString());
            if (!value.isString() || !style) {
                *error = u"toolbarStyle must be one of "_s + choices(toolbarStyles);
                return std::nullopt;
            }
            configuration.toolbarStyle = *style;
        } else if (key == u"fullScreenPresentation"_s) {
            const auto presentation = valueOf(presentations, value.toString());
            if (!value.isString() || !presentation) {
                *error = u"fullScreenPresentation must be one of "_s + choices(presentations);
                return std::nullopt;
            }
            configuration.fullScreenPresentation = *presentation;
        } else {
            *error = u"unknown window setting "_s + key;
            return std::nullopt;
        }
    }
    return configuration;
}

// Writes all six settings, defaults included, under the keys that fromJson reads, so the result
// can be parsed back into an equal configuration as long as both enum values are in their tables.
QJsonObject WindowConfiguration::toJson() const
{
    return {{u"fullSizeContentView"_s, fullSizeContentView},
            {u"titlebarTransparent"_s, titlebarTransparent},
            {u"titleHidden"_s, titleHidden},
            {u"toolbarStyle"_s, nameOf(toolbarStyles, toolbarStyle)},
            {u"windowDelegate"_s, windowDelegate},
            {u"fullScreenPresentation"_s, nameOf(presentations, fullScreenPresentation)}};
}

// Accepts every configuration and leaves `error` untouched; the only trace is a debug line, which
// the category's QtInfoMsg threshold hides unless logging rules enable it.
bool RecordingBackend::apply(const WindowConfiguration &configuration, QString *)
{
    qCDebug(lcMacWindowUtils).noquote() << "window configuration:"
                                        << QJsonDocument(configuration.toJson()).toJson(QJsonDocument::Compact);
    return true;
}

Service::Service(std::unique_ptr<Backend> backend)
    : m_backend(std::move(backend))
{}

Service::Reply Service::handle(const QString &method, const QJsonObject &arguments)
{
    if (method == QLatin1String(plugin_channel::macos_window_utils::applyConfiguration)) {
        QString error;
        const std::optional<WindowConfiguration> configuration = WindowConfiguration::fromJson(arguments, &error);
        // The backend is reached only with a configuration that parsed. Parser and backend share
        // one error string, so whichever refuses supplies the reason.
        if (!configuration || !m_backend->apply(*configuration, &error))
            return {false, error};
        // Set only after the backend agreed, so a refused call leaves the previous configuration
        // as the one reported.
        m_applied = configuration;
        return {true, QJsonObject{}};
    }
    // Before the first successful applyConfiguration the answer is a JSON null, which tells
    // "nothing applied" apart from a configuration made of defaults.
    if (method == QLatin1String(plugin_channel::macos_window_utils::appliedConfiguration))
        return {true, m_applied ? QJsonValue(m_applied->toJson()) : QJsonValue(QJsonValue::Null)};
    return {false, QString(u"unknown method "_s + method)};
}

namespace {

void handle(void *pluginData, const char *method, const char *argumentsJson, TavrinReplyCallback reply, void *replyData)
{
    const Service::Reply answer =
        static_cast<Service *>(pluginData)->handle(QString::fromUtf8(method), plugin_support::arguments(argumentsJson));
    // A failed answer carries its reason as a string. An object goes through replyOk, and the one
    // other success value, null, is sent as literal text because replyOk takes only objects.
    if (!answer.success)
        plugin_support::replyError(reply, replyData, answer.result.toString());
    else if (answer.result.isObject())
        plugin_support::replyOk(reply, replyData, answer.result.toObject());
    else
        reply(replyData, true, "null");
}

} // namespace

void installService(TavrinPluginRegistrarRef registrar, std::unique_ptr<Backend> backend)
{
    // The registrar holds the Service as a plain pointer, so the deleter is passed along with it;
    // the Service in turn owns the backend and frees it.
    TavrinRegistrarSetMethodHandler(registrar, handle, new Service(std::move(backend)),
                                    [](void *service) { delete static_cast<Service *>(service); });
}

} // namespace macos_window_utils
