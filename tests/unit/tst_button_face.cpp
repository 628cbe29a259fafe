#include "app_session.h"
#include "theme/current_theme.h"
#include "theme/look.h"

#include <QTest>

/// The touch feedback of the app's button face: the press highlight of the theme in effect over the face's fill.
class TestButtonFace : public QObject {
    Q_OBJECT

private slots:
    void highlightFollowsTheBrightness_data();
    void highlightFollowsTheBrightness();
    void pressedFill_data();
    void pressedFill();

private:
    AppSession m_session{{}, nullptr};
};

void TestButtonFace::highlightFollowsTheBrightness_data()
{
    QTest::addColumn<CurrentTheme::Kind>("kind");
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("highlight");
    QTest::newRow("Material light") << CurrentTheme::Kind::Material << false << QRgb(0xFFEFEFEF);
    QTest::newRow("Material dark") << CurrentTheme::Kind::Material << true << QRgb(0xFF1E1E1E);
    // The macOS shell in dark mode draws its faces on dark surfaces too.
    QTest::newRow("macOS dark") << CurrentTheme::Kind::Mac << true << QRgb(0xFF1E1E1E);
    QTest::newRow("iOS") << CurrentTheme::Kind::Ios << false << QRgb(0xFFEFEFEF);
}

void TestButtonFace::highlightFollowsTheBrightness()
{
    QFETCH(CurrentTheme::Kind, kind);
    QFETCH(bool, isDark);
    QFETCH(QRgb, highlight);
    m_session.theme().select(kind, isDark);
    const ButtonLook button =
        LookValues::build(LookInput::of(m_session.flags(), m_session.theme(), m_session.responsive())).button;
    QCOMPARE(button.highlightColor.rgba(), highlight);
    if (kind == CurrentTheme::Kind::Material)
        QCOMPARE(button.highlightColor, m_session.theme().material().highlightColor);
}

void TestButtonFace::pressedFill_data()
{
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("highlight");
    QTest::addColumn<QRgb>("pressed");
    // A transparent face shows the highlight whole.
    QTest::newRow("transparent, light") << QRgb(0x00000000) << QRgb(0xFFEFEFEF) << QRgb(0xFFEFEFEF);
    QTest::newRow("transparent, dark") << QRgb(0x00FFFFFF) << QRgb(0xFF1E1E1E) << QRgb(0xFF1E1E1E);
    // An opaque face keeps half its colour, so white text on the dark-red order button stays readable.
    QTest::newRow("order button, light") << QRgb(0xFF8E1F13) << QRgb(0xFFEFEFEF) << qRgba(0xBE, 0x87, 0x81, 0xFF);
    QTest::newRow("white, dark") << QRgb(0xFFFFFFFF) << QRgb(0xFF1E1E1E) << qRgba(0x8E, 0x8E, 0x8E, 0xFF);
    // The back control's half-transparent white: the highlight at three quarters over it.
    QTest::newRow("white at 50 %, dark") << QRgb(0x80FFFFFF) << QRgb(0xFF1E1E1E) << qRgba(0x3E, 0x3E, 0x3E, 0xDF);
    // A transparent highlight changes nothing.
    QTest::newRow("no highlight") << QRgb(0xFF8E1F13) << QRgb(0x00FFFFFF) << QRgb(0xFF8E1F13);
    QTest::newRow("nothing at all") << QRgb(0x00000000) << QRgb(0x00FFFFFF) << QRgb(0x00000000);
}

void TestButtonFace::pressedFill()
{
    QFETCH(QRgb, fill);
    QFETCH(QRgb, highlight);
    QFETCH(QRgb, pressed);
    const QColor shown = ButtonLook::pressedFillFor(QColor::fromRgba(fill), QColor::fromRgba(highlight));
    // Within one step of each channel: the mix is computed in floating point.
    const QColor expected = QColor::fromRgba(pressed);
    QVERIFY2(qAbs(shown.red() - expected.red()) <= 1 && qAbs(shown.green() - expected.green()) <= 1 &&
                 qAbs(shown.blue() - expected.blue()) <= 1 && qAbs(shown.alpha() - expected.alpha()) <= 1,
             qPrintable(shown.name(QColor::HexArgb) + QStringLiteral(" instead of ") + expected.name(QColor::HexArgb)));
}

QTEST_GUILESS_MAIN(TestButtonFace)
#include "tst_button_face.moc"
