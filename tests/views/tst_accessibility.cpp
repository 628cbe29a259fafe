// What assistive technology and the keyboard reach on every screen of a look (given as `--look NAME`): every
// control named in the language shown, every control reached with Tab in the order of the screen, and each one
// showing that it has the focus, in view; and every text standing out from what it is drawn on, light and dark.
#include "look_test_main.h"
#include "pixels.h"
#include "quick_fixture.h"
#include "services/system_brightness.h"

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Roles of things a user operates.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

bool isControl(QAccessibleInterface *node)
{
    QObject *object = node->object();
    return isControlRole(node->role()) || (object && object->inherits("QQuickAbstractButton"));
}

// A name a screen reader can speak: an icon glyph (private use area) alone does not count.
bool isSpeakable(const QString &name)
{
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.category() != QChar::Other_PrivateUse)
            return true;
    }
    return false;
}

QString describe(QAccessibleInterface *node)
{
    QObject *object = node->object();
    QStringList path;
    for (auto *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName());
    }
    return path.join(u'/') + u" ("_s + QString::fromLatin1(object ? object->metaObject()->className() : "?") +
           u", name \""_s + node->text(QAccessible::Name) + u"\")"_s;
}

// The shown controls in the accessibility tree, in its order.
void collectControls(QAccessibleInterface *node, QList<QAccessibleInterface *> &controls)
{
    if (!node || node->state().invisible)
        return;
    if (isControl(node))
        controls << node;
    for (int i = 0; i < node->childCount(); ++i)
        collectControls(node->child(i), controls);
}

// The part of `item` the window shows: inside the window and every clipping item around it.
QRectF shownArea(const QQuickItem *item, const QQuickWindow &window)
{
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    area &= QRectF(0, 0, window.width(), window.height());
    for (const QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            area &= outer->mapRectToScene(outer->boundingRect());
    }
    return area;
}

bool showsFocus(QQuickItem *item, const QQuickWindow &window)
{
    // The app's focus ring, drawn whole (nothing around it clips it away), or the Material ripple that the standard
    // controls light while they have the focus.
    if (item->objectName() == u"focusRing"_s && item->isVisible())
        return shownArea(item, window) == item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (QByteArray(item->metaObject()->className()).contains("Ripple") && item->property("active").toBool())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&window](QQuickItem *child) { return showsFocus(child, window); });
}

// Where a control sits in the window's reading order: the bar on top, the navigation at the side, the page, the
// navigation at the bottom.
int regionOf(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        const QString name = item->objectName();
        if (name == u"appBar"_s)
            return 0;
        if (name == u"RailTransition"_s || name == u"macSidebar"_s)
            return 1;
        if (name == u"BarTransition"_s || name == u"iosTabBar"_s)
            return 3;
    }
    return 2;
}

// WCAG relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// A text a reader sees, as drawn: its words, colour against its background and whether it is large by WCAG's
// measure (at least 24 px, or 18.66 px bold), where 3:1 suffices.
struct ShownText {
    QString objectName;
    QString path;
    QString text;
    QColor colour;
    QColor background;
    bool large = false;
};

