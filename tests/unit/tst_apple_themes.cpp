/*
 * Compares the text themes built for the iOS and macOS looks with tables of expected families,
 * sizes, weights, spacings and colours, and checks that the shared instances reach both C++ and
 * QML. Styles are read through Qt's meta-object system, so the tag of a data row can double as the
 * name of the property it checks. One session and one QML object, made in initTestCase, serve the
 * later tests. Order matters there: selecting a theme on the session affects what follows, and the
 * font test relies on typefaces that QML has already asked for.
 */
#include "app_session.h"
#include "quick_fixture.h"
#include "responsive.h"
#include "services/font_provider.h"
#include "theme/custom_colors.h"
#include "theme/ios_theme.h"
#include "theme/look.h"
#include "theme/mac_theme.h"

#include <QFontInfo>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// The text styles of a gadget holding only text styles, by property name, in declaration order.
template<typename Theme> std::vector<std::pair<QByteArray, TextStyle>> styles(const Theme &theme)
{
    std::vector<std::pair<QByteArray, TextStyle>> result;
    const QMetaObject &meta = Theme::staticMetaObject;
    // Starting at propertyOffset() leaves out properties inherited from a base gadget, so the size
    // of the result is the number of styles the theme itself declares.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // The name is copied into a QByteArray, which lets callers print it as the failure
        // message. A property of another type that cannot convert would come out as a default
        // TextStyle.
        result.emplace_back(property.name(), property.readOnGadget(&theme).template value<TextStyle>());
    }
    return result;
}

// Looks a style up by name at run time, from the meta-object of the type inside the variant, so
// one helper serves both theme types. An unknown name gives a default TextStyle instead of a
// crash; a mistyped row tag then shows up as a failed comparison in the calling test.
TextStyle styleNamed(const QVariant &theme, const char *name)
{
    const QMetaObject *meta = theme.metaType().metaObject();
    const int index = meta->indexOfProperty(name);
    return index < 0 ? TextStyle{} : meta->property(index).readOnGadget(theme.constData()).value<TextStyle>();
}

} // namespace

/// Tests of the iOS-style theme, the macOS theme holder and the macOS-style typography.
class TestAppleThemes : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once before the other slots, which run in the order declared here. A slot
    // ending in _data fills the table for the slot of the same name without the ending.
    void initTestCase();

    void tessivaColours_data();
    void tessivaColours();
    void tessivaStyles_data();
    void tessivaStyles();
    void tessivaRoleMapping();
    void tessivaBrightnessChangesOnlyColours();
    void tessivaIsBuiltOnceAndServedToQml();
    void macAppThemeFollowsTheSystemAndNeverChanges();
    void macTypographyRoles_data();
    void macTypographyRoles();
    void macTypographyColours_data();
    void macTypographyColours();
    void macTypographyIsBuiltOnceAndServedToQml();

    void stylesDrawTheFontProvidersTypefaces_data();
    void stylesDrawTheFontProvidersTypefaces();

private:
    QQmlEngine m_engine;
    AppSession *m_session = nullptr;
    // Declared after the engine, so it is destroyed before it: the QML object must not outlive the
    // engine that made it.
    std::unique_ptr<QObject> m_themesShown;
};

void TestAppleThemes::initTestCase()
{
    // QML reading the look of the iOS shell asks the session's font provider for the typefaces of its styles, which it
    // reads from the bundle.
    m_engine.addImportPath(u"qrc:/qt/qml"_s);
    // The session has to exist before the component is created, because create() already evaluates
    // the bindings that read Look.
    m_session = new AppSession(optionsForLook(Platform::IOS), &m_engine);
    QQmlComponent component(&m_engine);
    // The two var properties carry the style and the typography as values, so the tests can read
    // them back with property() and value().
    component.setData("import QtQml\nimport Zelvano\nQtObject { property var ios: Look.iosTabs.tabLabelStyle; "
                      "property var mac: Look.typography }",
                      QUrl());
    m_themesShown.reset(component.create());
    QVERIFY2(m_themesShown, qPrintable(component.errorString()));
}

void TestAppleThemes::tessivaColours_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<QRgb>("primary");

    QTest::newRow("light") << false << QRgb(0xFF000000) << CustomColors::appleAccent;
    QTest::newRow("dark") << true << QRgb(0xFFFFFFFF) << QRgb(0xFF0A84FF);
}

