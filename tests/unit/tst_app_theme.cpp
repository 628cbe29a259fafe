/*
 * Checks the values of the Material light and dark themes, the font made from a text style, and
 * the mix of two themes while the app changes brightness. Most cases build a theme with
 * buildMaterialTheme and pass their own size function, which makes visible which sizes are scaled
 * and which are fixed. Properties are looked up by name through the meta-objects, so a value also
 * counts as missing when QML could not see it. The last cases go through a session, where built
 * themes must survive a resize.
 */
#include "app_session.h"
#include "responsive.h"
#include "theme/app_theme.h"
#include "theme/current_theme.h"
#include "theme/custom_colors.h"
#include "theme/look.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMetaProperty>
#include <QTest>
#include <vector>

namespace {

/// A font size that tells the nominal size it came from: n → 10 n + 0.5.
double taggedSize(int nominalSize)
{
    // Role size 17 becomes 170.5, a number that no theme would hold by accident; a size that
    // skipped the function would stay 17 and fail the comparison.
    return nominalSize * 10 + 0.5;
}

/// Reads a dotted property path ("navigationBar.selectedLabel.color") as QML would, through the gadgets' meta-objects.
QVariant readPath(QVariant value, const QString &path)
{
    // Each round replaces the value by one of its properties, so the path
    // "navigationBar.selectedLabel.color" goes from the theme to the bar, to the label and ends at
    // a colour.
    for (const QString &name : path.split(u'.')) {
        const QMetaObject *meta = value.metaType().metaObject();
        // Reached when the path goes on below a plain value such as a number, which has no
        // properties. The invalid result tells the caller that the path is wrong.
        if (meta == nullptr) {
            return {};
        }
        const int index = meta->indexOfProperty(name.toUtf8().constData());
        // A name that is not declared as a property ends here, even if the struct has a field of
        // that name.
        if (index < 0) {
            return {};
        }
        // The property is read into a variant of its own before the old value, which the pointer
        // leads into, is replaced.
        value = meta->property(index).readOnGadget(value.constData());
    }
    return value;
}

/// The text styles of a text theme, by role name, in declaration order.
std::vector<std::pair<QByteArray, TextStyle>> textRoles(const TextTheme &theme)
{
    // Names and styles are copied out, so the list does not depend on the theme passed in, which
    // may be a temporary. The fixed order lets the lists of two themes be compared index by index.
    std::vector<std::pair<QByteArray, TextStyle>> roles;
    const QMetaObject &meta = TextTheme::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        roles.emplace_back(property.name(), property.readOnGadget(&theme).value<TextStyle>());
    }
    return roles;
}

// Puts the bare number in the variant, not a QColor, so a table can use the constants directly;
// values() turns the theme's colour into the same form.
QVariant rgba(QRgb value)
{
    return QVariant::fromValue(value);
}

} // namespace

/// Tests of the Material light and dark themes.
class TestAppTheme : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void railSelectedAndUnselected_data();
    void railSelectedAndUnselected();
    void cardBorder_data();
    void cardBorder();
    void navigationBarLabelsAreAlikeAndFixedInSize_data();
    void navigationBarLabelsAreAlikeAndFixedInSize();
    void titleRoles_data();
    void titleRoles();
    void textRoleSamples_data();
    void textRoleSamples();
    void textRolesTakeTheScalableSizeOfTheirNominalSize_data();
    void textRolesTakeTheScalableSizeOfTheirNominalSize();
    void textRolesAskForSizesOnceEachInRoleOrder();
    void textRolesAreBlackInLightAndWhiteInDark_data();
    void textRolesAreBlackInLightAndWhiteInDark();
    void textRolesDifferBetweenThemesOnlyInColourAndTitleFace();
    void textStyleFont_data();
    void textStyleFont();
    void textStyleFontKeepsTheApplicationFontForUnsetParts();
    void textStyleFontOfAVanishingSizeStaysDrawable();
    void builtThemesKeepTheirSizesAfterAResize();
    void themeChangePassesThroughTheValuesBetween();
};

