#pragma once

#include "constants/os_type.h"

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QUrl>

/// The brand logo as the title of the shells' top bars: the foundation's SVG wordmark in the brand tint, large
/// on Android, the web, Windows and Linux, small on Apple platforms, with a little space below it.
class AppBarTitleStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSizeF logoSize READ logoSize CONSTANT)
    Q_PROPERTY(double bottomMargin READ bottomMargin CONSTANT)
    Q_PROPERTY(QColor tint READ tint CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QString logoName READ logoName CONSTANT)

public:
    explicit AppBarTitleStyle(const OsFlags &flags, QObject *parent = nullptr)
        : QObject(parent)
        , m_flags(flags)
    {}

    [[nodiscard]] static QSizeF logoSizeFor(const OsFlags &flags);
    [[nodiscard]] QSizeF logoSize() const { return logoSizeFor(m_flags); }
    [[nodiscard]] static double bottomMargin() { return 6; }
    [[nodiscard]] static QColor tint();
    [[nodiscard]] static QString logoAsset();
    [[nodiscard]] static QUrl logoSource();
    /// What assistive technology reads for the logo: the wordmark's words, the foundation's name.
    [[nodiscard]] static QString logoName();

private:
    OsFlags m_flags;
};
