#include "services/font_provider.h"

#include "assets.h"
#include "logging.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QJSEngine>
#include <QPromise>
#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// What a worker thread found wrong with one font file: empty when the whole file is there.
struct FileRead {
    QString error;
};

[[nodiscard]] QStringList fontFiles(QLatin1String folder, std::initializer_list<QLatin1String> names)
{
    QStringList files;
    for (const QLatin1String name : names)
        files.append(u"assets/fonts/"_s + folder + u'/' + name);
    return files;
}

/// Why a TrueType or OpenType file is cut short, or an empty string. Qt registers such a file when its table
/// directory is intact and then draws blanks where the missing tables held glyphs; refusing it lets the text fall
/// back to another face. What is no font at all is left for Qt to refuse.
[[nodiscard]] QString cutShort(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const auto size = quint64(data.size());
    constexpr quint64 directoryStart = 12;
    constexpr quint64 recordSize = 16;
    if (size < directoryStart)
        return {};
    const quint32 version = qFromBigEndian<quint32>(bytes);
    if (version != 0x00010000 && version != 0x4f54544f /* OTTO */ && version != 0x74727565 /* true */)
        return {};
    const quint16 tables = qFromBigEndian<quint16>(bytes + 4);
    // The table directory, then every table it lists, must lie inside the file.
    quint64 needed = directoryStart + tables * recordSize;
    for (quint16 i = 0; i < tables && needed <= size; ++i) {
        const uchar *record = bytes + directoryStart + i * recordSize;
        needed = std::max(needed, quint64(qFromBigEndian<quint32>(record + 8)) + qFromBigEndian<quint32>(record + 12));
    }
    if (needed <= size)
        return {};
    return u"the file is cut short (%1 of at least %2 bytes)"_s.arg(size).arg(needed);
}

} // namespace

const QList<FontFamilyFiles> &bundledFontFamilies()
{
    static const QList<FontFamilyFiles> families{
        {u"Work Sans"_s, fontFiles("WorkSans"_L1, {"WorkSans-Regular.ttf"_L1, "WorkSans-Medium.ttf"_L1,
                                                   "WorkSans-SemiBold.ttf"_L1, "WorkSans-Bold.ttf"_L1,
                                                   "WorkSans-Italic.ttf"_L1, "WorkSans-SemiBoldItalic.ttf"_L1})},
        {u"Oswald"_s, fontFiles("Oswald"_L1, {"Oswald-Regular.ttf"_L1, "Oswald-Medium.ttf"_L1, "Oswald-SemiBold.ttf"_L1,
                                              "Oswald-Bold.ttf"_L1})},
        {u"Montserrat"_s, fontFiles("Montserrat"_L1, {"Montserrat-Regular.ttf"_L1, "Montserrat-Medium.ttf"_L1,
                                                      "Montserrat-SemiBold.ttf"_L1, "Montserrat-Bold.ttf"_L1,
                                                      "Montserrat-Italic.ttf"_L1, "Montserrat-SemiBoldItalic.ttf"_L1})},
        {u"Ubuntu"_s, fontFiles("Ubuntu"_L1, {"Ubuntu-Regular.ttf"_L1, "Ubuntu-Medium.ttf"_L1, "Ubuntu-Bold.ttf"_L1,
                                              "Ubuntu-Italic.ttf"_L1, "Ubuntu-BoldItalic.ttf"_L1})},
        {u"Comfortaa"_s, fontFiles("Comfortaa"_L1, {"Comfortaa-Regular.ttf"_L1, "Comfortaa-Medium.ttf"_L1,
                                                    "Comfortaa-SemiBold.ttf"_L1, "Comfortaa-Bold.ttf"_L1})},
        {u"Lato"_s, fontFiles("Lato"_L1, {"Lato-Regular.ttf"_L1, "Lato-Medium.ttf"_L1, "Lato-SemiBold.ttf"_L1,
                                          "Lato-Bold.ttf"_L1})},
        {u"Roboto"_s, fontFiles("Roboto"_L1, {"Roboto-Regular.ttf"_L1, "Roboto-Medium.ttf"_L1, "Roboto-Bold.ttf"_L1})},
        {u"Noto Sans"_s, fontFiles("NotoSans"_L1, {"NotoSans-Regular.ttf"_L1, "NotoSans-Medium.ttf"_L1,
                                                   "NotoSans-SemiBold.ttf"_L1, "NotoSans-Bold.ttf"_L1})},
        {u"Noto Serif"_s, fontFiles("NotoSerif"_L1, {"NotoSerif-Regular.ttf"_L1, "NotoSerif-Medium.ttf"_L1,
                                                     "NotoSerif-SemiBold.ttf"_L1, "NotoSerif-Bold.ttf"_L1})},
        {u"Material Icons"_s, fontFiles("MaterialIcons"_L1, {"MaterialIcons-Regular.ttf"_L1})},
        {u"Material Icons Outlined"_s, fontFiles("MaterialIcons"_L1, {"MaterialIconsOutlined-Regular.otf"_L1})},
        {u"Font Awesome 6 Brands"_s, fontFiles("FontAwesome"_L1, {"fa-brands-400.ttf"_L1})},
    };
    return families;
}

