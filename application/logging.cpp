/*
 * Defines the logging categories; by default each lets info messages and above through and holds
 * back debug ones.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcStartup, "zelvano.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLinks, "zelvano.links", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTheme, "zelvano.theme", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFonts, "zelvano.fonts", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAssets, "zelvano.assets", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotices, "zelvano.notices", QtInfoMsg)
