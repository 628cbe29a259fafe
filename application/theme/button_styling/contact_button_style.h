#pragma once

#include "constants/os_type.h"
#include "theme/current_theme.h"
#include "theme/text_style.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

class Responsive;

/// The look of the six contact buttons: icons, colours, the outlined frame and the label style rule.
class ContactButtonStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(double iconSize READ iconSize CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding CONSTANT)
    Q_PROPERTY(double verticalPadding READ verticalPadding CONSTANT)
    Q_PROPERTY(double innerPadding READ innerPadding CONSTANT)
    Q_PROPERTY(double iconSpacing READ iconSpacing CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double iconButtonSize READ iconButtonSize CONSTANT)
    Q_PROPERTY(QColor background READ background NOTIFY styleChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY styleChanged)
    Q_PROPERTY(TextStyle labelStyle READ labelStyle NOTIFY styleChanged)
    Q_PROPERTY(bool isLabelElided READ isLabelElided CONSTANT)

public:
    /// The six buttons.
    enum class Contact { Call, Email, WhatsApp, Sms, Facebook, Instagram };
    Q_ENUM(Contact)

    ContactButtonStyle(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive,
                       QObject *parent = nullptr);

    [[nodiscard]] static double iconSize() { return 25; }
    [[nodiscard]] static double radius() { return 10; }
    [[nodiscard]] static double horizontalPadding() { return 8; }
    [[nodiscard]] static double verticalPadding() { return 4; }
    /// Padding of the inner box around icon and label.
    [[nodiscard]] static double innerPadding() { return 3; }
    [[nodiscard]] static double iconSpacing() { return 10; }
    /// The toolkit's outlined-button border width.
    [[nodiscard]] static double borderWidth() { return 1; }
    /// The toolkit's icon button: a 48-pixel touch target (the icon and its default padding of 8 fit inside),
    /// round, so that its press highlight is a circle.
    [[nodiscard]] static double iconButtonSize() { return 48; }
    /// The page background of the theme in effect.
    [[nodiscard]] QColor background() const;
    /// The toolkit's default outlined-button border: the theme's foreground at 12 %.
    [[nodiscard]] QColor borderColor() const;

    [[nodiscard]] Q_INVOKABLE static QString glyph(Contact contact);
    [[nodiscard]] Q_INVOKABLE static QString iconFamily(Contact contact);
    [[nodiscard]] Q_INVOKABLE static QColor iconColor(Contact contact);
    [[nodiscard]] Q_INVOKABLE static QUrl address(Contact contact);
    /// The translation key of what the button opens, for assistive technology, where its label does not say it
    /// ("App", "Text"); empty otherwise.
    [[nodiscard]] Q_INVOKABLE static QString descriptionKey(Contact contact);

    /// The label style of the outlined buttons: on Material looks Body Medium in Lato at `scaledSize` (the
    /// scalable font size of 13 at this layout); on iOS and macOS the macOS-style Body at weight 700 in grey.
    [[nodiscard]] static TextStyle labelStyleFor(const OsFlags &flags, const CurrentTheme &theme, double scaledSize);
    [[nodiscard]] TextStyle labelStyle() const;
    /// Apple looks keep the label on one line and cut it with an ellipsis.
    [[nodiscard]] bool isLabelElided() const { return m_flags.isApple(); }

    static constexpr int labelNominalSize = 13;
    static constexpr QRgb appleLabelColor = 0xFF9E9E9E;

signals:
    void styleChanged();

private:
    OsFlags m_flags;
    const CurrentTheme &m_theme;
    const Responsive &m_responsive;
};