// Each row names one property by its path and the brightness to build. The rows are samples: they
// favour values that differ between the themes or that one might expect to differ but which do
// not.
void TestAppTheme::values_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("expected");

    const auto row = [](const char *tag, bool isDark, const char *path, const QVariant &expected) {
        QTest::newRow(tag) << isDark << QString::fromLatin1(path) << expected;
    };
    // Theme colours.
    row("light primary", false, "primaryColor", rgba(CustomColors::black));
    row("dark primary", true, "primaryColor", rgba(CustomColors::white));
    row("dark secondary header is the light value", true, "secondaryHeaderColor", rgba(0xFFFDFDFD));
    row("light page", false, "pageBackgroundColor", rgba(0xFFFCFCFF));
    row("dark page", true, "pageBackgroundColor", rgba(0xFF131313));
    row("light canvas dark grey", false, "canvasColor", rgba(0xFF1A1C1E));
    row("dark canvas light grey", true, "canvasColor", rgba(0xFFE2E2E5));
    row("dark focus", true, "focusColor", rgba(0xFFFA2A21));
    row("light hint", false, "hintColor", rgba(0xFFF8F8F8));
    // Transparent white, not transparent black: all four bytes are compared, so 0x00000000 would
    // not match.
    row("light splash transparent", false, "splashColor", rgba(0x00FFFFFF));
    row("dark splash transparent", true, "splashColor", rgba(0x00FFFFFF));
    row("no Material 3", true, "isMaterial3", false);
    // App bar.
    row("dark app bar", true, "appBar.background", rgba(0xFF131313));
    row("light app bar icons", false, "appBar.iconColor", rgba(CustomColors::black));
    row("app bar flat", true, "appBar.elevation", 0.0);
    row("app bar title not centred", false, "appBar.isTitleCentered", false);
    // Navigation bar.
    row("light bar indicator", false, "navigationBar.indicatorColor", rgba(0x1F000000));
    // The alpha 0x1F is 31 of 255, about 12 %, on white here and on black in the light theme.
    row("dark bar indicator", true, "navigationBar.indicatorColor", rgba(0x1FFFFFFF));
    row("dark bar label", true, "navigationBar.selectedLabel.color", rgba(CustomColors::white));
    row("bar label spacing", false, "navigationBar.unselectedLabel.letterSpacing", 1.0);
    // Navigation rail.
    row("light rail", false, "navigationRail.background", rgba(0xFFFCFCFF));
    row("dark rail selected icon", true, "navigationRail.selectedIconColor", rgba(CustomColors::white));
    // Card.
    row("light card", false, "card.color", rgba(0xFFF6F6F6));
    row("dark card", true, "card.color", rgba(0xFF343434));
    row("card radius", true, "card.radius", 6.0);
    // Elevated button.
    row("light button", false, "elevatedButton.background", rgba(0xFFF0F3F5));
    row("dark button dark grey", true, "elevatedButton.background", rgba(0xFF484F52));
    row("dark button black label", true, "elevatedButton.foreground", rgba(CustomColors::black));
    row("button radius", false, "elevatedButton.radius", 10.0);
    row("button flat", true, "elevatedButton.elevation", 0.0);
    row("button padding sides", false, "elevatedButton.horizontalPadding", 20.0);
    row("button padding ends", true, "elevatedButton.verticalPadding", 10.0);
    // Floating action button.
    row("light fab", false, "floatingActionButton.background", rgba(CustomColors::black));
    row("dark fab label", true, "floatingActionButton.foreground", rgba(CustomColors::black));
    // Tab bar.
    row("dark tab selected", true, "tabBar.selectedLabelColor", rgba(CustomColors::white));
    row("light tab unselected grey", false, "tabBar.unselectedLabelColor", rgba(CustomColors::grey500));
    row("tab padding", true, "tabBar.horizontalPadding", 25.0);
    row("tab padding ends", false, "tabBar.verticalPadding", 0.0);
    // Colour scheme.
    row("light scheme", false, "colorScheme.isDark", false);
    row("dark scheme", true, "colorScheme.isDark", true);
    // 60 % of 255 is 153, which is 0x99 in the first byte; the dark row's 0x80 is 128, or 50 %.
    row("light primary container at 60 %", false, "colorScheme.primaryContainer", rgba(0x99E8E8E8));
    row("dark primary container at 50 %", true, "colorScheme.primaryContainer", rgba(0x80242424));
    row("light on primary", false, "colorScheme.onPrimary", rgba(CustomColors::white));
    row("dark secondary", true, "colorScheme.secondary", rgba(0xFFF9BC49));
    row("light error", false, "colorScheme.error", rgba(0xFFBA1A1A));
    row("dark surface", true, "colorScheme.surface", rgba(0xFF1A1C1E));
    row("light outline", false, "colorScheme.outline", rgba(0xFF72787F));
    row("dark outline", true, "colorScheme.outline", rgba(0xFF8C9198));
    row("dark scrim", true, "colorScheme.scrim", rgba(CustomColors::black));
    row("light surface tint", false, "colorScheme.surfaceTint", rgba(0xFF006399));
    row("dark inverse primary", true, "colorScheme.inversePrimary", rgba(0xFF006399));
}

