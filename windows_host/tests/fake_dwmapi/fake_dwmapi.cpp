// dwmapi.dll for the Windows host tests. Wine's desktop window manager functions succeed without effect, so
// this library stands in for them beside the program: it logs what the host and the plugins ask for (see
// test_log.h) and answers a fixed colourisation colour.

#include "test_log.h"

#include <sstream>
#include <uxtheme.h>

using zelvano::testing::AppendTestLog;
using zelvano::testing::WindowClassOf;

namespace {

// What DwmGetColorizationColor answers: a blue with the alpha of a glass blend.
constexpr DWORD colorizationColor = 0x6B0078D7;

} // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    std::ostringstream line;
    line << "dwm-set-attribute window=" << WindowClassOf(window) << " attribute=" << attribute << " size=" << size;
    if (value && size == sizeof(DWORD)) {
        line << " value=" << *static_cast<const DWORD *>(value);
    }
    AppendTestLog(line.str());
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DwmExtendFrameIntoClientArea(HWND window, const MARGINS *margins)
{
    std::ostringstream line;
    line << "dwm-extend-frame window=" << WindowClassOf(window) << " margins=" << margins->cxLeftWidth << ','
         << margins->cxRightWidth << ',' << margins->cyTopHeight << ',' << margins->cyBottomHeight;
    AppendTestLog(line.str());
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI DwmGetColorizationColor(DWORD *color, BOOL *opaqueBlend)
{
    AppendTestLog("dwm-get-colorization-color");
    *color = colorizationColor;
    *opaqueBlend = FALSE;
    return S_OK;
}

} // extern "C"