void TestAppleThemes::tessivaColours()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, text);
    QFETCH(QRgb, primary);

    QCOMPARE(tessivaTextColor(isDark).rgba(), text);
    QCOMPARE(tessivaPrimaryColor(isDark).rgba(), primary);

    // The same expectations are applied to the whole theme: the separate colour functions and the
    // built theme must agree for each brightness.
    const TessivaThemeData theme = buildTessivaTheme(isDark);
    QCOMPARE(theme.isDark, isDark);
    QCOMPARE(theme.primaryColor.rgba(), primary);
    const auto roles = styles(theme.textTheme);
    // The count keeps the loop below from passing on an empty list. Eight is the seven roles in
    // tessivaStyles_data plus navActionTextStyle, which tessivaRoleMapping compares with
    // actionTextStyle.
    QCOMPARE(roles.size(), std::size_t(8));
    for (const auto &[name, style] : roles) {
        QVERIFY2(style.color.rgba() == text, name.constData());
    }
}

void TestAppleThemes::tessivaStyles_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("hasLetterSpacing");
    QTest::addColumn<double>("letterSpacing");

    // Sizes are fixed points: these are the drawn sizes whatever the window.
    const QString lato = QStringLiteral("Lato");
    const QString serif = QStringLiteral("Noto Serif");
    const QString sans = QStringLiteral("Noto Sans");
    QTest::newRow("textStyle") << lato << 13.0 << 600 << false << 0.0;
    QTest::newRow("actionTextStyle") << serif << 17.0 << 400 << true << -0.41;
    QTest::newRow("tabLabelTextStyle") << serif << 10.0 << 400 << true << -0.24;
    QTest::newRow("navTitleTextStyle") << serif << 17.0 << 600 << true << -0.41;
    QTest::newRow("navLargeTitleTextStyle") << sans << 34.0 << 700 << true << 0.41;
    QTest::newRow("pickerTextStyle") << sans << 21.0 << 400 << true << -0.6;
    // The part of the tag after the colon is a note for the reader of the log; tessivaStyles cuts
    // it off before looking the property up.
    QTest::newRow("dateTimePickerTextStyle: no spacing") << sans << 21.0 << 400 << false << 0.0;
}

void TestAppleThemes::tessivaStyles()
{
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(bool, hasLetterSpacing);
    QFETCH(double, letterSpacing);

    // For example, "dateTimePickerTextStyle: no spacing" becomes "dateTimePickerTextStyle", while
    // a tag without a colon stays whole.
    const QByteArray role = QByteArray(QTest::currentDataTag()).split(':').first();
    for (const bool isDark : {false, true}) {
        const TextStyle style = styleNamed(QVariant::fromValue(buildTessivaTheme(isDark).textTheme), role.constData());
        QCOMPARE(style.family, family);
        QCOMPARE(style.pixelSize, size);
        QCOMPARE(style.weight, weight);
        QCOMPARE(style.isItalic, false);
        // Checked apart from the value, since a spacing of 0.0 alone would not tell "no spacing
        // set" from "spacing set to zero".
        QCOMPARE(style.hasLetterSpacing, hasLetterSpacing);
        QCOMPARE(style.letterSpacing, letterSpacing);
    }
}

void TestAppleThemes::tessivaRoleMapping()
{
    // The light theme is enough here, as tessivaBrightnessChangesOnlyColours compares the dark
    // styles with the light ones.
    const TessivaTextTheme text = buildTessivaTheme(false).textTheme;
    QCOMPARE(text.navActionTextStyle, text.actionTextStyle);
    // Only the default text style merges with the style around it.
    for (const auto &[name, style] : styles(text)) {
        // Works in both directions: textStyle has to merge, and a merging style under another name
        // fails with that name.
        QVERIFY2(style.isMerging == (name == "textStyle"), name.constData());
    }
}

void TestAppleThemes::tessivaBrightnessChangesOnlyColours()
{
    const auto light = styles(buildTessivaTheme(false).textTheme);
    const auto dark = styles(buildTessivaTheme(true).textTheme);
    // Both lists come from the same type in declaration order, so index i is the same role in
    // each.
    for (std::size_t i = 0; i < light.size(); ++i) {
        TextStyle recoloured = dark[i].second;
        // The colours must differ before one is copied over the other; after the copy a missing
        // difference could no longer be seen.
        QCOMPARE_NE(recoloured.color, light[i].second.color);
        recoloured.color = light[i].second.color;
        // With the light colour in place, comparing the whole style covers the remaining fields at
        // once, and a failure names the role.
        QVERIFY2(recoloured == light[i].second, light[i].first.constData());
    }
}

