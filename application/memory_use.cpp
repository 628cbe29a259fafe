// How the process gives memory back: set once when the library is loaded.
#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Decoded photographs are the app's large blocks (a few hundred KiB to a few MiB each), freed as screens and rows
// go. glibc raises its threshold for serving a block from its own mapping each time such a block is freed, so
// that from then on blocks of that size come from the heap and stay resident when freed; after every screen has
// been shown the process held 3.5 MiB (offscreen) to 10 MiB (OpenGL) more than it used. A fixed threshold, glibc's
// own starting value, keeps every large block in a mapping of its own, returned to the system when freed.
constexpr int largeBlockBytes = 128 * 1024;

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(returnLargeBlocksWhenFreed)
