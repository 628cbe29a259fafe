#include "constants/screen_size.h"

#include <QQmlEngine>

ScreenSize *ScreenSize::create(QQmlEngine *, QJSEngine *)
{
    return new ScreenSize;
}
