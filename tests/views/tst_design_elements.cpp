#include "app/shared/photo_decoding.h"
#include "assets.h"
#include "fake_channel.h"
#include "pixels.h"
#include "quick_fixture.h"
#include "test_display.h"
#include "theme/current_theme.h"
#include "theme/look.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <tavrin/memory_release.h>

using namespace Qt::StringLiterals;

/// Tests of the shared cards, the divider and the two tappable boxes as drawn.
class TestDesignElements : public QObject {
    Q_OBJECT

private slots:
    void init();
    void longTitleIsElided();
    void emptyCardKeepsItsFrame();
    void cardColoursFollowTheTheme_data();
    void cardColoursFollowTheTheme();
    void menuLinkRunsItsActionOncePerTap();
    void focusedFaceTakesSpaceReturnAndEnter_data();
    void focusedFaceTakesSpaceReturnAndEnter();
    void promoButtonFailureIsLogged();
    void hiddenPhotoIsNotDecodedAgain();
    void photoStaysDrawnThroughAResize();
    void hiddenPhotoLetsGoOfItsPictureAtRest();
    void darkCardBorderShowsAroundFilledContent();
    void pressShowsTheHighlightWithoutARipple_data();
    void pressShowsTheHighlightWithoutARipple();

private:
    FakeChannel m_channel;
};

