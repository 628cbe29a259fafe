#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Encodes pictures to files, byte for byte the same on every run.
namespace painter {

/// PNG with alpha. Returns the number of bytes written, or -1.
qint64 writePng(const QImage &image, const QString &path);
/// JPEG at quality 85, stepping the quality down until the file fits `maxBytes`. Returns the bytes written, or -1.
qint64 writeJpeg(const QImage &image, const QString &path, qint64 maxBytes, int *quality = nullptr);
/// Writes `bytes` as they are. Returns the number of bytes written, or -1.
qint64 writeBytes(const QByteArray &bytes, const QString &path);

} // namespace painter