// Builds the theme of the row and reads the one property. A mistyped path fails at the validity
// check and is not mistaken for a wrong value.
void TestAppTheme::values()
{
    QFETCH(bool, isDark);
    QFETCH(QString, path);
    QFETCH(QVariant, expected);

    const QVariant actual = readPath(QVariant::fromValue(buildMaterialTheme(isDark, taggedSize)), path);
    QVERIFY2(actual.isValid(), "no such property");
    // Colours arrive from the theme as QColor but stand in the table as QRgb, so they are brought
    // to the same form first. Numbers and flags are compared as variants.
    if (actual.metaType() == QMetaType::fromType<QColor>()) {
        QCOMPARE(actual.value<QColor>().rgba(), expected.value<QRgb>());
    } else {
        QCOMPARE(actual, expected);
    }
}

void TestAppTheme::railSelectedAndUnselected_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("selected");
    QTest::addColumn<QRgb>("unselected");

    // Selected and unselected look the same in the light theme, so there the colours alone do not
    // show which destination is active.
    QTest::newRow("light: alike") << false << CustomColors::black << CustomColors::black;
    QTest::newRow("dark: unselected grey") << true << CustomColors::white << CustomColors::grey500;
}

void TestAppTheme::railSelectedAndUnselected()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, selected);
    QFETCH(QRgb, unselected);

    const NavigationRailStyle rail = buildMaterialTheme(isDark, taggedSize).navigationRail;
    QCOMPARE(rail.selectedLabelColor.rgba(), selected);
    QCOMPARE(rail.selectedIconColor.rgba(), selected);
    QCOMPARE(rail.unselectedLabelColor.rgba(), unselected);
    QCOMPARE(rail.unselectedIconColor.rgba(), unselected);
    // The indicator is drawn in the background colour, so it is not seen.
    QCOMPARE(rail.indicatorColor, rail.background);
}

void TestAppTheme::cardBorder_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<double>("width");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("light: none") << false << 0.0 << CustomColors::transparent;
    // The alpha 0x33 is 51 of 255, which is 20 %.
    QTest::newRow("dark: 1 px grey at 20 %") << true << 1.0 << QRgb(0x339E9E9E);
}

void TestAppTheme::cardBorder()
{
    QFETCH(bool, isDark);
    QFETCH(double, width);
    QFETCH(QRgb, color);

    const CardStyle card = buildMaterialTheme(isDark, taggedSize).card;
    QCOMPARE(card.borderWidth, width);
    QCOMPARE(card.borderColor.rgba(), color);
}

void TestAppTheme::navigationBarLabelsAreAlikeAndFixedInSize_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("light") << false << CustomColors::primaryColorLight;
    QTest::newRow("dark") << true << CustomColors::primaryColorDark;
}