void TestAppleThemes::tessivaIsBuiltOnceAndServedToQml()
{
    // Compares addresses, not contents: two calls must return the same object. The comparisons
    // below then check that this object equals a freshly built theme.
    QCOMPARE(&tessivaLight(false), &tessivaLight(false));
    QCOMPARE(&tessivaLight(true), &tessivaLight(true));
    QVERIFY(tessivaLight(false) == buildTessivaTheme(false));
    QVERIFY(tessivaLight(true) == buildTessivaTheme(true));

    // The iOS shell's look serves the theme of the brightness shown.
    for (const bool isDark : {false, true}) {
        const IosTabsLook tabs =
            LookValues::build(
                {.flags = OsFlags::forPlatform(Platform::IOS), .kind = CurrentTheme::Kind::Ios, .isDark = isDark})
                .iosTabs;
        QCOMPARE(tabs.tabLabelStyle, tessivaLight(isDark).textTheme.tabLabelTextStyle);
        QCOMPARE(tabs.activeColor, tessivaPrimaryColor(isDark));
    }
    // No test before this one selects a theme on the session, so the QML object is still expected
    // to show the light style it read in initTestCase.
    QCOMPARE(m_themesShown->property("ios").value<TextStyle>(), tessivaLight(false).textTheme.tabLabelTextStyle);
    QCOMPARE(tessivaLight(true).textTheme.tabLabelTextStyle.color, tessivaTextColor(true));
}

void TestAppleThemes::macAppThemeFollowsTheSystemAndNeverChanges()
{
    MacAppTheme holder;
    // Attached before the attempt to write the mode, so a signal sent by that attempt would be
    // counted.
    QSignalSpy changes(&holder, &MacAppTheme::modeChanged);
    QCOMPARE(holder.mode(), ThemeMode::System);
    QCOMPARE(holder.property("mode").value<ThemeMode>(), ThemeMode::System);
    // The string form of an enum property is the name of its key, which needs the enum to be known
    // to the meta-object system.
    QCOMPARE(holder.property("mode").toString(), QStringLiteral("System"));

    // Listeners can subscribe, but nothing can change the mode.
    const QMetaObject &meta = MacAppTheme::staticMetaObject;
    const QMetaProperty mode = meta.property(meta.indexOfProperty("mode"));
    QVERIFY(mode.hasNotifySignal());
    QVERIFY(!mode.isWritable());
    // For a declared property without a setter, setProperty returns false and adds no dynamic
    // property in its place.
    QVERIFY(!holder.setProperty("mode", QVariant::fromValue(ThemeMode::Dark)));

    // Gives a queued change the chance to arrive before the mode and the signal count are checked.
    QCoreApplication::processEvents();
    QCOMPARE(holder.mode(), ThemeMode::System);
    QCOMPARE(changes.count(), 0);
}

void TestAppleThemes::macTypographyRoles_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("hasLetterSpacing");
    QTest::addColumn<double>("letterSpacing");

    QTest::newRow("largeTitle") << 26.0 << 400 << true << 0.22;
    QTest::newRow("title1") << 22.0 << 400 << true << -0.26;
    QTest::newRow("title2") << 17.0 << 400 << true << -0.43;
    QTest::newRow("title3") << 15.0 << 400 << true << -0.23;
    QTest::newRow("headline") << 13.0 << 700 << true << -0.08;
    QTest::newRow("body") << 13.0 << 400 << true << 0.06;
    QTest::newRow("callout: no spacing") << 12.0 << 400 << false << 0.0;
    QTest::newRow("subheadline") << 11.0 << 400 << true << 0.06;
    QTest::newRow("footnote") << 10.0 << 400 << true << 0.12;
    QTest::newRow("caption1") << 10.0 << 400 << true << 0.12;
    // 510 lies between the usual steps of 100, so this row fails if weights are rounded to a named
    // weight on the way.
    QTest::newRow("caption2: weight 510") << 10.0 << 510 << true << 0.12;
}

void TestAppleThemes::macTypographyRoles()
{
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(bool, hasLetterSpacing);
    QFETCH(double, letterSpacing);

    const QByteArray role = QByteArray(QTest::currentDataTag()).split(':').first();
    for (const bool isDark : {false, true}) {
        const TextStyle style = styleNamed(QVariant::fromValue(buildMacTypography(isDark)), role.constData());
        QCOMPARE(style.family, QString(appleSystemFaceStandIn));
        QCOMPARE(style.pixelSize, size);
        QCOMPARE(style.weight, weight);
        QCOMPARE(style.hasLetterSpacing, hasLetterSpacing);
        QCOMPARE(style.letterSpacing, letterSpacing);
    }
}

