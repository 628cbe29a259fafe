#include "window_effects_plugin.h"

#include "app_mode.h"
#include "plugin_channel.h"
#include "plugin_support.h"

#include <cstdint>
#include <dwmapi.h>
#include <vector>

namespace {

using zelvano::json::FlatObject;
using zelvano::json::OptionalMembers;
using zelvano::plugins::Reply;

// DWM attributes newer than the SDK headers of the cross compiler.
constexpr DWORD immersiveDarkModeAttribute = 20;     // DWMWA_USE_IMMERSIVE_DARK_MODE, Windows 10 20H1 on
constexpr DWORD captionColorAttribute = 35;          // DWMWA_CAPTION_COLOR, Windows 11 on
constexpr DWORD systemBackdropAttribute = 38;        // DWMWA_SYSTEMBACKDROP_TYPE, Windows 11 22H2 on
constexpr COLORREF defaultCaptionColor = 0xFFFFFFFF; // DWMWA_COLOR_DEFAULT

// Values of DWMWA_SYSTEMBACKDROP_TYPE (DWM_SYSTEMBACKDROP_TYPE).
enum class Backdrop : DWORD { Automatic = 0, None = 1, Mica = 2, Acrylic = 3, Tabbed = 4 };

// How one of the application's effect numbers looks on Windows.
struct EffectStyle {
    Backdrop backdrop;
    bool extendFrame;  // the frame reaches into the whole client area, so the backdrop shows behind the view
    bool captionColor; // the title bar takes the request's colour
};

// The effect numbers are the facility's own (plugins/README.md): 0 none, 1 solid colour, 2 transparent,
// 3 acrylic, 4 mica, 5 tabbed.
constexpr EffectStyle effectStyles[] = {
    {Backdrop::Automatic, false, false}, {Backdrop::None, false, true}, {Backdrop::None, true, false},
    {Backdrop::Acrylic, true, false},    {Backdrop::Mica, true, false}, {Backdrop::Tabbed, true, false},
};

struct EffectRequest {
    EffectStyle style;
    std::uint32_t argb;
    bool dark;
};

// Applies window effects to the host's top-level window through the desktop window manager. Requests that
// come before `initialize` wait for it.
class WindowEffects {
public:
    explicit WindowEffects(TavrinPluginRegistrarRef registrar)
        : m_registrar(registrar)
    {}

    void Handle(std::string_view method, const FlatObject &arguments, Reply &reply)
    {
        if (method == plugin_channel::window_effects::initialize) {
            Initialize(reply);
        } else if (method == plugin_channel::window_effects::setEffect) {
            SetEffect(arguments, reply);
        } else {
            reply.Failure("unknown method");
        }
    }

private:
    struct HeldRequest {
        EffectRequest request;
        Reply reply;
    };

    void Initialize(Reply &reply)
    {
        m_initialized = true;
        std::vector<HeldRequest> held = std::move(m_held);
        m_held.clear();
        for (HeldRequest &entry : held) {
            Apply(entry.request, entry.reply);
        }
        reply.Success();
    }

    void SetEffect(const FlatObject &arguments, Reply &reply)
    {
        OptionalMembers members(arguments);
        const std::optional<std::int64_t> effect = members.Integer("effect");
        const std::optional<std::int64_t> color = members.Integer("color");
        const std::optional<bool> dark = members.Bool("dark");
        if (members.Error()) {
            reply.Failure(*members.Error());
            return;
        }
        constexpr auto effectCount = static_cast<std::int64_t>(std::size(effectStyles));
        if (!effect || *effect < 0 || *effect >= effectCount) {
            reply.Failure("effect must be a whole number from 0 to 5");
            return;
        }
        if (color.value_or(0) < 0 || color.value_or(0) > 0xFFFFFFFF) {
            reply.Failure("color must be a 32-bit ARGB number");
            return;
        }
        const EffectRequest request{effectStyles[*effect], static_cast<std::uint32_t>(color.value_or(0)),
                                    dark.value_or(false)};
        if (!m_initialized) {
            m_held.push_back(HeldRequest{request, std::move(reply)});
            return;
        }
        Apply(request, reply);
    }

    // Every DWM call may fail on an older Windows that lacks the attribute; the window then keeps its look
    // for that part, which is why the results are not examined.
    void Apply(const EffectRequest &request, Reply &reply) const
    {
        HWND window = TavrinRegistrarGetTopLevelWindow(m_registrar);
        if (!window) {
            reply.Failure("the top-level window is not available");
            return;
        }
        // The system's app mode decides the title bar, as the host set it; the request's flag only stands in
        // where the system has no setting.
        const BOOL dark = zelvano::windows::AppsUseDarkTitleBar().value_or(request.dark) ? TRUE : FALSE;
        DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &dark, sizeof dark);

        const int extent = request.style.extendFrame ? -1 : 0;
        const MARGINS margins{extent, extent, extent, extent};
        DwmExtendFrameIntoClientArea(window, &margins);

        const auto backdrop = static_cast<DWORD>(request.style.backdrop);
        DwmSetWindowAttribute(window, systemBackdropAttribute, &backdrop, sizeof backdrop);

        const COLORREF caption = request.style.captionColor
                                     ? RGB((request.argb >> 16) & 0xFF, (request.argb >> 8) & 0xFF, request.argb & 0xFF)
                                     : defaultCaptionColor;
        DwmSetWindowAttribute(window, captionColorAttribute, &caption, sizeof caption);
        reply.Success();
    }

    TavrinPluginRegistrarRef m_registrar;
    bool m_initialized = false;
    std::vector<HeldRequest> m_held;
};

} // namespace

extern "C" void WindowEffectsPluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<WindowEffects>::Register(registrar);
}