// The bar's labels must not follow the window. The size function answers 500 to whatever it is
// asked, so a label that used it would stand out at once against the fixed 13.
void TestAppTheme::navigationBarLabelsAreAlikeAndFixedInSize()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, color);

    const auto hugeSize = [](int) { return 500.0; };
    const NavigationBarStyle bar = buildMaterialTheme(isDark, hugeSize).navigationBar;
    QCOMPARE(bar.selectedLabel, bar.unselectedLabel);
    // labelStyle picks by the selected flag. As both styles are equal, these two lines would not
    // notice if it picked the wrong one.
    QCOMPARE(bar.labelStyle(true), bar.selectedLabel);
    QCOMPARE(bar.labelStyle(false), bar.unselectedLabel);
    QCOMPARE(bar.selectedLabel.pixelSize, 13.0);
    QCOMPARE(bar.selectedLabel.color.rgba(), color);
}

// The title roles are the ones whose typeface changes with the brightness, which is why they have
// their own case and are left out of the samples below.
void TestAppTheme::titleRoles_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QString>("family");

    QTest::newRow("light: Roboto") << false << QStringLiteral("Roboto");
    QTest::newRow("dark: Oswald") << true << QStringLiteral("Oswald");
}

void TestAppTheme::titleRoles()
{
    QFETCH(bool, isDark);
    QFETCH(QString, family);

    const TextTheme text = buildMaterialTheme(isDark, taggedSize).textTheme;
    QCOMPARE(text.titleLarge.family, family);
    QCOMPARE(text.titleLarge.weight, 700);
    // The spacing has a flag beside it, because a value of 0 alone could not tell "none set" from
    // "set to zero". Both have to be right for the spacing to count.
    QVERIFY(text.titleLarge.hasLetterSpacing);
    QCOMPARE(text.titleLarge.letterSpacing, 1.5);
    QCOMPARE(text.titleMedium.family, family);
    QCOMPARE(text.titleSmall.family, family);
    QCOMPARE(text.titleSmall.letterSpacing, 1.5);
}

void TestAppTheme::textRoleSamples_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("isItalic");

    QTest::newRow("display large") << QStringLiteral("displayLarge") << QStringLiteral("Work Sans") << 700 << false;
    QTest::newRow("display medium") << QStringLiteral("displayMedium") << QStringLiteral("Work Sans") << 600 << true;
    QTest::newRow("headline medium") << QStringLiteral("headlineMedium") << QStringLiteral("Ubuntu") << 700 << true;
    QTest::newRow("headline small") << QStringLiteral("headlineSmall") << QStringLiteral("Ubuntu") << 500 << false;
    QTest::newRow("body medium") << QStringLiteral("bodyMedium") << QStringLiteral("Lato") << 600 << false;
    QTest::newRow("label medium") << QStringLiteral("labelMedium") << QStringLiteral("Montserrat") << 600 << true;
    QTest::newRow("label small") << QStringLiteral("labelSmall") << QStringLiteral("Montserrat") << 500 << false;
}

// Each role is checked in both themes against the same expectation, as these roles differ in
// colour alone.
void TestAppTheme::textRoleSamples()
{
    QFETCH(QString, role);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, isItalic);

    for (const bool isDark : {false, true}) {
        const QVariant theme = QVariant::fromValue(buildMaterialTheme(isDark, taggedSize));
        const auto style = readPath(theme, QStringLiteral("textTheme.") + role).value<TextStyle>();
        QCOMPARE(style.family, family);
        QCOMPARE(style.weight, weight);
        QCOMPARE(style.isItalic, isItalic);
        // Only the title roles set a letter spacing.
        QVERIFY(!style.hasLetterSpacing);
    }
}

