/*
 * Builds a live Qt Quick scene for a test and drives it by hand. The constructor sets up clock,
 * engine, session, translator and window in that order; the load functions then turn QML into a
 * root item, which place() fits to the window. Time in the scene moves through advance(), while
 * window changes, shell loading and background work are waited for in real time with a limit. Most
 * driving calls end in settle(), so item positions can be read straight afterwards. The look is
 * process-wide state that optionsForLook() reads as its default, so it has to be set before a
 * fixture is built.
 */
#include "quick_fixture.h"

#include "app/screens/app_screen4/components/opening_status.h"
#include "app/shared/image_providers.h"
#include "assets.h"
#include "responsive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>
#include <tavrin/background_work.h>

using namespace Qt::StringLiterals;

namespace {
Platform g_lookUnderTest = Platform::Linux;
}

Platform lookUnderTest()
{
    return g_lookUnderTest;
}

void setLookUnderTest(Platform platform)
{
    g_lookUnderTest = platform;
}

SessionOptions optionsForLook(Platform platform)
{
    SessionOptions options;
    options.platform = platform;
    options.assetsRoot = QStringLiteral(ZELVANO_SOURCE_DIR);
    return options;
}

QuickFixture::QuickFixture(QSize size, const QString &locale, SessionOptions options)
    : m_clock(std::make_unique<tavrin::VirtualClock>())
    , m_locale(locale)
{
    // Text drawn as the engine draws it for the program.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    m_engine = std::make_unique<QQmlEngine>();
    // Options a test puts together itself may leave the root empty; optionsForLook() has already
    // filled it in.
    if (options.assetsRoot.isEmpty())
        options.assetsRoot = QStringLiteral(ZELVANO_SOURCE_DIR);
    m_session = new AppSession(std::move(options), m_engine.get());
    m_engine->addImportPath(u"qrc:/qt/qml"_s);
    installImageProviders(*m_engine, m_session->assets().root());
    // Sizes derived from the view (the themes' text sizes among them) need a layout before they are first read.
    m_session->responsive().update(size.width(), size.height(), 1);
    m_translator = new AppTranslator(m_engine.get());
    m_translator->setCurrentLocale(LocaleId::parse(locale));
    QCoreApplication::installTranslator(m_translator);
    // The callback reads m_locale at the time of the call, not the constructor's argument, which
    // is how changeLocale() passes a new locale in.
    m_watcher = new LanguageChangeWatcher(
        m_translator, m_engine.get(), [this] { return LocaleId::parse(m_locale); }, m_engine.get());
    qApp->installEventFilter(m_watcher);

    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(size);
    // Both waits below only warn on a timeout, so the fixture is still built and a later check may
    // be what fails.
    m_window->show();
    // A window on the test's X server renders once the server has mapped it, and takes keys once it is active.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the test window was not exposed");
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the test window did not become active");
    QCoreApplication::processEvents();
}

// The root item goes before the window that shows it and the engine that made it; m_root is a
// QPointer, so it is null if the item has already gone. The filter and translator are unhooked
// from the application while their objects still exist. The clock goes last, as startShopClockAt()
// gives the session a raw pointer to it.
QuickFixture::~QuickFixture()
{
    delete m_root;
    m_window.reset();
    qApp->removeEventFilter(m_watcher);
    QCoreApplication::removeTranslator(m_translator);
    m_engine.reset();
    m_clock.reset();
}

// Takes ownership of the object. The former root is deleted only once the new one proves to be an
// item, so a failed load leaves the old scene standing.
QQuickItem *QuickFixture::place(QObject *object, const QString &what, const QList<QQmlError> &errors)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        QString message = u"cannot create "_s + what;
        for (const QQmlError &error : errors)
            message += u"\n  "_s + error.toString();
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        delete object;
        return nullptr;
    }
    delete m_root;
    m_root = item;
    QQuickItem *content = m_window->contentItem();
    item->setParentItem(content);
    item->setSize(content->size());
    // With the item as context object, these connections end when it is deleted, so a replaced
    // root is not resized later.
    QObject::connect(content, &QQuickItem::widthChanged, item, [item, content] { item->setWidth(content->width()); });
    QObject::connect(content, &QQuickItem::heightChanged, item,
                     [item, content] { item->setHeight(content->height()); });
    m_clock->advanceBy(0);
    settle();
    return item;
}