void collectTexts(QQuickItem *item, const QQuickWindow &window, const QImage &picture, QList<ShownText> &found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant text = item->property("text");
    const QVariant colour = item->property("color");
    const QFont font = item->property("font").value<QFont>();
    // Texts of controls that cannot be used are exempt, as WCAG has it.
    if (text.typeId() == QMetaType::QString && colour.canConvert<QColor>() && isSpeakable(text.toString()) &&
        item->isEnabled() && !item->inherits("QQuickControl")) {
        const QRect area = shownArea(item, window).toAlignedRect() & picture.rect();
        if (area.width() > 2 && area.height() > 2) {
            const QColor background = dominantColour(picture, area);
            const double opacity = effectiveOpacity(item);
            QColor drawn = colour.value<QColor>();
            const double alpha = opacity * drawn.alphaF();
            drawn = QColor::fromRgbF(alpha * drawn.redF() + (1 - alpha) * background.redF(),
                                     alpha * drawn.greenF() + (1 - alpha) * background.greenF(),
                                     alpha * drawn.blueF() + (1 - alpha) * background.blueF());
            const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
            QStringList path;
            for (auto *outer = item; outer; outer = outer->parentItem()) {
                if (!outer->objectName().isEmpty())
                    path.prepend(outer->objectName());
            }
            found << ShownText{item->objectName(),
                               path.join(u'/'),
                               text.toString().left(40),
                               drawn,
                               background,
                               pixels >= 24 || (font.weight() >= QFont::DemiBold && pixels >= 18.66)};
        }
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, window, picture, found);
}

// Texts whose colours the Apple looks' design fixes below WCAG's ratios, each with the ratio that design gives
// it at the least: it may not get fainter than that, and no other text may join them.
struct DesignException {
    QString objectName;
    double designRatio;
};
const QList<DesignException> &appleDesignExceptions()
{
    static const QList<DesignException> exceptions{
        // The tab bar: the system's inactive grey (0xFF999999, 0xFF757575 dark) and tint blue on the bar.
        {u"iosTabLabel"_s, 2.7},
        // The Work screen's contact label: the primary colour of the Material theme (black in dark mode) on the
        // dark elevated button.
        {u"workContactLabel"_s, 1.8},
        // The About page's version: 0xFF007AFF on the button filled with the canvas of the toolkit's default light
        // theme (0xFFFAFAFA), the theme the Apple looks' contact buttons take their fill from too.
        {u"versionLabel"_s, 3.8},
    };
    return exceptions;
}

QQuickItem *firstVisible(QuickFixture &scene, const QString &objectName)
{
    for (QQuickItem *item : QuickFixture::findItems(scene.window().contentItem(), objectName)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

bool inView(QQuickItem *item, const QQuickWindow &window)
{
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, window.width(), window.height()).contains(area))
        return false;
    // Inside every clipping view around it.
    for (QQuickItem *outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !outer->mapRectToScene(outer->boundingRect()).contains(area))
            return false;
    }
    return true;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }
    void controlsAreNamed_data();
    void controlsAreNamed();
    void keyboardReachesEveryControl_data();
    void keyboardReachesEveryControl();
    void textsStandOutFromTheirBackground_data();
    void textsStandOutFromTheirBackground();

private:
    std::unique_ptr<QuickFixture> start(QSize size, const QString &locale, bool dark = false);
    bool showScreen(QuickFixture &scene, int screen);
    static QList<QAccessibleInterface *> controls(QuickFixture &scene);
};

std::unique_ptr<QuickFixture> TestAccessibility::start(QSize size, const QString &locale, bool dark)
{
    SessionOptions options = optionsForLook();
    options.dark = dark;
    auto scene = std::make_unique<QuickFixture>(size, locale, options);
    // A Monday afternoon, the shop open: the opening status shows in its own colour, whatever the time of the run.
    if (!scene->startShopClockAt(u"2026-12-14T14:00"_s))
        return nullptr;
    return scene->startApp() ? std::move(scene) : nullptr;
}

// Screens 0 to 3 through the shell's own navigation; 4 is the About page, opened from the Company screen.
bool TestAccessibility::showScreen(QuickFixture &scene, int screen)
{
    const int destination = std::min(screen, 3);
    bool chosen = false;
    for (const QString &prefix : {u"barDestination"_s, u"railDestination"_s, u"iosTab"_s, u"macSidebarItem"_s}) {
        if (QQuickItem *item = firstVisible(scene, prefix + QString::number(destination))) {
            scene.click(item);
            chosen = true;
            break;
        }
    }
    scene.advance(1100);
    // The chosen screen shows, and no other.
    for (int other = 0; other < 4; ++other) {
        if ((firstVisible(scene, u"AppScreen%1"_s.arg(other + 1)) != nullptr) != (other == destination))
            return false;
    }
    if (!chosen)
        return false;
    if (screen < 4)
        return true;
    QQuickItem *content = firstVisible(scene, u"Screen4Content"_s);
    if (!content)
        return false;
    content->setProperty("contentY", content->property("contentHeight").toDouble() - content->height());
    scene.advance(16);
    scene.click(firstVisible(scene, u"aboutLink"_s));
    scene.advance(1100);
    return firstVisible(scene, u"ThisApp"_s) != nullptr;
}

