// The macOS window utilities away from macOS: configurations are checked and recorded, not applied.
#include "macos_window_utils.h"
#include "platform_plugins.h"

void MacosWindowUtilsPluginRegister(TavrinPluginRegistrarRef registrar)
{
    macos_window_utils::installService(registrar, std::make_unique<macos_window_utils::RecordingBackend>());
}