// The row's tag doubles as the property name that the test reads, so it must match the name in
// TextTheme to the letter.
void TestAppTheme::textRolesTakeTheScalableSizeOfTheirNominalSize_data()
{
    QTest::addColumn<int>("nominalSize");

    const std::pair<const char *, int> roles[] = {
        {"displayLarge", 17},   {"displayMedium", 16}, {"displaySmall", 15}, {"headlineLarge", 15},
        {"headlineMedium", 14}, {"headlineSmall", 13}, {"titleLarge", 17},   {"titleMedium", 16},
        {"titleSmall", 15},     {"bodyLarge", 14},     {"bodyMedium", 13},   {"bodySmall", 12},
        {"labelLarge", 10},     {"labelMedium", 9},    {"labelSmall", 8},
    };
    for (const auto &[role, size] : roles) {
        QTest::newRow(role) << size;
    }
}

void TestAppTheme::textRolesTakeTheScalableSizeOfTheirNominalSize()
{
    QFETCH(int, nominalSize);

    // Takes the role from the tag of the running row, so the table needs just one column.
    const QString path = QStringLiteral("textTheme.") + QString::fromLatin1(QTest::currentDataTag());
    for (const bool isDark : {false, true}) {
        const QVariant theme = QVariant::fromValue(buildMaterialTheme(isDark, taggedSize));
        const QVariant style = readPath(theme, path);
        QVERIFY(style.isValid());
        // For bodySmall, nominal 12, the theme must hold 120.5 in light and in dark.
        QCOMPARE(style.value<TextStyle>().pixelSize, taggedSize(nominalSize));
    }
}

// Records the size requests of one build. Roles that share a nominal size each ask for themselves:
// 17 appears for displayLarge and again for titleLarge.
void TestAppTheme::textRolesAskForSizesOnceEachInRoleOrder()
{
    std::vector<int> asked;
    const auto recordingSize = [&asked](int nominalSize) {
        asked.push_back(nominalSize);
        // The answer does not matter here; what counts is the order and number of the questions.
        return 1.0;
    };
    (void)buildMaterialTheme(false, recordingSize);

    // Thirteen appears twice, for headlineSmall and bodyMedium. A third one would mean that the
    // fixed label size of the navigation bar had begun to go through the function.
    const std::vector<int> roleOrder{17, 16, 15, 15, 14, 13, 17, 16, 15, 14, 13, 12, 10, 9, 8};
    QCOMPARE(asked, roleOrder);
}

void TestAppTheme::textRolesAreBlackInLightAndWhiteInDark_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("light") << false << CustomColors::black;
    QTest::newRow("dark") << true << CustomColors::white;
}

void TestAppTheme::textRolesAreBlackInLightAndWhiteInDark()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, color);

    const auto roles = textRoles(buildMaterialTheme(isDark, taggedSize).textTheme);
    // Guards the loop below, which would pass without checking anything if no roles were found. A
    // new text role needs this number changed.
    QCOMPARE(roles.size(), std::size_t(15));
    for (const auto &[name, style] : roles) {
        QVERIFY2(style.color.rgba() == color, name.constData());
    }
}

// Takes each dark style, overwrites what may differ with the light value and expects the rest to
// be equal. A new field in TextStyle is thus covered as soon as its equality operator knows it.
void TestAppTheme::textRolesDifferBetweenThemesOnlyInColourAndTitleFace()
{
    const TextTheme light = buildMaterialTheme(false, taggedSize).textTheme;
    const TextTheme dark = buildMaterialTheme(true, taggedSize).textTheme;
    const auto lightRoles = textRoles(light);
    const auto darkRoles = textRoles(dark);
    for (std::size_t i = 0; i < lightRoles.size(); ++i) {
        TextStyle mirrored = darkRoles[i].second;
        mirrored.color = lightRoles[i].second.color;
        if (darkRoles[i].first.startsWith("title")) {
            // The typeface must really differ before it is evened out, otherwise the replacement
            // would hide two equal title faces.
            QCOMPARE_NE(mirrored.family, lightRoles[i].second.family);
            mirrored.family = lightRoles[i].second.family;
        }
        QVERIFY2(mirrored == lightRoles[i].second, darkRoles[i].first.constData());
    }
}

