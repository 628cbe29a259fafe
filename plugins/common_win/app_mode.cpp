/*
 * Reads the current user's registry setting for light apps and answers with its opposite.
 */
#include "app_mode.h"

#include <windows.h>

namespace zelvano::windows {

std::optional<bool> AppsUseDarkTitleBar()
{
    DWORD appsUseLightTheme = 0;
    DWORD size = sizeof appsUseLightTheme;
    // RRF_RT_REG_DWORD makes the call fail for a value of another type.
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &appsUseLightTheme, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return appsUseLightTheme == 0;
}

} // namespace zelvano::windows
