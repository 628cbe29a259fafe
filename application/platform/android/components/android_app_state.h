#pragma once

#include "platform/android/components/animations.h"
#include "platform/shell_focus.h"

#include <QObject>
#include <QVariantAnimation>
#include <optional>

/// The Material shell's state: the navigation layout the view width calls for, the 1000 ms layout controller
/// that animates between bottom bar (0) and rail (1) on Qt's animation clock, the sizes and offsets of bar and
/// rail derived from it, and the selected screen.
class AndroidAppState : public QObject {
    Q_OBJECT
    // Inputs.
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewWidthChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(int selectedScreen READ selectedScreen NOTIFY selectedScreenChanged)

    // Layout decided by the width.
    Q_PROPERTY(bool railLayout READ railLayout NOTIFY layoutChanged)
    Q_PROPERTY(bool extendedRailLayout READ extendedRailLayout NOTIFY layoutChanged)
    Q_PROPERTY(NavigationFocus::Layout layout READ layout NOTIFY layoutChanged)

    // Animated outputs: all change together, on every tick of the controller.
    Q_PROPERTY(double controllerValue READ controllerValue NOTIFY valuesChanged)
    Q_PROPERTY(ControllerStatus status READ status NOTIFY valuesChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY valuesChanged)
    Q_PROPERTY(double railAnimationValue READ railAnimationValue NOTIFY valuesChanged)
    Q_PROPERTY(double barAnimationValue READ barAnimationValue NOTIFY valuesChanged)
    Q_PROPERTY(double railWidthFactor READ railWidthFactor NOTIFY valuesChanged)
    Q_PROPERTY(double railOffset READ railOffset NOTIFY valuesChanged)
    Q_PROPERTY(double barHeightFactor READ barHeightFactor NOTIFY valuesChanged)
    Q_PROPERTY(double barOffset READ barOffset NOTIFY valuesChanged)

    Q_PROPERTY(int controllerDuration READ controllerDuration CONSTANT)

public:
    /// Where the controller is: at rest at 0 or 1, or running towards one of them.
    enum class ControllerStatus { Dismissed, Forward, Reverse, Completed };
    Q_ENUM(ControllerStatus)

    explicit AndroidAppState(QObject *parent = nullptr);
    ~AndroidAppState() override;

    [[nodiscard]] double viewWidth() const { return m_viewWidth; }
    /// Applies the layout rule for the width; the first positive width places the controller without animation.
    void setViewWidth(double width);
    [[nodiscard]] bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] int selectedScreen() const { return m_selectedScreen; }
    /// Selects the screen of index 0..3; any other index is ignored.
    Q_INVOKABLE void handleScreenChanged(int index);

    [[nodiscard]] bool railLayout() const { return m_railLayout; }
    [[nodiscard]] bool extendedRailLayout() const { return m_extendedRailLayout; }
    /// The navigation the width calls for: bar, rail or extended rail.
    [[nodiscard]] NavigationFocus::Layout layout() const
    {
        return m_extendedRailLayout ? NavigationFocus::Layout::ExtendedRail
               : m_railLayout       ? NavigationFocus::Layout::Rail
                                    : NavigationFocus::Layout::Bar;
    }
    [[nodiscard]] bool isControllerValueSet() const { return m_controllerValueSet; }

    [[nodiscard]] double controllerValue() const { return m_value; }
    [[nodiscard]] ControllerStatus status() const { return m_status; }
    [[nodiscard]] bool isRunning() const
    {
        return m_status == ControllerStatus::Forward || m_status == ControllerStatus::Reverse;
    }
    /// The controller through 0.5..1.0: 0 while the bar layout holds, rising to 1 in the second half of a run.
    [[nodiscard]] double railAnimationValue() const;
    /// 1 − (the controller through 0.0..0.5): 1 in the bar layout, 0 once the controller passes 0.5.
    [[nodiscard]] double barAnimationValue() const;
    /// The rail's width as a fraction of its natural width.
    [[nodiscard]] double railWidthFactor() const;
    /// The rail's x shift in fractions of its width: −1 (off to the left; +1, off to the right, right to left) to 0.
    [[nodiscard]] double railOffset() const;
    /// The bar's height as a fraction of its natural height.
    [[nodiscard]] double barHeightFactor() const;
    /// The bar's y shift in fractions of its height: 1 (below, out of sight) to 0.
    [[nodiscard]] double barOffset() const;

    /// A full run from bar to rail or back, in milliseconds.
    [[nodiscard]] static int controllerDuration() { return 1000; }

signals:
    void viewWidthChanged();
    void rightToLeftChanged();
    void selectedScreenChanged();
    void layoutChanged();
    void valuesChanged();

private:
    void runTowards(double target);
    void placeAt(double value);
    void onAnimationValue(const QVariant &value);
    void onAnimationFinished();
    [[nodiscard]] Animations::RunDirection railDirection() const;
    [[nodiscard]] Animations::RunDirection barDirection() const;

    QVariantAnimation m_animation;
    double m_value = 0;
    double m_target = 0;
    ControllerStatus m_status = ControllerStatus::Dismissed;
    // The controller's direction from the start of a run until it rests at either end, kept when a run is
    // turned round, so the curves do not jump midway.
    std::optional<Animations::RunDirection> m_curveDirection;

    double m_viewWidth = 0;
    bool m_controllerValueSet = false;
    bool m_railLayout = false;
    bool m_extendedRailLayout = false;
    bool m_rightToLeft = false;
    int m_selectedScreen = 0;
};
