// Windows only: what the engine core provides to the Windows parts in this folder.
#pragma once

#include <tavrin/tavrin_engine.h>

namespace tavrin::windows {

class ViewContainer;

// The container of a view controller's view, or null before it exists. Implemented by the engine core, which
// creates one ViewContainer per view controller on Windows and returns its NativeWindow() from
// TavrinViewGetNativeWindow.
ViewContainer *ViewContainerOf(TavrinViewControllerRef controller);

} // namespace tavrin::windows