void TestAppleThemes::macTypographyColours_data()
{
    QTest::addColumn<bool>("isDark");
    QTest::addColumn<QRgb>("color");

    // 85 % of 255 is 216.75, and the expected alpha is 216 (0xD8): the fraction is cut off, not
    // rounded up to 217.
    QTest::newRow("light: black at 85 %") << false << QRgb(0xD8000000);
    QTest::newRow("dark: white at 85 %") << true << QRgb(0xD8FFFFFF);
}

void TestAppleThemes::macTypographyColours()
{
    QFETCH(bool, isDark);
    QFETCH(QRgb, color);

    const auto roles = styles(buildMacTypography(isDark));
    // One for each row of macTypographyRoles_data, so a style added to the theme fails here until
    // it is counted, and should get a row there too.
    QCOMPARE(roles.size(), std::size_t(11));
    for (const auto &[name, style] : roles) {
        QVERIFY2(style.color.rgba() == color, name.constData());
    }
}

void TestAppleThemes::macTypographyIsBuiltOnceAndServedToQml()
{
    QCOMPARE(&macTypography(true), &macTypography(true));
    QVERIFY(macTypography(false) == buildMacTypography(false));
    QVERIFY(macTypography(true) == buildMacTypography(true));

    // The look serves the macOS shell's typography in the system's brightness, the light one elsewhere.
    for (const bool isDark : {false, true}) {
        // The selection has to come first, as LookInput::of takes the theme from the session when
        // it is called.
        m_session->theme().select(CurrentTheme::Kind::Mac, isDark);
        const LookValues mac = LookValues::build(
            LookInput::of(OsFlags::forPlatform(Platform::MacOS), m_session->theme(), m_session->responsive()));
        QVERIFY(mac.typography == macTypography(isDark));
    }
    // The loop ends with the dark macOS theme selected. Choosing another kind in light mode sets
    // the state in which QML is expected to show the light typography.
    m_session->theme().select(CurrentTheme::Kind::ToolkitDefault, false);
    QVERIFY(m_themesShown->property("mac").value<MacTextTheme>() == macTypography(false));
}

void TestAppleThemes::stylesDrawTheFontProvidersTypefaces_data()
{
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<QString>("family");

    // The reference stays valid because tessivaLight returns the same object on each call, which
    // tessivaIsBuiltOnceAndServedToQml checks.
    const TessivaTextTheme &ios = tessivaLight(false).textTheme;
    QTest::newRow("iOS tab label") << ios.tabLabelTextStyle << u"Noto Serif"_s;
    QTest::newRow("iOS navigation title") << ios.navTitleTextStyle << u"Noto Serif"_s;
    QTest::newRow("iOS large title") << ios.navLargeTitleTextStyle << u"Noto Sans"_s;
    QTest::newRow("iOS picker") << ios.pickerTextStyle << u"Noto Sans"_s;
    QTest::newRow("iOS default text") << ios.textStyle << u"Lato"_s;
    QTest::newRow("macOS Title 2") << macTypography(false).title2 << u"Noto Sans"_s;
    QTest::newRow("macOS Caption 2, dark") << macTypography(true).caption2 << u"Noto Sans"_s;
}

void TestAppleThemes::stylesDrawTheFontProvidersTypefaces()
{
    QFETCH(TextStyle, style);
    QFETCH(QString, family);

    // Asked for when QML first read the theme: a family installed on this machine would resolve without it.
    FontProvider *provider = &m_session->fonts();
    QVERIFY2(provider->isRequested(family), qPrintable(family));
    FontLoad *pending = provider->pendingLoads();
    // Waits for up to 30 seconds while events are processed, so loading can go on. The result is
    // asked for afterwards, when it is final.
    QTRY_VERIFY_WITH_TIMEOUT(pending->isFinished(), 30000);
    QVERIFY(!provider->load(family)->hasFailed());
    // QFontInfo reports the family that was really matched, whereas QFont::family() would just
    // repeat the requested name and hide a fallback.
    QCOMPARE(QFontInfo(style.font()).family(), family);
}

// A GUI application: QFontInfo resolves fonts through the platform's font database.
QTEST_MAIN(TestAppleThemes)
#include "tst_apple_themes.moc"
