#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>

/// The splash screen's state: the flower grows from nothing to full size over two seconds on an ease-out
/// curve, and three seconds after start the screen hands over to the app starter. The view drives `progress`
/// (0 to 1, linear in time) from Qt Quick's animation clock; everything derived from it is decided here.
class RunSplashState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double animation READ animation NOTIFY progressChanged)
    Q_PROPERTY(double flowerSize READ flowerSize NOTIFY progressChanged)
    Q_PROPERTY(int growDuration READ growDuration CONSTANT)
    Q_PROPERTY(int handOverDelay READ handOverDelay CONSTANT)
    Q_PROPERTY(double flowerFullSize READ flowerFullSize CONSTANT)
    Q_PROPERTY(double frameWidth READ frameWidth CONSTANT)
    Q_PROPERTY(QColor frameColor READ frameColor CONSTANT)
    Q_PROPERTY(QColor pageColor READ pageColor CONSTANT)
    Q_PROPERTY(double poweredByHeight READ poweredByHeight CONSTANT)
    Q_PROPERTY(double poweredByBottomGap READ poweredByBottomGap CONSTANT)
    Q_PROPERTY(QString flowerImage READ flowerImage CONSTANT)
    Q_PROPERTY(QString poweredByImage READ poweredByImage CONSTANT)

public:
    explicit RunSplashState(QObject *parent = nullptr);

    /// The ease-out curve: a cubic Bézier through (0, 0) and (1, 1) with control points (0, 0), (0.58, 1).
    [[nodiscard]] static QEasingCurve easeOut();

    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);
    [[nodiscard]] double animation() const;
    [[nodiscard]] double flowerSize() const { return flowerFullSize() * animation(); }

    [[nodiscard]] static int growDuration() { return 2000; }
    [[nodiscard]] static int handOverDelay() { return 3000; }
    [[nodiscard]] static double flowerFullSize() { return 300; }
    [[nodiscard]] static double frameWidth() { return 12; }
    [[nodiscard]] static QColor frameColor() { return QColor(Qt::white); }
    /// The page under the splash: the toolkit's default light theme's background, in light and dark mode alike.
    [[nodiscard]] static QColor pageColor();
    [[nodiscard]] static double poweredByHeight() { return 34; }
    [[nodiscard]] static double poweredByBottomGap() { return 30; }
    [[nodiscard]] static QString flowerImage();
    [[nodiscard]] static QString poweredByImage();

signals:
    void progressChanged();

private:
    double m_progress = 0;
};
