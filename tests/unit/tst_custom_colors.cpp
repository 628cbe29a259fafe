/*
 * Checks CustomColors from both sides: the QRgb constants that C++ reads, and the properties and
 * invokable method that QML reaches through the meta-object. The opacity table runs each row
 * through the QRgb overload and the QColor overload, so the two cannot drift apart. The property
 * tests work as a pair: one compares named rows with their constants, the other counts the
 * declared properties, so one added without a row is noticed.
 */
#include "theme/custom_colors.h"

#include <QMetaProperty>
#include <QTest>
#include <limits>

/// Tests of the palette and the opacity rule.
class TestCustomColors : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs that first to fill
    // the table, so the two names must change together.
    void withOpacity_data();
    void withOpacity();
    void withOpacityKeepsAnInvalidColourInvalid();
    void withOpacityIsInvokable();
    void qmlPropertiesServeTheConstants_data();
    void qmlPropertiesServeTheConstants();
    void everyQmlPropertyIsConstantAndReadOnly();
    void splashColoursAreEqualAndTransparent();
    void emailIconIsTheLightFocusRed();
};

void TestCustomColors::withOpacity_data()
{
    // The streamed values must have exactly the column's type. A bare 0x1A9E9E9E is an int, hence
    // the QRgb(...) around the literals.
    QTest::addColumn<QRgb>("base");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QRgb>("expected");

    // Halves round up, also where 255 × opacity is a hair off the half in binary.
    QTest::newRow("grey 0.1: 25.5 up") << CustomColors::grey500 << 0.1 << QRgb(0x1A9E9E9E);
    QTest::newRow("grey 0.3: 76.5 up") << CustomColors::grey500 << 0.3 << QRgb(0x4D9E9E9E);
    QTest::newRow("grey 0.5: 127.5 up") << CustomColors::grey500 << 0.5 << QRgb(0x809E9E9E);
    QTest::newRow("grey 0.7: 178.5 up") << CustomColors::grey500 << 0.7 << QRgb(0xB39E9E9E);
    QTest::newRow("grey 0.9: 229.5 up") << CustomColors::grey500 << 0.9 << QRgb(0xE69E9E9E);
    // In binary 0.1 × 3 lands slightly above the literal 0.3, yet it has to give the same alpha:
    // 76.5 up to 77, which is 0x4D.
    QTest::newRow("computed 0.1 × 3") << CustomColors::grey500 << 0.1 * 3 << QRgb(0x4D9E9E9E);
    // Just below a half rounds down.
    QTest::newRow("25.49 down") << CustomColors::grey500 << 25.49 / 255 << QRgb(0x199E9E9E);
    QTest::newRow("grey 0.2: card border") << CustomColors::grey500 << 0.2 << QRgb(0x339E9E9E);
    // 0.12 × 255 is 30.6, which rounds to 31 (0x1F), so the ready-made white12 must carry that
    // alpha.
    QTest::newRow("white 0.12: indicator") << CustomColors::white << 0.12 << CustomColors::white12;
    QTest::newRow("outline light 0.3") << QRgb(0xFF72787F) << 0.3 << QRgb(0x4D72787F);
    QTest::newRow("outline dark 0.3") << QRgb(0xFF8C9198) << 0.3 << QRgb(0x4D8C9198);
    // The ends and beyond.
    QTest::newRow("0") << CustomColors::grey500 << 0.0 << QRgb(0x009E9E9E);
    QTest::newRow("1") << CustomColors::grey500 << 1.0 << CustomColors::grey500;
    QTest::newRow("below 0 clamps") << CustomColors::grey500 << -0.5 << QRgb(0x009E9E9E);
    QTest::newRow("above 1 clamps") << CustomColors::grey500 << 1.5 << CustomColors::grey500;
    // NaN fails ordinary comparisons and its conversion to an integer is undefined, so clamping to
    // 0 and 1 must cover it explicitly.
    QTest::newRow("NaN counts as 0") << CustomColors::grey500 << std::numeric_limits<double>::quiet_NaN()
                                     << QRgb(0x009E9E9E);
    // The base's own alpha is replaced, not multiplied.
    QTest::newRow("replaces alpha") << CustomColors::sidebarIconLight << 1.0 << CustomColors::black;
    // Alpha 0 does not lose the colour channels: the white survives, and 127.5 rounds up to 128
    // (0x80).
    QTest::newRow("from transparent") << CustomColors::splashColorLight << 0.5 << QRgb(0x80FFFFFF);
}

void TestCustomColors::withOpacity()
{
    QFETCH(QRgb, base);
    QFETCH(double, opacity);
    QFETCH(QRgb, expected);

    QCOMPARE(CustomColors::withOpacity(base, opacity), expected);
    // fromRgba() keeps the alpha of the base, while the QColor(QRgb) constructor would make it
    // opaque. Likewise rgba() returns the alpha that rgb() would leave out.
    QCOMPARE(CustomColors::withOpacity(QColor::fromRgba(base), opacity).rgba(), expected);
}

