/*
 * Turns a picture into encoded bytes in memory first and only then touches the disk, so a failed
 * encoding or an oversized JPEG leaves an existing file as it was. Both picture writers end in the
 * plain byte writer, which treats an empty array as failure and creates missing folders.
 */
#include "image_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace painter {
namespace {

QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

qint64 writeBytes(const QByteArray &bytes, const QString &path)
{
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return -1;
    return bytes.size();
}

qint64 writePng(const QImage &image, const QString &path)
{
    return writeBytes(encode(image.convertToFormat(QImage::Format_ARGB32), "png", -1), path);
}

qint64 writeJpeg(const QImage &image, const QString &path, qint64 maxBytes, int *quality)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    constexpr int preferred = 85;
    constexpr int lowest = 60;
    QByteArray bytes;
    int used = preferred;
    // The opaque image is encoded afresh at each step, from 85 down in threes, so 61 is the last
    // quality tried; empty bytes end the loop at once.
    for (; used >= lowest; used -= 3) {
        bytes = encode(opaque, "jpeg", used);
        if (bytes.isEmpty() || bytes.size() <= maxBytes)
            break;
    }
    if (quality)
        *quality = used;
    return bytes.size() > maxBytes ? -1 : writeBytes(bytes, path);
}

} // namespace painter