QList<QAccessibleInterface *> TestAccessibility::controls(QuickFixture &scene)
{
    // Controls publish their names and roles once assistive technology is active; say it is, for what is shown.
    QAccessible::setActive(true);
    QList<QAccessibleInterface *> found;
    collectControls(QAccessible::queryAccessibleInterface(&scene.window()), found);
    return found;
}

void TestAccessibility::controlsAreNamed_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names"); // some names that must be there
    const QStringList screens{u"home"_s, u"showroom"_s, u"work"_s, u"company"_s, u"about"_s};
    const QList<QStringList> english{
        {u"Order Flowers"_s}, {}, {}, {u"Call"_s, u"Facebook"_s, u"About this app"_s}, {u"Back"_s}};
    const QList<QStringList> dutch{
        {u"Bloemen Bestellen"_s}, {}, {}, {u"Bel"_s, u"Facebook"_s, u"Over deze App"_s}, {u"Terug"_s}};
    for (int screen = 0; screen < screens.size(); ++screen) {
        for (const QSize size : {QSize(600, 900), QSize(1500, 900)}) {
            const QString row = screens[screen] + u' ' + QString::number(size.width());
            QTest::addRow("%s en_GB", qPrintable(row)) << screen << size << u"en_GB"_s << english[screen];
            QTest::addRow("%s nl_NL", qPrintable(row)) << screen << size << u"nl_NL"_s << dutch[screen];
        }
    }
}

void TestAccessibility::controlsAreNamed()
{
    QFETCH(int, screen);
    QFETCH(QSize, size);
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    auto scene = start(size, locale);
    QVERIFY(scene);
    QVERIFY(showScreen(*scene, screen));

    const QList<QAccessibleInterface *> found = controls(*scene);
    QVERIFY(!found.isEmpty());
    QStringList unnamed;
    QStringList shown;
    for (QAccessibleInterface *control : found) {
        const QString name = control->text(QAccessible::Name);
        shown << name;
        if (!isSpeakable(name))
            unnamed << describe(control);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(u"unnamed controls:\n  "_s + unnamed.join(u"\n  "_s)));
    for (const QString &name : names)
        QVERIFY2(shown.contains(name), qPrintable(name + u" not among "_s + shown.join(u", "_s)));
}

void TestAccessibility::keyboardReachesEveryControl_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("size");
    const QStringList screens{u"home"_s, u"showroom"_s, u"work"_s, u"company"_s, u"about"_s};
    for (int screen = 0; screen < screens.size(); ++screen) {
        QTest::addRow("%s 600", qPrintable(screens[screen])) << screen << QSize(600, 700);
        QTest::addRow("%s 1500", qPrintable(screens[screen])) << screen << QSize(1500, 700);
    }
}