QQuickItem *QuickFixture::startApp()
{
    if (!load(u"AppRoot"_s))
        return nullptr;
    advance(4000);
    const OsFlags &flags = m_session->flags();
    // The iOS flag is tested first and wins if both flags are set.
    const QString shell = flags.ios ? u"IosApp"_s : flags.mac ? u"MacApp"_s : u"NavigationTransition"_s;
    QElapsedTimer waited;
    waited.start();
    // The virtual clock stands still in this loop; only events are processed, for up to 10 real
    // seconds.
    while (!find(shell) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QQuickItem *shown = find(shell);
    if (!shown) {
        QTest::qFail(qPrintable(shell + u" did not show"_s), __FILE__, __LINE__);
        return nullptr;
    }
    advance(1100);
    return shown;
}

QQuickItem *QuickFixture::load(const QString &type, const QVariantMap &properties)
{
    // By type name, wherever in the module the component's file lies.
    return loadQml("import Zelvano\n" + type.toUtf8() + " {}\n", properties);
}

QQuickItem *QuickFixture::loadQml(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get());
    // The text comes from the argument; the URL serves as its base for relative imports and as the
    // name in error messages. A component that is not ready at once counts as failed, as nothing
    // waits for it.
    component.setData(qml, QUrl(u"qrc:/qt/qml/ZelvanoTests/inline.qml"_s));
    QObject *object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    return place(object, u"inline QML"_s, component.errors());
}

void QuickFixture::resize(QSize size)
{
    m_window->resize(size);
    // The X server confirms a new size later; the scene takes it then. It keeps windows at least 1 x 1.
    const QSize expected = size.expandedTo(QSize(1, 1));
    QElapsedTimer waited;
    waited.start();
    const auto taken = [this, expected] { return m_window->contentItem()->size() == QSizeF(expected); };
    while (!taken() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!taken())
        qWarning("the test window did not take its new size");
    m_clock->advanceBy(0);
    settle();
}

// With "2026-12-14T12:59" and 30 seconds the start is 12:59:30. A time that does not parse leaves
// the session's clock as it was.
bool QuickFixture::startShopClockAt(const QString &shopTime, int seconds)
{
    const auto start = ShopClock::parseShopTime(shopTime);
    if (!start)
        return false;
    tavrin::VirtualClock *clock = m_clock.get();
    m_session->setClock(
        std::make_shared<StartedShopClock>(start->addSecs(seconds), [clock] { return clock->elapsed(); }));
    return true;
}

void QuickFixture::advance(qint64 ms)
{
    m_clock->advanceBy(ms);
    settle();
}

bool QuickFixture::finishBackgroundWork(int timeoutMs)
{
    // The scene is settled even after a timeout; the result tells only how the wait ended.
    const bool finished = tavrin::waitForBackgroundWork(*m_window, timeoutMs);
    settle();
    return finished;
}

void QuickFixture::click(QQuickItem *item)
{
    // On null this returns from click() alone; the calling test records the failure but runs on.
    QVERIFY(item);
    // An unscaled 100 x 40 item at scene position (10, 20) is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    advance(16);
}

void QuickFixture::settle()
{
    if (!QQuickTest::qWaitForPolish(m_window.get()))
        qWarning("the window did not place its items in time");
}

void QuickFixture::changeLocale(const QString &locale)
{
    // Must come before the event: sendEvent() delivers it at once, and the watcher's callback
    // reads this member.
    m_locale = locale;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    advance(16);
}

// Hidden items count too. find() casts only this first match, so a namesake of another type in
// front gives null.
QQuickItem *QuickFixture::findItem(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> QuickFixture::findItems(QQuickItem *from, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!from)
        return found;
    if (from->objectName() == objectName)
        found.append(from);
    // The search goes on below a match, so nested items of the same name are all listed.
    for (QQuickItem *child : from->childItems())
        found += findItems(child, objectName);
    return found;
}

bool QuickFixture::hasItemOfClass(QQuickItem *from, const QByteArray &classNamePart)
{
    if (!from)
        return false;
    if (QByteArray(from->metaObject()->className()).contains(classNamePart))
        return true;
    const QList<QQuickItem *> children = from->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem *child) { return hasItemOfClass(child, classNamePart); });
}

// Alpha is not compared. With a tolerance of 2, reds of 100 and 102 are near, 100 and 103 are not.
bool QuickFixture::isNear(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QStringList QuickFixture::texts(QQuickItem *from)
{
    QStringList found;
    // An invisible item hides its whole subtree from the result.
    if (!from || !from->isVisible())
        return found;
    // Items without a text property, or with one that is not a string, are passed over, but empty
    // strings are kept and take up a place in the list.
    if (const QVariant text = from->property("text"); text.metaType().id() == QMetaType::QString)
        found.append(text.toString());
    for (QQuickItem *child : from->childItems())
        found += texts(child);
    return found;
}
