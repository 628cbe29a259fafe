#pragma once

#include "constants/os_type.h"
#include "theme/current_theme.h"
#include "theme/text_style.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

/// The About page's numbers, colours and text styles: one layout on Material looks, another on Apple looks.
class AboutPageStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool usesMaterialPage READ usesMaterialPage CONSTANT)
    Q_PROPERTY(double topGap READ topGap CONSTANT)
    Q_PROPERTY(double spaceRatio READ spaceRatio CONSTANT)
    Q_PROPERTY(double cardTopGap READ cardTopGap CONSTANT)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double bottomGap READ bottomGap CONSTANT)
    Q_PROPERTY(double logoWidth READ logoWidth CONSTANT)
    Q_PROPERTY(double logoRadius READ logoRadius CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QColor pageColor READ pageColor NOTIFY changed)
    Q_PROPERTY(TextStyle nameStyle READ nameStyle NOTIFY changed)
    Q_PROPERTY(TextStyle appIdStyle READ appIdStyle NOTIFY changed)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    Q_PROPERTY(double versionButtonWidth READ versionButtonWidth CONSTANT)
    Q_PROPERTY(double versionButtonPadding READ versionButtonPadding CONSTANT)
    Q_PROPERTY(QColor versionButtonColor READ versionButtonColor NOTIFY changed)
    Q_PROPERTY(TextStyle versionStyle READ versionStyle NOTIFY changed)
    Q_PROPERTY(TextStyle noticeStyle READ noticeStyle NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    Q_PROPERTY(double dividerInset READ dividerInset CONSTANT)
    Q_PROPERTY(double linkBoxWidth READ linkBoxWidth CONSTANT)
    Q_PROPERTY(double linkRadius READ linkRadius CONSTANT)
    Q_PROPERTY(QColor linkColor READ linkColor CONSTANT)
    Q_PROPERTY(double linkHorizontalPadding READ linkHorizontalPadding CONSTANT)
    Q_PROPERTY(double linkVerticalPadding READ linkVerticalPadding CONSTANT)
    Q_PROPERTY(double backSize READ backSize CONSTANT)
    Q_PROPERTY(double backMargin READ backMargin CONSTANT)
    Q_PROPERTY(double backRadius READ backRadius CONSTANT)
    Q_PROPERTY(QColor backColor READ backColor CONSTANT)
    Q_PROPERTY(QString backGlyph READ backGlyph CONSTANT)
    Q_PROPERTY(QString backIconFamily READ backIconFamily CONSTANT)
    Q_PROPERTY(double backIconSize READ backIconSize CONSTANT)
    Q_PROPERTY(QColor backIconColor READ backIconColor CONSTANT)

public:
    AboutPageStyle(const OsFlags &flags, const CurrentTheme &theme, QObject *parent = nullptr);

    /// Material looks show the page in a Material page with the details in a card; Apple looks do not.
    [[nodiscard]] bool usesMaterialPage() const { return !m_flags.isApple(); }
    [[nodiscard]] static double topGap() { return 40; }
    /// The empty space under the back control, as a share of the view height.
    [[nodiscard]] static double spaceRatio() { return 0.12; }
    [[nodiscard]] static double cardTopGap() { return 25; }
    [[nodiscard]] static double gap() { return 20; }
    [[nodiscard]] static double bottomGap() { return 50; }
    [[nodiscard]] static double logoWidth() { return 250; }
    [[nodiscard]] static double logoRadius() { return 100; }
    /// The logo drawn with its corners rounded by `logoRadius` at `logoWidth`.
    [[nodiscard]] static QUrl logoSource();

    /// The page's background: what the look's content screens are drawn on, so that the texts drawn for that
    /// look stand out from it (dark only in the macOS look in dark mode).
    [[nodiscard]] QColor pageColor() const { return m_theme.contentBackgroundColor(); }

    /// The product name: 20 px regular in the canvas colour on Material looks; Title 1 bold on Apple looks.
    [[nodiscard]] static TextStyle nameStyleFor(const OsFlags &flags, const CurrentTheme &theme);
    /// The application identifier: 14 px regular in the canvas colour; Body bold on Apple looks.
    [[nodiscard]] static TextStyle appIdStyleFor(const OsFlags &flags, const CurrentTheme &theme);
    /// The version button's label: 14 px regular in the page background colour; Title 3 bold in 0xFF007AFF on
    /// Apple looks.
    [[nodiscard]] static TextStyle versionStyleFor(const OsFlags &flags, const CurrentTheme &theme);
    /// The notice line: 14 px regular in the canvas colour; Title 2 bold on Apple looks.
    [[nodiscard]] static TextStyle noticeStyleFor(const OsFlags &flags, const CurrentTheme &theme);

    [[nodiscard]] TextStyle nameStyle() const { return nameStyleFor(m_flags, m_theme); }
    [[nodiscard]] TextStyle appIdStyle() const { return appIdStyleFor(m_flags, m_theme); }
    [[nodiscard]] TextStyle versionStyle() const { return versionStyleFor(m_flags, m_theme); }
    [[nodiscard]] TextStyle noticeStyle() const { return noticeStyleFor(m_flags, m_theme); }

    /// Not translated: the same in every language.
    [[nodiscard]] static QString versionLabel();
    [[nodiscard]] static double versionButtonWidth() { return 200; }
    /// The toolkit's elevated-button padding above and below the label.
    [[nodiscard]] static double versionButtonPadding() { return 10; }
    /// The version button is filled with the canvas colour of the theme in effect.
    [[nodiscard]] QColor versionButtonColor() const { return m_theme.material().canvasColor; }

    /// Material Red 500.
    [[nodiscard]] static QColor dividerColor() { return QColor::fromRgba(0xFFF44336); }
    [[nodiscard]] static double dividerInset() { return 50; }

    [[nodiscard]] static double linkBoxWidth() { return 200; }
    [[nodiscard]] static double linkRadius() { return 28; }
    [[nodiscard]] static QColor linkColor() { return QColor(Qt::white); }
    [[nodiscard]] static double linkHorizontalPadding() { return 18; }
    [[nodiscard]] static double linkVerticalPadding() { return 10; }

    [[nodiscard]] static double backSize() { return 45; }
    [[nodiscard]] static double backMargin() { return 8; }
    [[nodiscard]] static double backRadius() { return 40; }
    /// White at 50 %.
    [[nodiscard]] static QColor backColor() { return QColor::fromRgba(0x80FFFFFF); }
    /// Material Icons "arrow_back".
    [[nodiscard]] static QString backGlyph() { return QString(QChar(0xE5C4)); }
    [[nodiscard]] static QString backIconFamily() { return QStringLiteral("Material Icons"); }
    [[nodiscard]] static double backIconSize() { return 25; }
    [[nodiscard]] static QColor backIconColor() { return QColor(Qt::black); }

signals:
    void changed();

private:
    OsFlags m_flags;
    const CurrentTheme &m_theme;
};
