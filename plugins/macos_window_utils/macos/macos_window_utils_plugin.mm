// The macOS window utilities on macOS: applies window configurations to the NSWindow that holds the engine's view.
// Built with manual reference counting, as Qt's own Cocoa code is.
#include "macos_window_utils.h"
#include "platform_plugins.h"

#import <AppKit/AppKit.h>

using namespace Qt::StringLiterals;
using namespace macos_window_utils;

namespace {

NSWindowToolbarStyle toolbarStyleOf(ToolbarStyle style) API_AVAILABLE(macos(11.0))
{
    switch (style) {
    case ToolbarStyle::Expanded:
        return NSWindowToolbarStyleExpanded;
    case ToolbarStyle::Preference:
        return NSWindowToolbarStylePreference;
    case ToolbarStyle::Unified:
        return NSWindowToolbarStyleUnified;
    case ToolbarStyle::UnifiedCompact:
        return NSWindowToolbarStyleUnifiedCompact;
    case ToolbarStyle::None:
    case ToolbarStyle::Automatic:
        break;
    }
    return NSWindowToolbarStyleAutomatic;
}

class AppKitBackend final : public Backend {
public:
    explicit AppKitBackend(TavrinPluginRegistrarRef registrar)
        : m_registrar(registrar)
    {}

    ~AppKitBackend() override
    {
        stopFollowingFullScreen();
    }

    bool apply(const WindowConfiguration &configuration, QString *error) override
    {
        // The engine's native window on macOS is the view (an NSView); its window is the one to configure.
        NSView *view = reinterpret_cast<NSView *>(TavrinRegistrarGetTopLevelWindow(m_registrar));
        NSWindow *window = view.window;
        if (!window) {
            *error = u"the view has no window yet"_s;
            return false;
        }
        if (configuration.fullSizeContentView)
            window.styleMask |= NSWindowStyleMaskFullSizeContentView;
        else
            window.styleMask &= ~NSWindowStyleMaskFullSizeContentView;
        window.titlebarAppearsTransparent = configuration.titlebarTransparent;
        window.titleVisibility = configuration.titleHidden ? NSWindowTitleHidden : NSWindowTitleVisible;

        if (configuration.toolbarStyle == ToolbarStyle::None) {
            window.toolbar = nil;
        } else {
            if (!window.toolbar) {
                NSToolbar *toolbar = [[NSToolbar alloc] initWithIdentifier:@"ZelvanoWindowToolbar"];
                window.toolbar = toolbar;
                [toolbar release];
            }
            if (@available(macOS 11.0, *))
                window.toolbarStyle = toolbarStyleOf(configuration.toolbarStyle);
        }

        followFullScreen(window, configuration);
        return true;
    }

private:
    // Qt's own delegate stays the window's delegate; the full-screen changes are followed through the window's
    // notifications instead, and the presentation is set while the window is in full screen.
    void followFullScreen(NSWindow *window, const WindowConfiguration &configuration)
    {
        stopFollowingFullScreen();
        if (!configuration.windowDelegate ||
            configuration.fullScreenPresentation != FullScreenPresentation::AutoHideToolbarMenuBarDock)
            return;
        NSNotificationCenter *center = [NSNotificationCenter defaultCenter];
        m_fullScreenObserver = [[center
            addObserverForName:NSWindowDidEnterFullScreenNotification
                        object:window
                         queue:[NSOperationQueue mainQueue]
                    usingBlock:^(NSNotification *) {
                      NSApp.presentationOptions = NSApplicationPresentationFullScreen |
                                                  NSApplicationPresentationAutoHideToolbar |
                                                  NSApplicationPresentationAutoHideMenuBar |
                                                  NSApplicationPresentationAutoHideDock;
                    }] retain];
    }

    void stopFollowingFullScreen()
    {
        if (!m_fullScreenObserver)
            return;
        [[NSNotificationCenter defaultCenter] removeObserver:m_fullScreenObserver];
        [m_fullScreenObserver release];
        m_fullScreenObserver = nil;
    }

    TavrinPluginRegistrarRef m_registrar;
    id m_fullScreenObserver = nil;
};

} // namespace

void MacosWindowUtilsPluginRegister(TavrinPluginRegistrarRef registrar)
{
    installService(registrar, std::make_unique<AppKitBackend>(registrar));
}
