#include "assets.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
QString g_root;
}

void Assets::setRoot(const QString &folder)
{
    g_root = QDir::cleanPath(folder);
}

QString Assets::root()
{
    return g_root;
}

QString Assets::filePath(const QString &assetPath)
{
    const QString clean = QDir::cleanPath(assetPath);
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean == u".."_s || clean.startsWith(u"../"_s))
        return {};
    return g_root + u'/' + clean;
}

QUrl Assets::url(const QString &assetPath)
{
    const QString file = filePath(assetPath);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}
