#include "engine_window.h"

#include <desktop_window_sizing_plugin.h>
#include <plugin_channel.h>
#include <screen_info_plugin.h>
#include <system_theme_plugin.h>
#include <url_launcher_plugin.h>
#include <utility>
#include <window_effects_plugin.h>
#include <window_manager_plugin.h>

namespace zelvano::host {
namespace {

// Posted to the window by the next-frame callback; the window is shown when it arrives.
constexpr UINT revealMessage = WM_APP;

struct PlatformPlugin {
    const char *name;
    void (*registerWith)(TavrinPluginRegistrarRef registrar);
};

// In the order the plugins are registered.
constexpr PlatformPlugin platformPlugins[] = {
    {plugin_channel::desktop_window_sizing::name, DesktopWindowSizingPluginRegister},
    {plugin_channel::window_effects::name, WindowEffectsPluginRegister},
    {plugin_channel::screen_info::name, ScreenInfoPluginRegister},
    {plugin_channel::system_theme::name, SystemThemePluginRegister},
    {plugin_channel::url_launcher::name, UrlLauncherPluginRegister},
    {plugin_channel::window_manager::name, WindowManagerPluginRegister},
};

void RegisterPlatformPlugins(TavrinEngineRef engine)
{
    for (const PlatformPlugin &plugin : platformPlugins) {
        plugin.registerWith(TavrinEngineGetRegistrarForPlugin(engine, plugin.name));
    }
}

} // namespace

EngineWindow::EngineWindow(const EngineProject &project)
    : m_project(project)
{}

EngineWindow::~EngineWindow()
{
    m_viewController.reset();
}

bool EngineWindow::AfterCreate()
{
    if (!Win32Window::AfterCreate()) {
        return false;
    }
    const RECT client = ClientRect();
    const EngineProject::Description description(m_project);
    TavrinEngineRef engine = TavrinEngineCreate(description.Get());
    // The view controller takes the engine over, also when it fails (it destroys the engine then).
    m_viewController.reset(
        engine ? TavrinViewControllerCreate(client.right - client.left, client.bottom - client.top, engine) : nullptr);
    if (!m_viewController) {
        return false;
    }
    engine = TavrinViewControllerGetEngine(m_viewController.get());
    TavrinViewRef view = TavrinViewControllerGetView(m_viewController.get());
    if (!engine || !view) {
        return false;
    }
    RegisterPlatformPlugins(engine);
    AttachContent(TavrinViewGetNativeWindow(view));
    TavrinEngineSetNextFrameCallback(engine, &EngineWindow::OnNextFrame, NativeWindow());
    TavrinViewControllerForceRedraw(m_viewController.get());
    return true;
}

void EngineWindow::BeforeDestroy()
{
    // Taken out first: the engine may send the window messages while it stops, and those must not reach it.
    if (ViewController controller = std::move(m_viewController)) {
        controller.reset();
    }
    Win32Window::BeforeDestroy();
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (m_viewController) {
        LRESULT result = 0;
        if (TavrinViewControllerHandleTopLevelWindowProc(m_viewController.get(), window, message, wparam, lparam,
                                                         &result)) {
            return result;
        }
    }
    switch (message) {
    case WM_FONTCHANGE:
        if (m_viewController) {
            TavrinEngineReloadSystemFonts(TavrinViewControllerGetEngine(m_viewController.get()));
        }
        break;
    case revealMessage:
        Reveal();
        return 0;
    default:
        break;
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

// The engine may report the frame from its render thread, where ShowWindow would wait for this window's thread
// and could deadlock with it; a posted message shows the window on its own thread instead.
void EngineWindow::OnNextFrame(void *window)
{
    PostMessageW(static_cast<HWND>(window), revealMessage, 0, 0);
}

} // namespace zelvano::host
