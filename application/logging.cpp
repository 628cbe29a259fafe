#include "logging.h"

Q_LOGGING_CATEGORY(lcStartup, "zelvano.startup")
Q_LOGGING_CATEGORY(lcLinks, "zelvano.links")
Q_LOGGING_CATEGORY(lcTheme, "zelvano.theme")
Q_LOGGING_CATEGORY(lcFonts, "zelvano.fonts")
