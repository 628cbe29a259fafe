#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class RootIncubator;

/// The start of the app in its window: the splash screen first, alone, then the application root around it.
///
/// The splash is made of Qt Quick's own items, so its first frame needs neither Qt Quick Controls (its style and
/// plugins) nor any of the app's other pages. Once that frame is out, the application root is loaded on the QML
/// loader thread and made a little at a time between the splash's frames (the engine's incubation controller); it
/// takes the splash as its first page and makes the app starter ahead, so that the shell is drawn complete as soon as
/// the splash hands over. Should the splash's three seconds pass before the root is made, the root is finished at
/// once then: the hand-over keeps its time whatever the machine does.
class StartSequence : public QObject {
    Q_OBJECT

public:
    /// The start in `engine`, whose items the view shows under `content` (the view's root, filling the window).
    StartSequence(QQmlEngine &engine, QQuickItem &content, QObject *parent = nullptr);
    ~StartSequence() override;

    /// Makes the splash and shows it. False, with the reason logged, when it does not load.
    bool showSplash();
    /// Goes on with the application root (call it once the splash's first frame is out). A root that does not load
    /// ends the app with exit code 1, as a splash that does not load does.
    void makeRoot();

    /// The splash; null before `showSplash` and once it is gone after the hand-over.
    [[nodiscard]] QQuickItem *splash() const { return m_splash; }
    /// The application root; null until it is made.
    [[nodiscard]] QQuickItem *root() const { return m_root; }

    static const QUrl splashUrl;
    static const QUrl rootUrl;

signals:
    /// The root is first wanted: after the splash's first frame, or at the hand-over when no frame came before.
    void rootWanted();

private slots:
    void handOverDue();

private:
    [[nodiscard]] QVariantMap initialRootProperties() const;
    void incubateRoot();
    void finishRootNow();
    void placeRoot(QObject *made, const QString &errors);
    void fill(QQuickItem &item);

    QQmlEngine &m_engine;
    QQuickItem &m_content;
    QPointer<QQuickItem> m_splash;
    QPointer<QQuickItem> m_root;
    QQmlComponent *m_rootComponent = nullptr;
    std::unique_ptr<RootIncubator> m_incubator;
    bool m_handedOver = false;
};