FontLoad::FontLoad(QObject *parent)
    : QObject(parent)
{
    // QML must never collect a result: the provider hands the same one to every caller.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

void FontLoad::finish(bool failed, bool notify)
{
    if (m_isFinished)
        return;
    m_isFinished = true;
    m_hasFailed = failed;
    if (notify)
        emit finished();
}

void FontLoad::follow(const QList<FontLoad *> &loads)
{
    m_remaining = int(loads.size());
    for (FontLoad *load : loads) {
        connect(load, &FontLoad::finished, this, [this, load] {
            if (load->hasFailed())
                finish(true);
            else if (--m_remaining == 0)
                finish(false);
        });
    }
}

FontProvider::FontProvider(QList<FontFamilyFiles> families, QString assetsRoot, QObject *parent)
    : QObject(parent)
    , m_families(std::move(families))
    , m_assetsRoot(std::move(assetsRoot))
{
    m_idle = newResult();
    m_idle->finish(false, false);
}

FontLoad *FontProvider::load(const QString &family)
{
    if (const auto known = m_loads.constFind(family); known != m_loads.cend())
        return known->result;

    const auto entry = std::find_if(m_families.cbegin(), m_families.cend(),
                                    [&family](const FontFamilyFiles &candidate) { return candidate.family == family; });
    FontLoad *const result = newResult();
    const QStringList files = entry == m_families.cend() ? QStringList() : entry->files;
    m_loads.insert(family, FamilyLoad{result, int(files.size())});
    m_pending = nullptr;
    ++m_underWay;

    if (files.isEmpty()) {
        const bool isKnown = entry != m_families.cend();
        if (!isKnown)
            qCWarning(lcFonts).noquote() << "Unknown font family" << family;
        // Finished on the next turn of the loop, so that the caller can connect to `finished` first.
        QMetaObject::invokeMethod(
            this, [this, family, isKnown] { finishFamily(family, !isKnown); }, Qt::QueuedConnection);
    } else {
        for (const QString &file : files)
            readFile(family, file);
    }

    if (m_underWay == 1)
        emit loadingChanged();
    return result;
}

FontLoad *FontProvider::pendingLoads()
{
    if (m_underWay == 0)
        return m_idle;
    if (m_pending == nullptr) {
        QList<FontLoad *> underWay;
        for (const FamilyLoad &load : std::as_const(m_loads)) {
            if (!load.result->isFinished())
                underWay.append(load.result);
        }
        m_pending = newResult();
        m_pending->follow(underWay);
    }
    return m_pending;
}

void FontProvider::readFile(const QString &family, const QString &assetPath)
{
    const QString filePath = Assets::filePathIn(m_assetsRoot, assetPath);
    auto promise = std::make_shared<QPromise<FileRead>>();
    auto *watcher = new QFutureWatcher<FileRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, family, assetPath, filePath] {
        watcher->deleteLater();
        const FileRead read = watcher->future().resultCount() > 0 ? watcher->result() : FileRead{};
        registerFile(family, filePath.isEmpty() ? assetPath : filePath, read.error);
    });
    watcher->setFuture(promise->future());

    // Reading 100 KB to 700 KB per file from a slow disk must not hold up the first frames. The bytes are only
    // checked here: the file is registered by its path, so that the font engine maps it and only the pages of the
    // glyphs shown become resident, where registered bytes stayed on the heap whole for as long as the app ran.
    QThreadPool::globalInstance()->start([promise, filePath] {
        promise->start();
        FileRead read;
        if (filePath.isEmpty()) {
            read.error = u"the path leaves the asset folder"_s;
        } else {
            QFile file(filePath);
            QByteArray data;
            if (file.open(QIODevice::ReadOnly))
                data = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                read.error = file.errorString();
                // The Debian package links fonts to the system's font packages: say which file is missing.
                if (const QString target = QFileInfo(filePath).symLinkTarget(); !target.isEmpty())
                    read.error += u" (a link to "_s + target + u')';
            } else {
                read.error = cutShort(data);
            }
        }
        promise->addResult(std::move(read));
        promise->finish();
    });
}

void FontProvider::registerFile(const QString &family, const QString &filePath, const QString &error)
{
    const auto it = m_loads.find(family);
    if (it == m_loads.end())
        return;
    const int filesLeft = --it->filesLeft;

    bool fileFailed = true;
    if (!error.isEmpty()) {
        qCWarning(lcFonts).noquote() << "Cannot read the font file" << filePath << "-" << error;
    } else if (const int id = QFontDatabase::addApplicationFont(filePath); id < 0) {
        qCWarning(lcFonts).noquote() << "Cannot load the font file" << filePath << "- not a font Qt can read";
    } else if (const QStringList families = QFontDatabase::applicationFontFamilies(id); !families.contains(family)) {
        qCWarning(lcFonts).noquote() << "The font file" << filePath << "holds" << families.join(u", "_s) << "instead of"
                                     << family;
    } else {
        fileFailed = false;
    }

    if (fileFailed)
        finishFamily(family, true);
    else if (filesLeft == 0)
        finishFamily(family, false);
}

void FontProvider::finishFamily(const QString &family, bool failed)
{
    FontLoad *const result = m_loads.value(family).result;
    if (result == nullptr || result->isFinished())
        return;
    m_pending = nullptr;
    --m_underWay;
    // Counted first, so that whoever hears `finished` already sees the provider's new state.
    result->finish(failed);
    if (m_underWay == 0)
        emit loadingChanged();
}

FontLoad *FontProvider::newResult()
{
    return new FontLoad(this);
}