void TestCustomColors::withOpacityKeepsAnInvalidColourInvalid()
{
    // A default QColor is invalid but reads as black, so rebuilding it from its channels would
    // turn "no colour" into a valid, half transparent black.
    QVERIFY(!CustomColors::withOpacity(QColor(), 0.5).isValid());
}

void TestCustomColors::withOpacityIsInvokable()
{
    CustomColors colors;
    QColor result;
    // The method is looked up by name and argument types at run time, as QML does, so a lost
    // Q_INVOKABLE or a changed signature makes this return false instead of failing to compile.
    QVERIFY(QMetaObject::invokeMethod(&colors, "withOpacity", Q_RETURN_ARG(QColor, result),
                                      Q_ARG(QColor, QColor::fromRgba(CustomColors::grey500)), Q_ARG(double, 0.1)));
    QCOMPARE(result.rgba(), QRgb(0x1A9E9E9E));
}

void TestCustomColors::qmlPropertiesServeTheConstants_data()
{
    QTest::addColumn<QRgb>("constant");

    // The row name doubles as the property name that the test looks up, so it must be spelled
    // exactly like the property.
    const auto row = [](const char *name, QRgb value) { QTest::newRow(name) << value; };
    row("primaryColorLight", CustomColors::primaryColorLight);
    row("primaryColorDark", CustomColors::primaryColorDark);
    row("secondaryColorLight", CustomColors::secondaryColorLight);
    row("scaffoldBackgroundColorLight", CustomColors::scaffoldBackgroundColorLight);
    row("scaffoldBackgroundColorDark", CustomColors::scaffoldBackgroundColorDark);
    row("cardColorLight", CustomColors::cardColorLight);
    row("cardColorDark", CustomColors::cardColorDark);
    row("elevatedButtonLight", CustomColors::elevatedButtonLight);
    row("elevatedButtonDark", CustomColors::elevatedButtonDark);
    row("hintColorLight", CustomColors::hintColorLight);
    row("hintColorDark", CustomColors::hintColorDark);
    row("shadowColorLight", CustomColors::shadowColorLight);
    row("shadowColorDark", CustomColors::shadowColorDark);
    row("focusColorLight", CustomColors::focusColorLight);
    row("focusColorDark", CustomColors::focusColorDark);
    row("highlightColorLight", CustomColors::highlightColorLight);
    row("highlightColorDark", CustomColors::highlightColorDark);
    row("splashColorLight", CustomColors::splashColorLight);
    row("splashColorDark", CustomColors::splashColorDark);
    row("whatsapp", CustomColors::whatsapp);
    row("facebook", CustomColors::facebook);
    row("instagram", CustomColors::instagram);
    row("brandTint", CustomColors::brandTint);
    row("orderButton", CustomColors::orderButton);
    row("callIcon", CustomColors::callIcon);
    row("emailIcon", CustomColors::emailIcon);
    row("smsIcon", CustomColors::smsIcon);
    row("appleAccent", CustomColors::appleAccent);
    row("sidebarIconLight", CustomColors::sidebarIconLight);
    row("sidebarIconDark", CustomColors::sidebarIconDark);
    row("white", CustomColors::white);
    row("black", CustomColors::black);
    row("white12", CustomColors::white12);
    row("black12", CustomColors::black12);
    row("grey500", CustomColors::grey500);
    row("green500", CustomColors::green500);
    row("red500", CustomColors::red500);
    row("transparent", CustomColors::transparent);
}

void TestCustomColors::qmlPropertiesServeTheConstants()
{
    QFETCH(QRgb, constant);

    const CustomColors colors;
    const QVariant value = colors.property(QTest::currentDataTag());
    // An unknown name gives an invalid QVariant, whose QColor would read as opaque black. Without
    // this check a missing property could pass wherever black is expected.
    QVERIFY2(value.isValid(), "no QML property of that name");
    QCOMPARE(value.value<QColor>().rgba(), constant);
}

void TestCustomColors::everyQmlPropertyIsConstantAndReadOnly()
{
    const QMetaObject &meta = CustomColors::staticMetaObject;
    // Every colour property has a row in qmlPropertiesServeTheConstants.
    constexpr int colourCount = 38;
    // propertyOffset() skips what is inherited, such as objectName, so only the properties of
    // CustomColors itself are counted. Adding or removing one means changing both this number and
    // the rows above.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), colourCount);
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // QML bindings do not watch a constant property for changes, so its value must stay the
        // same for the object's whole life.
        QVERIFY2(property.isConstant() && !property.isWritable(), property.name());
    }
}

void TestCustomColors::splashColoursAreEqualAndTransparent()
{
    QCOMPARE(CustomColors::splashColorLight, CustomColors::splashColorDark);
    // With the two equal, checking the alpha of one covers both.
    QCOMPARE(qAlpha(CustomColors::splashColorLight), 0);
}

void TestCustomColors::emailIconIsTheLightFocusRed()
{
    // Ties the two constants together: changing one alone fails here.
    QCOMPARE(CustomColors::emailIcon, CustomColors::focusColorLight);
}

// QColor is a plain value that needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestCustomColors)
#include "tst_custom_colors.moc"
