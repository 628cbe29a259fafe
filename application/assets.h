#pragma once

#include <QHash>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>

/// Resolves the asset paths written in the code ("assets/images/logo.png") against the session's asset folder.
class Assets : public QObject {
    Q_OBJECT
public:
    /// The folder that holds "assets/...": the engine's asset folder in the app, the source tree in tests.
    explicit Assets(const QString &root, QObject *parent = nullptr);

    [[nodiscard]] const QString &root() const { return m_root; }

    /// The file URL of an asset path; an empty URL for a path that leaves the asset folder.
    [[nodiscard]] Q_INVOKABLE QUrl url(const QString &assetPath) const;
    [[nodiscard]] QString filePath(const QString &assetPath) const { return filePathIn(m_root, assetPath); }
    /// The file of an asset path in the folder `root`; empty for a path that leaves it.
    [[nodiscard]] static QString filePathIn(const QString &root, const QString &assetPath);

    /// The pixel size of an image asset, read from its header once and remembered; empty when it cannot be read.
    [[nodiscard]] Q_INVOKABLE QSize naturalSize(const QString &assetPath);
    /// The size an image asset is shown at in a column `maxWidth` wide: its natural size, scaled down (never up)
    /// to the width at its own aspect ratio. Empty when the image cannot be read.
    [[nodiscard]] Q_INVOKABLE QSizeF sizeWithin(const QString &assetPath, double maxWidth);

    /// The translation key of the short description of a photograph, for assistive technology; empty for an
    /// image that describes nothing of its own (a badge inside a named button).
    [[nodiscard]] Q_INVOKABLE static QString descriptionKey(const QString &assetPath);
    /// The description `translated` from `descriptionKey`, with the photograph's number in a series (the
    /// bouquets) filled in for "%1".
    [[nodiscard]] Q_INVOKABLE static QString description(const QString &assetPath, const QString &translated);

private:
    QString m_root;
    QHash<QString, QSize> m_naturalSizes;
};
