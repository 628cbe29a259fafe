/*
 * Maps asset paths to files below one root folder, and derives image sizes and description texts
 * from them. filePathIn() is the gate: url() and naturalSize() reach files through it, and an
 * empty result means the path was refused. sizeWithin() builds on naturalSize(), which keeps each
 * answer, failures included, in m_naturalSizes. The description functions work on the path's text
 * alone and open no file.
 */
#include "assets.h"

#include "logging.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <tavrin/printable.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

/// The number a file of a series ends in ("…_007.jpg": "7"), without its leading zeros; empty when the name does
/// not end in "_", digits, "." and a lower-case suffix. Read by hand: a regular expression would load and compile
/// the expression engine for one pattern, about half a megabyte resident for as long as the app runs.
QString seriesNumber(QStringView assetPath)
{
    const qsizetype dot = assetPath.lastIndexOf(u'.');
    if (dot < 0 || dot + 1 == assetPath.size())
        return {};
    const QStringView suffix = assetPath.sliced(dot + 1);
    if (!std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c >= u'a' && c <= u'z'; }))
        return {};
    qsizetype first = dot;
    while (first > 0 && assetPath[first - 1] >= u'0' && assetPath[first - 1] <= u'9')
        --first;
    // No digits before the dot, nothing in front of them, or no underscore there: "logo.png",
    // "12.jpg" and "photo-01.jpg" all end here.
    if (first == dot || first == 0 || assetPath[first - 1] != u'_')
        return {};
    // Stops at the last digit, so "_000.jpg" gives "0" rather than an empty text.
    while (first + 1 < dot && assetPath[first] == u'0')
        ++first;
    return assetPath.sliced(first, dot - first).toString();
}

} // namespace

Assets::Assets(const QString &root, QObject *parent)
    : QObject(parent)
    , m_root(QDir::cleanPath(root))
{}

QString Assets::filePathIn(const QString &root, const QString &assetPath)
{
    const QString clean = QDir::cleanPath(assetPath);
    // cleanPath() has folded inner "..", so a relative path that leaves the folder now starts with
    // it: "assets/../../x" becomes "../x" and is refused, while "assets/a/../b" becomes "assets/b"
    // and passes.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean == u".."_s || clean.startsWith(u"../"_s))
        return {};
    return root + u'/' + clean;
}

QUrl Assets::url(const QString &assetPath) const
{
    const QString file = filePath(assetPath);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

QSize Assets::naturalSize(const QString &assetPath)
{
    auto found = m_naturalSizes.constFind(assetPath);
    if (found == m_naturalSizes.cend()) {
        const QString file = filePath(assetPath);
        QSize size;
        if (!file.isEmpty()) {
            QImageReader reader(file);
            size = reader.size();
            // The image is left out of the layout; said once, as the answer is remembered.
            if (!size.isValid())
                qCWarning(lcAssets).noquote()
                    << "Cannot read the image" << tavrin::printable(file) << "-" << readProblem(reader);
        }
        // A refused path or a failed read is stored as an invalid size too, so it is not tried
        // again, even if the file appears later.
        found = m_naturalSizes.insert(assetPath, size);
    }
    return *found;
}

QString Assets::readProblem(const QImageReader &reader)
{
    if (reader.error() != QImageReader::FileNotFoundError || reader.fileName().isEmpty())
        return reader.errorString();
#if defined(Q_OS_UNIX)
    // The reader says "File not found" for any file it cannot open.
    const QByteArray name = QFile::encodeName(reader.fileName());
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ELOOP)
            return u"it is a loop of symbolic links"_s;
        // stat() follows links and lstat() does not, so a name only lstat() finds is a link whose
        // target is missing.
        if (error == ENOENT && ::lstat(name.constData(), &link) == 0)
            return u"it is a symbolic link to a file that does not exist"_s;
        if (error == EACCES)
            return u"its folder cannot be reached"_s;
        return error == ENOENT ? u"it does not exist"_s : qt_error_string(error);
    }
    if (S_ISDIR(info.st_mode))
        return u"it is a folder"_s;
    if (!S_ISREG(info.st_mode))
        return u"it is not a regular file"_s;
    // O_NONBLOCK keeps open() from waiting for a writer, should a pipe have taken the file's place
    // since stat().
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? u"it may not be read"_s : qt_error_string(errno);
    ::close(fd);
#endif
    return reader.errorString();
}

QSizeF Assets::sizeWithin(const QString &assetPath, double maxWidth)
{
    const QSizeF natural = naturalSize(assetPath);
    // The negated test also turns away NaN, which a plain `maxWidth <= 0` would let through.
    if (natural.isEmpty() || !(maxWidth > 0))
        return {};
    // A 1600 x 900 image in a column of 800 gets factor 0.5 and becomes 800 x 450; in one of 2000
    // the factor stays 1.
    return natural * std::min(1.0, maxWidth / natural.width());
}

QString Assets::descriptionKey(const QString &assetPath)
{
    static const QList<std::pair<QString, QString>> keys{
        {u"assets/images/homeheader.jpg"_s, u"photoHomeHeader"_s},
        {u"assets/images/speciale-mensen-01.jpg"_s, u"photoPeopleAtTable"_s},
        {u"assets/images/speciale-mensen-vertikaal-02.jpg"_s, u"photoPersonInGreenhouse"_s},
        {u"assets/images/speciale-mensen-vertikaal-03.jpg"_s, u"photoPersonInShop"_s},
        {u"assets/images/zelvano-elsward-winkel-01.jpg"_s, u"photoShopInside"_s},
        {u"assets/images/zelvano-elsward-winkel-04.jpg"_s, u"photoShopOutside"_s},
        {u"assets/images/zelvano-werken-en-leren.jpg"_s, u"photoWorkLearn"_s},
        {u"assets/images/company-header.jpg"_s, u"photoCompany"_s},
        {u"assets/images/flowers/Zelvano_Boeket_"_s, u"photoBouquet"_s},
        {u"assets/images/splash/powered_by.png"_s, u"poweredBy"_s},
    };
    // Prefix match, first entry wins: the bouquet entry ends before the number and so covers its
    // whole series.
    for (const auto &[prefix, key] : keys) {
        if (assetPath.startsWith(prefix))
            return key;
    }
    return {};
}

QString Assets::description(const QString &assetPath, const QString &translated)
{
    // arg() warns when its text has no place marker, so a text without "%1" is returned as it is.
    if (!translated.contains(u"%1"_s))
        return translated;
    return translated.arg(seriesNumber(assetPath));
}
