// Loading the application library: the checks that turn a missing, unreadable or cut-short library into one clear
// error, and the call of its entry.
#include "engine.h"
#include "tavrin/printable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>

#if defined(Q_OS_LINUX)
#include <link.h>
#endif

using namespace Qt::StringLiterals;

namespace tavrin {

namespace {

#if defined(Q_OS_LINUX)
// Why the dynamic loader must not be handed this library, or an empty string. The loader maps a library's segments
// without checking that the file holds them all, so a library cut short (an interrupted copy, a full disk) would end
// the process with SIGBUS instead of failing to load. Files that are not this machine's ELF are left to the loader,
// which says what is wrong with them.
QString cutShort(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ElfW(Ehdr) header{};
    constexpr unsigned char nativeClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char nativeOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != nativeClass ||
        header.e_ident[EI_DATA] != nativeOrder || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == PN_XNUM)
        return {};
    const quint64 size = quint64(file.size());
    auto end = [](quint64 offset, quint64 length) {
        return length > std::numeric_limits<quint64>::max() - offset ? std::numeric_limits<quint64>::max()
                                                                     : offset + length;
    };
    quint64 needed = end(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr)));
    if (needed <= size && file.seek(qint64(header.e_phoff))) {
        for (int i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment{};
            if (file.read(reinterpret_cast<char *>(&segment), sizeof segment) != sizeof segment)
                break;
            if (segment.p_type == PT_LOAD)
                needed = std::max(needed, end(segment.p_offset, segment.p_filesz));
        }
    }
    if (needed <= size)
        return {};
    return u"is cut short (%1 of at least %2 bytes)"_s.arg(size).arg(needed);
}
#endif

} // namespace

bool ViewController::loadApplication()
{
    const QString path = m_engine->appLibraryPath();
    // QLibrary goes on to try other names ("libapp.so") when a file does not load and reports the last of them, so
    // what it cannot say right is said first.
    const QFileInfo file(path);
    // A pipe or a device would stall the reading below for good.
    if (const char *problem = !file.exists()       ? "is missing"
                              : !file.isFile()     ? "is not a regular file"
                              : !file.isReadable() ? "cannot be read"
                                                   : nullptr) {
        qCCritical(lcEngine).noquote() << "The application library" << printable(QDir::toNativeSeparators(path))
                                       << problem;
        return false;
    }
#if defined(Q_OS_LINUX)
    if (const QString problem = cutShort(path); !problem.isEmpty()) {
        qCCritical(lcEngine).noquote() << "The application library" << printable(path) << problem;
        return false;
    }
#endif
    m_library.setFileName(path);
    if (!m_library.load()) {
        qCCritical(lcEngine).noquote() << "Cannot load the application library:" << printable(m_library.errorString());
        return false;
    }
    m_entry = reinterpret_cast<Entry>(m_library.resolve(m_engine->entryPoint().toUtf8().constData()));
    if (!m_entry) {
        qCCritical(lcEngine).noquote() << "The application library has no entry" << printable(m_engine->entryPoint());
        return false;
    }
    return true;
}

void ViewController::runEntry()
{
    m_entryHasRun = true;
    const int result = m_entry();
    if (result != 0) {
        qCCritical(lcEngine) << "The application entry failed with" << result;
        if (!m_engine->capture().enabled)
            QCoreApplication::exit(result);
    }
}

} // namespace tavrin
