// Windows only: what the engine core provides to the Windows parts in this folder.
#pragma once

#include <tavrin/tavrin_engine.h>

namespace tavrin::windows {

class ViewContainer;

// The container of a view controller's view, made on first use; null when it cannot be made. One per view
// controller: the engine core returns its NativeWindow() from TavrinViewGetNativeWindow and the container's
// top-level window from TavrinRegistrarGetTopLevelWindow.
ViewContainer *ViewContainerOf(TavrinViewControllerRef controller);

} // namespace tavrin::windows