// Sizes are whole numbers because the reference font is set with QFont::setPixelSize, which takes
// an int.
void TestAppTheme::textStyleFont_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("isItalic");
    QTest::addColumn<double>("letterSpacing");

    QTest::newRow("12 px regular") << 12 << 400 << false << 0.5;
    QTest::newRow("30 px bold italic") << 30 << 700 << true << 1.5;
    QTest::newRow("41 px semi-bold, negative spacing") << 41 << 600 << false << -0.41;
}

// Turns a style with all its parts set into a QFont and checks each part, then compares the
// resulting size with a font that was given its pixels directly.
void TestAppTheme::textStyleFont()
{
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, isItalic);
    QFETCH(double, letterSpacing);

    const TextStyle style{
        .family = QStringLiteral("Noto Sans"),
        .pixelSize = double(pixelSize),
        .weight = weight,
        .isItalic = isItalic,
        .letterSpacing = letterSpacing,
        .hasLetterSpacing = true,
        .color = QColor::fromRgba(CustomColors::black),
    };
    const QFont font = style.font();
    QCOMPARE(font.family(), style.family);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), isItalic);
    QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    // QFont keeps letter spacing in 1/64 pixel steps.
    constexpr double spacingStep = 1.0 / 64;
    // Half a step is the most that rounding can lose. The spacing of -0.41 is 26.24 steps, kept as
    // 26, which gives -0.40625 and is off by less than 0.004.
    QVERIFY(qAbs(font.letterSpacing() - letterSpacing) <= spacingStep / 2);

    // The size is carried in points; Qt must turn it back into the same pixels as a font sized in pixels.
    QFont reference = font;
    // A copy of the font, so that the size is the one thing set differently and the heights below
    // can be compared.
    reference.setPixelSize(pixelSize);
    QCOMPARE(QFontInfo(font).pixelSize(), pixelSize);
    QCOMPARE(QFontMetricsF(font).height(), QFontMetricsF(reference).height());
}

void TestAppTheme::textStyleFontKeepsTheApplicationFontForUnsetParts()
{
    // An empty family and a size of 0 mean "not set", and the spacing is left without its flag.
    const TextStyle style{.family = {}, .pixelSize = 0};
    const QFont font = style.font();
    // A default constructed QFont is the application's font, which is what unset parts must fall
    // back to.
    const QFont defaults;
    QCOMPARE(font.family(), defaults.family());
    QCOMPARE(font.pointSizeF(), defaults.pointSizeF());
    QCOMPARE(font.letterSpacingType(), defaults.letterSpacingType());
    QCOMPARE(font.letterSpacing(), defaults.letterSpacing());
}

void TestAppTheme::textStyleFontOfAVanishingSizeStaysDrawable()
{
    // The scaled sizes of a window shrunk to a pixel; Qt Quick draws half points at the least.
    for (const double pixelSize : {0.01, 0.2, 0.6}) {
        // At 96 dpi a pixel is 0.75 points, so even 0.6 px would come to 0.45 points; all three
        // sizes lie under the floor and have to be raised to it.
        const TextStyle style{.family = {}, .pixelSize = pixelSize};
        QVERIFY2(style.font().pointSizeF() >= 0.5, qPrintable(QString::number(pixelSize)));
    }
}