void TestDesignElements::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestDesignElements::longTitleIsElided()
{
    QuickFixture scene(QSize(300, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QQuickItem *card = scene.loadQml("import QtQuick\nimport Zelvano\nItem { MainContainerCard { width: 300; "
                                     "title: 'A title far too long to stand on one line of a narrow card' } }\n");
    QVERIFY(card);
    QQuickItem *title = scene.find(u"cardTitle"_s);
    QVERIFY(title);
    QCOMPARE(title->property("lineCount").toInt(), 1);
    QVERIFY(title->property("truncated").toBool());
    // The divider stays 120 wide and centred in the card.
    QQuickItem *divider = scene.find(u"DivLine120"_s);
    QVERIFY(divider);
    QCOMPARE(divider->width(), 120.0);
    const QPointF centre = divider->mapToScene(QPointF(divider->width() / 2, 0));
    QCOMPARE(centre.x(), 150.0);
}

void TestDesignElements::emptyCardKeepsItsFrame()
{
    QuickFixture scene(QSize(400, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QVERIFY(scene.loadQml("import QtQuick\nimport Zelvano\nItem { MainContainerCard { width: 400; title: 'T' } }\n"));
    QQuickItem *card = scene.find(u"MainContainerCard"_s);
    QQuickItem *title = scene.find(u"cardTitle"_s);
    QVERIFY(card && title);
    // Margin and padding of 9 on both sides, three gaps of 12, the title and the one-pixel divider.
    QCOMPARE(card->height(), 2 * 9 + 2 * 9 + 3 * 12 + title->height() + 1);
    QCOMPARE(title->mapToItem(card, QPointF()).y(), 9 + 9 + 12.0);
}

void TestDesignElements::cardColoursFollowTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("border");
    QTest::newRow("light") << false << QColor::fromRgba(0x4D72787F);
    QTest::newRow("dark") << true << QColor::fromRgba(0x4D8C9198);
}

void TestDesignElements::cardColoursFollowTheTheme()
{
    QFETCH(bool, dark);
    QFETCH(QColor, border);
    QuickFixture scene(QSize(400, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QVERIFY(scene.loadQml("import QtQuick\nimport Zelvano\nColumn { width: 400\n"
                          "  MainContainerCard { width: 400; title: 'T' }\n"
                          "  ItemContainerCard { width: 400 } }\n"));
    scene.session().theme().select(CurrentTheme::Kind::Material, dark);
    scene.advance(16);
    const QList<QQuickItem *> frames = QuickFixture::findItems(scene.window().contentItem(), u"cardFrame"_s);
    QCOMPARE(frames.size(), 2);
    for (QQuickItem *frame : frames) {
        QCOMPARE(frame->property("border").value<QObject *>()->property("color").value<QColor>(), border);
        QCOMPARE(frame->property("color").value<QColor>(), QColor::fromRgba(0x1A9E9E9E));
        QCOMPARE(frame->property("radius").toDouble(), 6.0);
    }
}

void TestDesignElements::menuLinkRunsItsActionOncePerTap()
{
    QuickFixture scene(QSize(400, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\nItem { property int taps: 0\n"
                                     "  MenuButtonIntLink { objectName: 'link'; onTap: parent.taps++\n"
                                     "    Text { text: 'Monday' } } }\n");
    QVERIFY(root);
    QQuickItem *link = scene.find(u"link"_s);
    QVERIFY(link);
    scene.click(link);
    QCOMPARE(root->property("taps").toInt(), 1);
    scene.click(link);
    QCOMPARE(root->property("taps").toInt(), 2);
}

void TestDesignElements::focusedFaceTakesSpaceReturnAndEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// A link-like button is pressed from the keyboard as in a browser: once per key, with Return and Enter as well as
// Space.
void TestDesignElements::focusedFaceTakesSpaceReturnAndEnter()
{
    QFETCH(int, key);
    QuickFixture scene(QSize(400, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\nItem { property int clicks: 0\n"
                                     "  ButtonFace { objectName: 'face'; width: 100; height: 40; text: 'Go'\n"
                                     "    onClicked: parent.clicks++ } }\n");
    QVERIFY(root);
    QQuickItem *face = scene.find(u"face"_s);
    QVERIFY(face);
    face->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(face->hasActiveFocus());
    QTest::keyClick(&scene.window(), Qt::Key(key));
    scene.advance(16);
    QCOMPARE(root->property("clicks").toInt(), 1);
}

void TestDesignElements::promoButtonFailureIsLogged()
{
    m_channel.services = {u"url_launcher"_s};
    m_channel.failing = {u"url_launcher.launch"_s};
    QuickFixture scene(QSize(400, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    scene.session().setChannel(&m_channel);
    QVERIFY(scene.load(u"OrderFlowersButton"_s));
    const QString target = u"https://www.zelvano.example/webshop/item/bloemen-bestellen"_s;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Could not launch link "_s + target));
    scene.click(scene.find(u"promoButton"_s));
    QCOMPARE(m_channel.calls.size(), 1);
    QCOMPARE(m_channel.calls.first().arguments.value(u"url"_s).toString(), target);
    QCOMPARE(m_channel.calls.first().arguments.value(u"newWindow"_s).toBool(), true);
    // Still usable: a second tap tries again.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Could not launch link "_s + target));
    scene.click(scene.find(u"promoButton"_s));
    QCOMPARE(m_channel.calls.size(), 2);
}

void TestDesignElements::hiddenPhotoIsNotDecodedAgain()
{
    // A photograph on a page behind another (the Apple shells keep every tab's page alive) is decoded when it
    // is first seen and not again while hidden, whatever the window does meanwhile.
    QuickFixture scene(QSize(600, 400));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\n"
                                     "Item { property alias page: page\n"
                                     "  Item { id: page; visible: false; width: parent.width\n"
                                     "    Photo { objectName: 'photo'; path: 'assets/images/homeheader.jpg' } } }\n");
    QVERIFY(root);
    auto *photo = scene.find(u"photo"_s);
    QVERIFY(photo);
    QQuickItem *page = root->property("page").value<QQuickItem *>();
    QVERIFY(page);
    const QString path = u"assets/images/homeheader.jpg"_s;
    auto decodedAt = [&](double width) {
        const QSizeF shown = scene.session().assets().sizeWithin(path, width);
        return QSize(qCeil(shown.width() * scene.window().effectiveDevicePixelRatio()),
                     qCeil(shown.height() * scene.window().effectiveDevicePixelRatio()));
    };

    QCOMPARE(photo->property("source").toUrl(), QUrl()); // never seen, never loaded
    page->setVisible(true);
    scene.settle();
    // Asked for at the first frame that has placed it.
    QTRY_COMPARE(photo->property("source").toUrl(), scene.session().assets().url(path));
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(600));

    page->setVisible(false);
    for (int width : {500, 0, 320})
        scene.resize(QSize(width, 400));
    QCOMPARE(photo->property("source").toUrl(), scene.session().assets().url(path));
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(600));
    QCOMPARE(photo->width(),
             scene.session().assets().sizeWithin(path, 320).width()); // laid out at the new size all the same

    // Seen again, it shows its picture scaled until the size has settled, then the picture decoded at that size.
    page->setVisible(true);
    scene.settle();
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(600));
    scene.advance(PhotoDecoding::settleMs + 16);
    QVERIFY(scene.finishBackgroundWork());
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(320));
}

void TestDesignElements::hiddenPhotoLetsGoOfItsPictureAtRest()
{
    // Once the window rests, a photograph on a page not shown lets go of its picture, which goes back to the system
    // with the rest of the memory, and has it decoded again when it is shown; one shown keeps its picture.
    QuickFixture scene(QSize(600, 400));
    tavrin::MemoryRelease release(scene.window(), 50);
    QSignalSpy rested(&release, &tavrin::MemoryRelease::released);
    QQuickItem *root = scene.loadQml("import QtQuick\nimport Zelvano\n"
                                     "Item { property alias page: page\n"
                                     "  Photo { objectName: 'shown'; path: 'assets/images/homeheader.jpg' }\n"
                                     "  Item { id: page; width: parent.width\n"
                                     "    Photo { objectName: 'photo'; path: 'assets/images/homeheader.jpg' } } }\n");
    QVERIFY(root);
    QVERIFY(scene.finishBackgroundWork());
    auto *photo = scene.find(u"photo"_s);
    auto *shown = scene.find(u"shown"_s);
    QVERIFY(photo && shown);
    QCOMPARE(photo->property("status").toInt(), 1); // Image.Ready
    const QUrl file = photo->property("source").toUrl();
    QVERIFY(!file.isEmpty());

    root->property("page").value<QQuickItem *>()->setVisible(false);
    scene.settle();
    QVERIFY(rested.wait(5000));
    QCOMPARE(photo->property("source").toUrl(), QUrl());
    QCOMPARE(photo->property("status").toInt(), 0); // Image.Null: no picture held
    QCOMPARE(shown->property("status").toInt(), 1);

    root->property("page").value<QQuickItem *>()->setVisible(true);
    scene.settle();
    QCOMPARE(photo->property("source").toUrl(), file);
    QVERIFY(scene.finishBackgroundWork());
    QCOMPARE(photo->property("status").toInt(), 1);
}

namespace {

/// Whether `area` of the picture shows one colour only (more than nine in ten of its pixels): an image drawn empty
/// over its background, where a photograph shows many.
bool looksEmpty(const QImage &picture, const QRect &area)
{
    const QColor most = dominantColour(picture, area);
    int same = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            same += picture.pixelColor(x, y) == most;
    }
    return same * 10 > inside.width() * inside.height() * 9;
}

} // namespace

void TestDesignElements::photoStaysDrawnThroughAResize()
{
    // A live resize: the window a little narrower every frame. The photograph keeps its picture, scaled, in every
    // frame (Qt Quick shows an image asked for another size empty until it is decoded), and is decoded at the last
    // size once the size has settled, not at every step.
    QuickFixture scene(QSize(600, 500));
    scene.session().theme().select(CurrentTheme::Kind::Material, false);
    QVERIFY(scene.loadQml("import QtQuick\nimport Zelvano\n"
                          "Rectangle { color: 'white'\n"
                          "  Photo { objectName: 'photo'; path: 'assets/images/homeheader.jpg' } }\n"));
    QVERIFY(scene.finishBackgroundWork());
    auto *photo = scene.find(u"photo"_s);
    QVERIFY(photo);
    const QString path = u"assets/images/homeheader.jpg"_s;
    const double ratio = scene.window().effectiveDevicePixelRatio();
    const auto decodedAt = [&](double width) {
        const QSizeF shown = scene.session().assets().sizeWithin(path, width);
        return QSize(qCeil(shown.width() * ratio), qCeil(shown.height() * ratio));
    };
    const auto shownArea = [&] {
        const QRectF area = photo->mapRectToScene(QRectF(0, 0, photo->width(), photo->height()));
        return QRect(QPoint(qCeil(area.left() * ratio), qCeil(area.top() * ratio)),
                     QPoint(qFloor(area.right() * ratio) - 1, qFloor(area.bottom() * ratio) - 1));
    };
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(600));
    QVERIFY2(!looksEmpty(scene.window().grabWindow(), shownArea()),
             "the photograph shows, or the check proves nothing");

    for (int width = 580; width >= 400; width -= 20) {
        scene.resize(QSize(width, 500));
        scene.advance(16);
        QVERIFY2(!looksEmpty(scene.window().grabWindow(), shownArea()),
                 qPrintable(u"empty at "_s + QString::number(width)));
        QCOMPARE(photo->width(), scene.session().assets().sizeWithin(path, width).width());
    }
    QCOMPARE(photo->property("sourceSize").toSize(), decodedAt(600));

    // Settled: decoded at the last size, and drawn all the while.
    scene.advance(PhotoDecoding::settleMs + 16);
    QElapsedTimer waited;
    waited.start();
    while (photo->property("sourceSize").toSize() != decodedAt(400) || !scene.finishBackgroundWork()) {
        QVERIFY2(!looksEmpty(scene.window().grabWindow(), shownArea()), "empty while decoded at the new size");
        QVERIFY(waited.elapsed() < 10000);
        scene.advance(16);
    }
    QCOMPARE(photo->property("status").toInt(), 1); // Image.Ready
    QVERIFY(!looksEmpty(scene.window().grabWindow(), shownArea()));
}

namespace {

QColor over(QRgb top, QRgb below)
{
    const double alpha = qAlpha(top) / 255.0;
    const auto mix = [alpha](int a, int b) { return qRound(a * alpha + b * (1 - alpha)); };
    return QColor(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)), mix(qBlue(top), qBlue(below)));
}

} // namespace

void TestDesignElements::darkCardBorderShowsAroundFilledContent()
{
    // The order button's face fills its card; in the dark theme the card's grey line stays seen inside the card's
    // edge, and the face follows the card's round corners.
#if defined(ZELVANO_SANITIZED)
    QSKIP("where a one-pixel line lands is the OpenGL renderer's, which the normal build's view tests use");
#endif
    QuickFixture scene(QSize(400, 200));
    scene.session().theme().select(CurrentTheme::Kind::Material, true);
    QVERIFY(scene.loadQml("import QtQuick\nimport Zelvano\n"
                          "Rectangle { color: '#131313'; OrderFlowersButton { x: 20; y: 20 } }\n"));
    QQuickItem *frame = QuickFixture::findItem(scene.find(u"OrderFlowersButton"_s), u"cardFrame"_s);
    QVERIFY(frame);
    // The pixels that hold the middle of the frame's one-pixel line on each side (the frame may end part way into a
    // pixel; the renderer draws the line in the pixel its middle falls in, a little lighter where it covers it only
    // in part).
    const QRectF area = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRect edge(QPoint(qFloor(area.left() + 0.5), qFloor(area.top() + 0.5)),
                     QPoint(qFloor(area.right() - 0.5), qFloor(area.bottom() - 0.5)));
    const QImage shot = scene.window().grabWindow();
    const double ratio = scene.window().effectiveDevicePixelRatio();
    const auto at = [&](int x, int y) { return shot.pixelColor(qRound(x * ratio), qRound(y * ratio)); };
    const QColor page = QColor::fromRgba(0xFF131313);
    const QColor red = PromoLook{}.color;

    const QColor line = over(0x339E9E9E, page.rgba());
    for (const QPoint &onEdge : {QPoint(edge.left(), edge.center().y()), QPoint(edge.right(), edge.center().y()),
                                 QPoint(edge.center().x(), edge.top()), QPoint(edge.center().x(), edge.bottom())})
        QVERIFY2(QuickFixture::isNear(at(onEdge.x(), onEdge.y()), line, 6),
                 qPrintable(at(onEdge.x(), onEdge.y()).name() + u" at %1, %2"_s.arg(onEdge.x()).arg(onEdge.y())));
    // Just inside the line, the face.
    QVERIFY(QuickFixture::isNear(at(edge.left() + 2, edge.center().y()), red, 3));
    // The corners are round: the page shows at the very corner, not the face.
    for (const QPoint &corner : {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()})
        QVERIFY2(QuickFixture::isNear(at(corner.x(), corner.y()), page, 12),
                 qPrintable(at(corner.x(), corner.y()).name()));
}

void TestDesignElements::pressShowsTheHighlightWithoutARipple_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("dark");
    const QList<std::pair<QByteArray, QString>> buttons{
        {"MenuButtonIntLink { Text { text: 'Monday' } }", u"menuLinkButton"_s},
        {"OrderFlowersButton {}", u"promoButton"_s},
        {"CallButton {}", u"contactButton"_s},
        {"FacebookButton {}", u"FacebookButton"_s},
    };
    for (const auto &[qml, button] : buttons) {
        for (bool dark : {false, true})
            QTest::addRow("%s, %s", qPrintable(button), dark ? "dark" : "light") << qml << button << dark;
    }
}

void TestDesignElements::pressShowsTheHighlightWithoutARipple()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, button);
    QFETCH(bool, dark);
    // The release follows the button's link, which the fake launcher opens.
    m_channel.services = {u"url_launcher"_s};
    m_channel.failing.clear();
    QuickFixture scene(QSize(400, 300));
    scene.session().theme().select(CurrentTheme::Kind::Material, dark);
    scene.session().setChannel(&m_channel);
    QVERIFY(scene.loadQml("import QtQuick\nimport Zelvano\nItem { " + qml + " }\n"));
    QQuickItem *control = scene.find(button);
    QVERIFY(control);
    auto *face = control->property("background").value<QQuickItem *>();
    QVERIFY(face);
    const QColor fill = face->property("color").value<QColor>();

    const QPoint centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    QTest::mousePress(&scene.window(), Qt::LeftButton, {}, centre);
    scene.advance(16);
    const QColor highlight = QColor::fromRgba(dark ? 0xFF1E1E1E : 0xFFEFEFEF);
    QCOMPARE(face->property("color").value<QColor>(), ButtonLook::pressedFillFor(fill, highlight));
    QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, centre);
    scene.advance(16);
    QCOMPARE(face->property("color").value<QColor>(), fill);
    // The highlight is the only feedback: no ripple is drawn.
    QVERIFY(!QuickFixture::hasItemOfClass(scene.window().contentItem(), "Ripple"));
}

ZELVANO_VIEW_TEST_MAIN(TestDesignElements)
#include "tst_design_elements.moc"
