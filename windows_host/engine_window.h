// The host window that holds the engine's view.
#pragma once

#include "engine_project.h"
#include "win32_window.h"

#include <memory>
#include <tavrin/tavrin_engine.h>
#include <type_traits>

namespace zelvano::host {

// A Win32Window whose content is the engine's view. It owns the engine's view controller (which owns the
// engine and the view), registers the platform plugins, offers every message to the engine first, and stays
// hidden until the engine has drawn a frame.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const EngineProject &project);
    ~EngineWindow() override;
    EngineWindow(const EngineWindow &) = delete;
    EngineWindow &operator=(const EngineWindow &) = delete;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    struct ViewControllerRelease {
        void operator()(TavrinViewControllerRef controller) const { TavrinViewControllerDestroy(controller); }
    };
    using ViewController = std::unique_ptr<std::remove_pointer_t<TavrinViewControllerRef>, ViewControllerRelease>;

    static void OnNextFrame(void *window);

    EngineProject m_project;
    ViewController m_viewController;
};

} // namespace zelvano::host