// Builds both themes in one window, changes the window and expects the same objects with the same
// values. Later reads must not build them anew.
void TestAppTheme::builtThemesKeepTheirSizesAfterAResize()
{
    // The first read of the session's themes happens here, after the first layout.
    AppSession session({}, nullptr);
    session.responsive().update(1180, 760, 1);
    // References into the session, kept over the resize on purpose: the address is compared
    // further down.
    const MaterialTheme &light = session.theme().materialTheme(false);
    const MaterialTheme &dark = session.theme().materialTheme(true);
    QVERIFY(!light.isDark);
    QVERIFY(dark.isDark);

    constexpr double tolerance = 0.005;
    // These two sizes are written out as numbers, so a change in the scaling formula shows here.
    // The comparison with fontSizeFor below would move along with it.
    QVERIFY(qAbs(light.textTheme.titleLarge.pixelSize - 27.08) < tolerance);
    QVERIFY(qAbs(dark.textTheme.bodyMedium.pixelSize - 15.86) < tolerance);
    QCOMPARE(light.textTheme.labelSmall.pixelSize, Responsive::fontSizeFor(8, 1180, 760, 1));
    // Real copies are needed, since the references would follow a change and compare equal to
    // themselves.
    const MaterialTheme lightBefore = light;
    const MaterialTheme darkBefore = dark;

    session.responsive().update(1920, 1080, 2);
    // Makes sure that the new window would give another size. If it did not, the checks below
    // would pass even for themes that had been rebuilt.
    QCOMPARE_NE(session.responsive().fontSize(17), lightBefore.textTheme.titleLarge.pixelSize);
    QCOMPARE(&session.theme().materialTheme(false), &light);
    QVERIFY(session.theme().materialTheme(false) == lightBefore);
    QVERIFY(session.theme().materialTheme(true) == darkBefore);

    // QML reads the same values through the look, in each brightness.
    session.theme().select(CurrentTheme::Kind::Material, false);
    // The look has to show the theme selected last, so it is read again after each select.
    QVERIFY(session.look().material() == lightBefore);
    session.theme().select(CurrentTheme::Kind::Material, true);
    QVERIFY(session.look().material() == darkBefore);
}

// Mixes light and dark at both ends and at two points between. Colours go along gradually, while
// the brightness flag and the typefaces switch from one theme to the other.
void TestAppTheme::themeChangePassesThroughTheValuesBetween()
{
    const MaterialTheme light = buildMaterialTheme(false, taggedSize);
    const MaterialTheme dark = buildMaterialTheme(true, taggedSize);
    // At 0 and 1 the result must equal the theme in full, not nearly, so that no rounding is left
    // behind when a change has ended.
    QVERIFY(lerpMaterialTheme(light, dark, 0) == light);
    QVERIFY(lerpMaterialTheme(light, dark, 1) == dark);

    const MaterialTheme quarter = lerpMaterialTheme(light, dark, 0.25);
    // A quarter of the way, each channel to within rounding.
    auto near = [](const QColor &actual, const QColor &expected) {
        // One step per channel is allowed because a mix rarely hits a whole number. For the page's
        // red, 252 to 19, a quarter of the way is 193.75, expected as 194.
        return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1 &&
               qAbs(actual.blue() - expected.blue()) <= 1 && qAbs(actual.alpha() - expected.alpha()) <= 1;
    };
    QVERIFY(near(quarter.pageBackgroundColor, QColor(194, 194, 196)));             // 0xFCFCFF to 0x131313
    QVERIFY(near(quarter.colorScheme.onBackground, QColor(76, 78, 80)));           // 0x1A1C1E to 0xE2E2E5
    QVERIFY(near(quarter.navigationRail.unselectedIconColor, QColor(40, 40, 40))); // black to 0x9E9E9E
    QVERIFY(near(quarter.textTheme.titleLarge.color, QColor(64, 64, 64)));         // black to white
    // What cannot be mixed changes half way.
    QVERIFY(!quarter.isDark);
    // At a quarter the titles still use the light theme's face; at three quarters they have the
    // dark one's.
    QCOMPARE(quarter.textTheme.titleLarge.family, light.textTheme.titleLarge.family);
    const MaterialTheme threeQuarters = lerpMaterialTheme(light, dark, 0.75);
    QVERIFY(threeQuarters.isDark);
    QCOMPARE(threeQuarters.textTheme.titleLarge.family, dark.textTheme.titleLarge.family);
    // Both themes were built with the same size function and hold 170.5 here, so the size has to
    // come through the mix unchanged.
    QCOMPARE(threeQuarters.textTheme.titleLarge.pixelSize, dark.textTheme.titleLarge.pixelSize);
}

// The font cases need a GUI application for the default font and the metrics, and this macro
// creates it before the first case.
QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