void TestAccessibility::keyboardReachesEveryControl()
{
    QFETCH(int, screen);
    QFETCH(QSize, size);
    auto scene = start(size, u"en_GB"_s);
    QVERIFY(scene);
    QVERIFY(showScreen(*scene, screen));

    // What Tab should reach: the shown controls that take the focus from the keyboard, in the screen's order.
    QList<QQuickItem *> expected;
    for (QAccessibleInterface *control : controls(*scene)) {
        auto *item = qobject_cast<QQuickItem *>(control->object());
        if (item && item->activeFocusOnTab() && item->isEnabled())
            expected << item;
    }
    QVERIFY(!expected.isEmpty());

    QList<QQuickItem *> reached;
    QStringList problems;
    for (int step = 0; step < 3 * expected.size() + 10; ++step) {
        QTest::keyClick(&scene->window(), Qt::Key_Tab);
        scene->advance(300); // ripples and scrolling settle
        QQuickItem *focused = scene->window().activeFocusItem();
        if (!focused || !expected.contains(focused))
            continue;
        if (!reached.isEmpty() && focused == reached.first())
            break; // round the whole chain
        if (reached.contains(focused)) {
            problems << u"reached twice: "_s + focused->objectName();
            break;
        }
        reached << focused;
        if (!showsFocus(focused, scene->window()))
            problems << u"no focus shown: "_s + describe(QAccessible::queryAccessibleInterface(focused));
        if (!inView(focused, scene->window()))
            problems << u"focused out of view: "_s + describe(QAccessible::queryAccessibleInterface(focused));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
    QStringList missed;
    for (QQuickItem *item : expected) {
        if (!reached.contains(item))
            missed << describe(QAccessible::queryAccessibleInterface(item));
    }
    QVERIFY2(missed.isEmpty(), qPrintable(u"not reached with Tab:\n  "_s + missed.join(u"\n  "_s)));
    // In reading order, region by region and each region in its own order, wherever the chain was entered.
    std::stable_sort(expected.begin(), expected.end(),
                     [](QQuickItem *a, QQuickItem *b) { return regionOf(a) < regionOf(b); });
    const qsizetype start = expected.indexOf(reached.first());
    QList<QQuickItem *> rotated = expected.mid(start) + expected.mid(0, start);
    QCOMPARE(reached, rotated);
}

void TestAccessibility::textsStandOutFromTheirBackground_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    const QStringList screens{u"home"_s, u"showroom"_s, u"work"_s, u"company"_s, u"about"_s};
    for (int screen = 0; screen < screens.size(); ++screen) {
        for (const QSize size : {QSize(600, 900), QSize(1500, 900)}) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s %d %s", qPrintable(screens[screen]), size.width(), dark ? "dark" : "light")
                    << screen << size << dark;
            }
        }
    }
}

void TestAccessibility::textsStandOutFromTheirBackground()
{
    QFETCH(int, screen);
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    auto scene = start(size, u"en_GB"_s, dark);
    QVERIFY(scene);
    QVERIFY(showScreen(*scene, screen));
    QVERIFY(scene->finishBackgroundWork());
    scene->advance(16);

    // Measured on what a desktop shows: Qt Quick's OpenGL renderer, which draws what the software one leaves out.
#if !defined(ZELVANO_SANITIZED)
    QCOMPARE(scene->window().rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
#endif
    const QImage picture = scene->window().grabWindow().convertToFormat(QImage::Format_RGB32);
    QList<ShownText> texts;
    collectTexts(scene->window().contentItem(), scene->window(), picture, texts);
    QVERIFY(!texts.isEmpty());
    QStringList faint;
    for (const ShownText &text : texts) {
        const double ratio = contrast(text.colour, text.background);
        double needed = text.large ? 3.0 : 4.5;
        if (scene->session().flags().isApple()) {
            for (const DesignException &exception : appleDesignExceptions()) {
                if (exception.objectName == text.objectName)
                    needed = std::min(needed, exception.designRatio);
            }
        }
        if (ratio < needed) {
            faint << u"%1 \"%2\": %3 on %4, %5:1 (needs %6:1)"_s
                         .arg(text.path, text.text, text.colour.name(), text.background.name())
                         .arg(ratio, 0, 'f', 2)
                         .arg(needed, 0, 'f', 1);
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(u"texts too faint to read:\n  "_s + faint.join(u"\n  "_s)));
}

ZELVANO_LOOK_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
