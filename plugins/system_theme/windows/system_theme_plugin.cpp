#include "system_theme_plugin.h"

#include "app_mode.h"
#include "plugin_channel.h"
#include "plugin_support.h"

#include <cstdint>
#include <dwmapi.h>

namespace {

using zelvano::json::FlatObject;
using zelvano::json::ObjectWriter;
using zelvano::plugins::Reply;

// The system's colours: the accent colour is the one the desktop window manager tints window frames with.
class SystemTheme {
public:
    explicit SystemTheme(TavrinPluginRegistrarRef) {}

    void Handle(std::string_view method, const FlatObject &, Reply &reply)
    {
        if (method == plugin_channel::system_theme::colorScheme) {
            // The app mode as the registry holds it; without a value Windows shows apps light.
            reply.Success(ObjectWriter().Add("dark", zelvano::windows::AppsUseDarkTitleBar().value_or(false)).Finish());
            return;
        }
        if (method == plugin_channel::system_theme::colorSchemeChange) {
            // The host follows the setting for its title bar; the app keeps the scheme it was started with.
            reply.Failure("changes of the colour scheme are not reported on Windows");
            return;
        }
        if (method != "accentColor") {
            reply.Failure("unknown method");
            return;
        }
        DWORD colorization = 0;
        BOOL opaqueBlend = FALSE;
        if (FAILED(DwmGetColorizationColor(&colorization, &opaqueBlend))) {
            reply.Failure("the desktop window manager gives no colourisation colour");
            return;
        }
        // The colourisation colour is 0xAARRGGBB with the alpha of the frame's glass blend; the accent is the
        // colour itself, so it is answered opaque.
        const std::uint32_t accent = 0xFF000000u | (colorization & 0x00FFFFFFu);
        reply.Success(ObjectWriter().Add("color", accent).Finish());
    }
};

} // namespace

extern "C" void SystemThemePluginRegister(TavrinPluginRegistrarRef registrar)
{
    zelvano::plugins::Registration<SystemTheme>::Register(registrar);
}
