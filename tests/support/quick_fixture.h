#pragma once

#include "app_session.h"
#include "locale/app_translator.h"

#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QVariantMap>
#include <memory>
#include <tavrin/virtual_clock.h>

/// The look a view test draws when it names none: the one given with `--look` (look_test_main.h), else Linux.
[[nodiscard]] Platform lookUnderTest();
void setLookUnderTest(Platform platform);
/// The start options of a test's app session: the look, the asset folder of the source tree, the rest as a device
/// without preview switches.
[[nodiscard]] SessionOptions optionsForLook(Platform platform = lookUnderTest());

/// A Qt Quick scene for view tests: a window of a given size on the test's own X server, drawn by Qt Quick's OpenGL
/// renderer (see test_display.h), a QML engine that knows the app's module and runs an app session of its own
/// (the look, the asset folder of the source tree), the app's translator at a chosen locale, and a virtual clock
/// that moves only when told to. Fixtures of different looks can follow one another in one process.
class QuickFixture {
public:
    explicit QuickFixture(QSize size = QSize(1280, 720), const QString &locale = QStringLiteral("en_GB"),
                          SessionOptions options = optionsForLook());
    ~QuickFixture();
    QuickFixture(const QuickFixture &) = delete;
    QuickFixture &operator=(const QuickFixture &) = delete;

    [[nodiscard]] QQmlEngine &engine() { return *m_engine; }
    [[nodiscard]] AppSession &session() { return *m_session; }
    [[nodiscard]] QQuickWindow &window() { return *m_window; }
    [[nodiscard]] tavrin::VirtualClock &clock() { return *m_clock; }
    [[nodiscard]] AppTranslator &translator() { return *m_translator; }

    /// Creates a component of the app's module ("AppRoot") filling the window; null (and a test failure
    /// message) when it does not load.
    QQuickItem *load(const QString &type, const QVariantMap &properties = {});
    /// Creates an item from QML text (imports included) filling the window.
    QQuickItem *loadQml(const QByteArray &qml, const QVariantMap &properties = {});
    /// Starts the whole app as it runs: the application root, past the splash, until the shell of the look in
    /// effect shows (the Material shell waits for its typefaces, which load off the UI thread). The shell, or
    /// null (and a test failure message) when it does not come.
    QQuickItem *startApp();

    void resize(QSize size);
    /// Advances the virtual clock by `ms`, ticking animations every frame.
    void advance(qint64 ms);
    /// Makes the opening status of the scene, not shown yet, run on the virtual clock from a shop time
    /// ("2026-12-14T12:59", the shop's own zone) plus `seconds`; false if the time does not parse.
    [[nodiscard]] bool startShopClockAt(const QString &shopTime, int seconds = 0);
    /// Lets the window place its items (positioners and layouts are placed when the window polishes before
    /// a frame, which the platform requests on a wall-clock timer).
    void settle();
    /// Waits (in real time, at most `timeoutMs`) for the work the scene handed to other threads: images
    /// loading and the thread pool. Whether it all finished.
    bool finishBackgroundWork(int timeoutMs = 30000);
    /// Clicks the middle of `item` (a test failure when it is null) and lets one frame pass.
    void click(QQuickItem *item);
    /// Changes the locale as a system language change would, and lets it take effect.
    void changeLocale(const QString &locale);

    /// The first item of that name in the visual item tree, depth first; null when there is none.
    template<typename T = QQuickItem> [[nodiscard]] T *find(const QString &objectName) const
    {
        return qobject_cast<T *>(findItem(m_window->contentItem(), objectName));
    }
    [[nodiscard]] static QQuickItem *findItem(QQuickItem *from, const QString &objectName);
    /// The texts shown under `from` (every item's `text`), depth first.
    [[nodiscard]] static QStringList texts(QQuickItem *from);
    /// Every item of that name under `from`, depth first.
    [[nodiscard]] static QList<QQuickItem *> findItems(QQuickItem *from, const QString &objectName);
    /// Whether `from` or an item under it is of a class whose name contains `classNamePart` ("Ripple").
    [[nodiscard]] static bool hasItemOfClass(QQuickItem *from, const QByteArray &classNamePart);
    /// Whether two colours differ by at most `tolerance` in each of red, green and blue (anti-aliasing and
    /// blending round).
    [[nodiscard]] static bool isNear(const QColor &a, const QColor &b, int tolerance);

private:
    QQuickItem *place(QObject *object, const QString &what, const QList<QQmlError> &errors);

    std::unique_ptr<tavrin::VirtualClock> m_clock;
    std::unique_ptr<QQmlEngine> m_engine;
    AppSession *m_session = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    AppTranslator *m_translator = nullptr;
    LanguageChangeWatcher *m_watcher = nullptr;
    QString m_locale;
    QPointer<QQuickItem> m_root;
};
