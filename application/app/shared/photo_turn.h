#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

class QQuickWindow;

/// When a photograph may ask for its picture: at once when it lies in its window's view, otherwise once the
/// pictures being loaded have arrived.
///
/// Qt Quick decodes local files one at a time on one thread, in an order of its own: a new screen's photographs
/// below the view, or the rows a grid keeps ready beyond it, were decoded before those in view, and the screen
/// showed blanks for the time of several decodes. Nothing is left out: every photograph still loads, those in view
/// first. One out of view asks after a frame of its window with no image loading, or as soon as a frame shows it
/// in view. One with no window, or in a window not shown, asks at once.
class PhotoTurn : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    /// The photograph whose turn this is.
    Q_PROPERTY(QQuickItem *photo READ photo WRITE setPhoto NOTIFY photoChanged FINAL)
    /// Whether the photograph would ask for its picture now: it knows the size to decode it at.
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged FINAL)
    /// Whether it may ask. Once given, the turn stays: later sizes are asked for at once.
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged FINAL)
    /// Whether it is wanted and not yet granted: the photograph's picture is on its way, only later.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged FINAL)

public:
    explicit PhotoTurn(QObject *parent = nullptr);
    ~PhotoTurn() override;

    [[nodiscard]] QQuickItem *photo() const { return m_photo; }
    void setPhoto(QQuickItem *photo);
    [[nodiscard]] bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    [[nodiscard]] bool granted() const { return m_granted; }
    [[nodiscard]] bool waiting() const { return m_wanted && !m_granted; }

    /// Whether `item` lies, at least in part, within its window, with its ancestors' layouts brought up to date.
    [[nodiscard]] static bool inView(QQuickItem &item);

    /// Lets the photograph ask now, whatever remains to be seen.
    void grant();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void photoChanged();
    void wantedChanged();
    void grantedChanged();
    void waitingChanged();

private:
    void consider();
    void place();
    void wait(QQuickWindow *window);
    /// Counts the photograph as work to come for its window while it waits.
    void countPending();

    QPointer<QQuickItem> m_photo;
    QPointer<QQuickWindow> m_placingIn;
    QPointer<QQuickWindow> m_waitingIn;
    QPointer<QQuickWindow> m_pendingIn;
    QMetaObject::Connection m_placing;
    bool m_complete = false;
    bool m_sizeWatched = false;
    bool m_wanted = false;
    bool m_granted = false;
};
