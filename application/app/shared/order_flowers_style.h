#pragma once

#include "constants/os_type.h"
#include "theme/current_theme.h"
#include "theme/text_style.h"

#include <QObject>
#include <QUrl>

class Responsive;

/// The label of the Home screen's order button and the address it opens, per platform.
class OrderFlowersStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(TextStyle labelStyle READ labelStyle NOTIFY styleChanged)
    Q_PROPERTY(double labelMargin READ labelMargin CONSTANT)
    Q_PROPERTY(bool isLabelCentered READ isLabelCentered CONSTANT)
    Q_PROPERTY(QUrl target READ target CONSTANT)

public:
    OrderFlowersStyle(const OsFlags &flags, const CurrentTheme &theme, const Responsive &responsive,
                      QObject *parent = nullptr);

    /// On Material looks the Title Small role in white Oswald 500 upright at `scaledSize` (the scalable font size
    /// of 14 at this layout); on iOS and macOS the macOS-style Title 3 in white.
    [[nodiscard]] static TextStyle labelStyleFor(const OsFlags &flags, const CurrentTheme &theme, double scaledSize);
    [[nodiscard]] TextStyle labelStyle() const;
    /// 6 on every side on Apple looks, none elsewhere.
    [[nodiscard]] static double labelMarginFor(const OsFlags &flags) { return flags.isApple() ? 6 : 0; }
    [[nodiscard]] double labelMargin() const { return labelMarginFor(m_flags); }
    [[nodiscard]] bool isLabelCentered() const { return m_flags.isApple(); }
    [[nodiscard]] static QUrl target();

    static constexpr int labelNominalSize = 14;

signals:
    void styleChanged();

private:
    OsFlags m_flags;
    const CurrentTheme &m_theme;
    const Responsive &m_responsive;
};
