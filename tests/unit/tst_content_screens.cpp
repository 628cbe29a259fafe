#include "app/screens/app_screen3/components/whatsapp_launcher.h"
#include "app/screens/app_screen4/components/opening_hours_table.h"
#include "app/shared/spread_row.h"
#include "app_info.h"
#include "app_session.h"
#include "assets.h"
#include "fake_channel.h"
#include "locale/translations.h"
#include "quick_fixture.h"
#include "responsive.h"
#include "theme/look.h"

#include <QDirIterator>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// A text style of a gadget (a Material text theme or a macOS-style typography) by property name.
template<typename Theme> TextStyle styleNamed(const Theme &theme, const char *name)
{
    const QMetaObject &meta = Theme::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    return index < 0 ? TextStyle{} : meta.property(index).readOnGadget(&theme).template value<TextStyle>();
}

/// "material.bodyLarge" or "mac.title3" in the theme in effect, with the weight replaced where one is given.
TextStyle expectedStyle(const CurrentTheme &theme, const QString &source, int weight)
{
    const QStringList parts = source.split(u'.');
    TextStyle style = parts.at(0) == u"material"_s ? styleNamed(theme.material().textTheme, qPrintable(parts.at(1)))
                                                   : styleNamed(theme.typography(), qPrintable(parts.at(1)));
    if (weight > 0)
        style.weight = weight;
    return style;
}

/// The look a session of `platform` shows with the theme and metrics of `session`.
LookValues lookFor(Platform platform, const AppSession &session)
{
    return LookValues::build(LookInput::of(OsFlags::forPlatform(platform), session.theme(), session.responsive()));
}

/// A text of the content screens by its name in the look ("introduction").
ContentText textNamed(const TextLook &text, const QByteArray &name)
{
    const QMetaObject &meta = TextLook::staticMetaObject;
    const int index = meta.indexOfProperty(name.constData());
    return index < 0 ? ContentText{} : meta.property(index).readOnGadget(&text).value<ContentText>();
}

} // namespace

/// Tests of the rules behind the Home, Work and Company screens: text styles per platform, the opening hours,
/// the even row, photograph sizes and the WhatsApp button's launch.
class TestContentScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textStyles_data();
    void textStyles();
    void contactLabelTakesThePrimaryColourOnAppleLooks();
    void aboutPageStyles_data();
    void aboutPageStyles();
    void aboutPageColourSuitsItsTexts_data();
    void aboutPageColourSuitsItsTexts();
    void openingHours();
    void openingHoursColumns_data();
    void openingHoursColumns();
    void spreadPositions_data();
    void spreadPositions();
    void spreadLines_data();
    void spreadLines();
    void photoSizes_data();
    void photoSizes();
    void whatsAppLaunch_data();
    void whatsAppLaunch();
    void photographsAreDescribed_data();
    void photographsAreDescribed();
    void photographsAreToldApart();
    void seriesNumberComesFromTheName_data();
    void seriesNumberComesFromTheName();

private:
    FakeChannel m_channel;
    AppSession m_session{optionsForLook(), nullptr};
};

void TestContentScreens::initTestCase()
{
    // The Material text sizes scale with the view, so they need a layout before their first read.
    m_session.responsive().update(1280, 720, 1);
    m_session.theme().select(CurrentTheme::Kind::Material, false);
}

void TestContentScreens::cleanup()
{
    m_session.setChannel(nullptr);
}

void TestContentScreens::textStyles_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("centred");

    struct Row {
        const char *role;
        const char *material;
        const char *apple;
        int appleWeight;
        bool materialCentred;
        bool appleCentred;
    };
    // The texts whose style is the same on iOS and macOS.
    const Row rows[] = {
        {"introduction", "material.bodyLarge", "mac.headline", 0, true, true},
        {"workHeading", "material.headlineMedium", "mac.title2", 0, true, true},
        {"workText", "material.bodyMedium", "mac.body", 0, false, false},
        {"option", "material.bodyLarge", "mac.headline", 0, false, true},
        {"address", "material.bodyMedium", "mac.body", 0, true, true},
        {"hoursHeading", "material.titleSmall", "mac.title3", 700, false, false},
        {"hoursDay", "material.bodySmall", "mac.caption2", 0, false, false},
        {"hoursSeparator", "material.bodySmall", "mac.body", 0, false, false},
        {"hoursText", "material.bodySmall", "mac.caption2", 0, false, false},
        {"openingStatus", "material.bodySmall", "mac.caption2", 0, false, false},
        {"aboutLabel", "material.titleSmall", "mac.title3", 0, false, true},
    };
    for (const Row &row : rows) {
        for (Platform platform : {Platform::Android, Platform::Web, Platform::Windows, Platform::Linux}) {
            QTest::addRow("%s %d", row.role, int(platform))
                << platform << QByteArray(row.role) << QString::fromLatin1(row.material) << 0 << row.materialCentred;
        }
        for (Platform platform : {Platform::IOS, Platform::MacOS}) {
            QTest::addRow("%s %d", row.role, int(platform))
                << platform << QByteArray(row.role) << QString::fromLatin1(row.apple) << row.appleWeight
                << row.appleCentred;
        }
    }
    // The Company story gives iOS the Material styles; only macOS takes the macOS-style ones.
    QTest::newRow("story heading on iOS")
        << Platform::IOS << QByteArray("storyHeading") << u"material.headlineMedium"_s << 0 << true;
    QTest::newRow("story heading on macOS")
        << Platform::MacOS << QByteArray("storyHeading") << u"mac.title2"_s << 0 << true;
    QTest::newRow("story heading on Windows")
        << Platform::Windows << QByteArray("storyHeading") << u"material.headlineMedium"_s << 0 << true;
    QTest::newRow("story text on iOS") << Platform::IOS << QByteArray("storyText") << u"material.bodyMedium"_s << 0
                                       << false;
    QTest::newRow("story text on macOS") << Platform::MacOS << QByteArray("storyText") << u"mac.body"_s << 0 << false;
}

void TestContentScreens::textStyles()
{
    QFETCH(Platform, platform);
    QFETCH(QByteArray, role);
    QFETCH(QString, source);
    QFETCH(int, weight);
    QFETCH(bool, centred);
    const ContentText text = textNamed(lookFor(platform, m_session).text, role);
    const TextStyle expected = expectedStyle(m_session.theme(), source, weight);
    QVERIFY(expected.pixelSize > 0);
    QCOMPARE(text.style, expected);
    QCOMPARE(text.isCentered, centred);
}

void TestContentScreens::contactLabelTakesThePrimaryColourOnAppleLooks()
{
    const CurrentTheme &theme = m_session.theme();
    const ContentText apple = lookFor(Platform::IOS, m_session).text.contactLabel;
    TextStyle headline = theme.typography().headline;
    headline.color = theme.material().primaryColor;
    QCOMPARE(apple.style, headline);
    QVERIFY(apple.isCentered);
    const ContentText windows = lookFor(Platform::Windows, m_session).text.contactLabel;
    QCOMPARE(windows.style, theme.material().textTheme.bodyLarge);
}

void TestContentScreens::aboutPageStyles_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestContentScreens::aboutPageStyles()
{
    QFETCH(bool, dark);
    CurrentTheme &theme = m_session.theme();
    theme.select(CurrentTheme::Kind::Material, dark);
    const QColor canvas = theme.material().canvasColor;

    const AboutLook windows = lookFor(Platform::Windows, m_session).about;
    const TextStyle name = windows.nameStyle;
    QCOMPARE(name.pixelSize, 20.0);
    QCOMPARE(name.weight, 400);
    QCOMPARE(name.color, canvas);
    const TextStyle version = windows.versionStyle;
    QCOMPARE(version.pixelSize, 14.0);
    QCOMPARE(version.color, theme.material().pageBackgroundColor);
    QCOMPARE(windows.noticeStyle.color, canvas);
    QCOMPARE(windows.appIdStyle.pixelSize, 14.0);

    const AboutLook mac = lookFor(Platform::MacOS, m_session).about;
    TextStyle title1 = theme.typography().title1;
    title1.weight = 700;
    QCOMPARE(mac.nameStyle, title1);
    const TextStyle appleVersion = mac.versionStyle;
    QCOMPARE(appleVersion.color, QColor::fromRgba(0xFF007AFF));
    QCOMPARE(appleVersion.weight, 700);
    QCOMPARE(appleVersion.pixelSize, theme.typography().title3.pixelSize);

    // The version label is not translated.
    QCOMPARE(AppInfo::versionLabel(), u"Versie: 2.0.0"_s);
    // The developer link is told by the site it leads to.
    QCOMPARE(AppInfo::developerSite(), AppInfo::developerUrl().host());
    QVERIFY(!AppInfo::developerSite().isEmpty());
    theme.select(CurrentTheme::Kind::Material, false);
}

void TestContentScreens::aboutPageColourSuitsItsTexts_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<CurrentTheme::Kind>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QRgb>("page");
    const QRgb light = CurrentTheme::toolkitLightBackground;
    QTest::newRow("windows light") << Platform::Windows << CurrentTheme::Kind::Material << false << 0u;
    QTest::newRow("windows dark") << Platform::Windows << CurrentTheme::Kind::Material << true << 0u;
    // The iOS shell draws the page's texts in the light typography whatever the brightness.
    QTest::newRow("ios light") << Platform::IOS << CurrentTheme::Kind::Ios << false << light;
    QTest::newRow("ios dark") << Platform::IOS << CurrentTheme::Kind::Ios << true << light;
    QTest::newRow("macos light") << Platform::MacOS << CurrentTheme::Kind::Mac << false << light;
    // The macOS shell's dark typography draws light texts: a light page would hide them.
    QTest::newRow("macos dark") << Platform::MacOS << CurrentTheme::Kind::Mac << true
                                << CurrentTheme::toolkitDarkBackground;
}

void TestContentScreens::aboutPageColourSuitsItsTexts()
{
    QFETCH(Platform, platform);
    QFETCH(CurrentTheme::Kind, kind);
    QFETCH(bool, dark);
    QFETCH(QRgb, page);
    CurrentTheme &theme = m_session.theme();
    theme.select(kind, dark);
    const QColor expected = page ? QColor::fromRgba(page) : theme.material().pageBackgroundColor;
    QCOMPARE(theme.contentBackgroundColor(), expected);
    // Light texts on a dark page, dark texts on a light one.
    const bool lightText = lookFor(platform, m_session).about.nameStyle.color.lightnessF() > 0.5;
    QCOMPARE(theme.contentBackgroundColor().lightnessF() < 0.5, lightText);
    theme.select(CurrentTheme::Kind::Material, false);
}

void TestContentScreens::openingHours()
{
    using Branch = OpeningHoursTable::Branch;
    const QStringList days{u"monday"_s, u"tuesday"_s,  u"wednesday"_s, u"thursday"_s,
                           u"friday"_s, u"saturday"_s, u"sunday"_s};
    const QStringList elsward{u"shortday"_s, u"longday"_s,    u"longday"_s, u"longday"_s,
                              u"longday"_s,  u"weekendday"_s, u"closed"_s};
    const QStringList moorvliet{u"closed"_s,
                                u"closed"_s,
                                u"moorvlietLongday"_s,
                                u"moorvlietLongday"_s,
                                u"moorvlietLongday"_s,
                                u"moorvlietWeekendday"_s,
                                u"closed"_s};
    for (const auto &[branch, hours] : {std::pair{Branch::Elsward, elsward}, std::pair{Branch::Moorvliet, moorvliet}}) {
        const QList<OpeningHoursDay> week = OpeningHoursTable::week(branch);
        QCOMPARE(week.size(), 7);
        for (qsizetype i = 0; i < week.size(); ++i) {
            QCOMPARE(week.at(i).dayKey, days.at(i));
            QCOMPARE(week.at(i).hoursKey, hours.at(i));
        }
        QCOMPARE(OpeningHoursTable::weekList(branch).first().value<OpeningHoursDay>(), week.first());
    }
    QCOMPARE(OpeningHoursTable::heading(Branch::Elsward), u"Elsward"_s);
    QCOMPARE(OpeningHoursTable::heading(Branch::Moorvliet), u"Moorvliet"_s);
    QCOMPARE(OpeningHoursTable::separator(), u" : "_s);
}

void TestContentScreens::openingHoursColumns_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    // Each branch 197 wide with at least 16 between them: a column of 213 each.
    QTest::newRow("both fit") << 440.0 << 2;
    QTest::newRow("just fit, 16 apart") << 426.0 << 2;
    QTest::newRow("15 apart") << 424.0 << 1;
    QTest::newRow("touching") << 394.0 << 1;
}

void TestContentScreens::openingHoursColumns()
{
    QFETCH(double, width);
    QFETCH(int, columns);
    QCOMPARE(OpeningHoursTable::columnCount(width, 197, 16), columns);
}

void TestContentScreens::spreadPositions_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<double>("rowWidth");
    QTest::addColumn<QList<double>>("positions");
    // Free space shared equally by the gaps before, between and after the children.
    QTest::newRow("two") << QList<double>{100, 200} << 600.0 << QList<double>{100, 300};
    QTest::newRow("four") << QList<double>{10, 10, 10, 10} << 90.0 << QList<double>{10, 30, 50, 70};
    QTest::newRow("one is centred") << QList<double>{50} << 150.0 << QList<double>{50};
    // Too wide: no gaps, side by side from the start.
    QTest::newRow("too wide") << QList<double>{80, 80} << 100.0 << QList<double>{0, 80};
    QTest::newRow("none") << QList<double>{} << 100.0 << QList<double>{};
}

void TestContentScreens::spreadPositions()
{
    QFETCH(QList<double>, widths);
    QFETCH(double, rowWidth);
    QFETCH(QList<double>, positions);
    QCOMPARE(SpreadRow::positions(widths, rowWidth), positions);
}

void TestContentScreens::spreadLines_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<double>("rowWidth");
    QTest::addColumn<QList<qsizetype>>("lengths");
    QTest::newRow("all fit") << QList<double>{80, 80, 80, 80} << 320.0 << QList<qsizetype>{4};
    // Lines as even as the fewest lines allow: never one child left alone under three.
    QTest::newRow("three of four fit") << QList<double>{80, 80, 80, 80} << 319.0 << QList<qsizetype>{2, 2};
    QTest::newRow("two a line") << QList<double>{80, 80, 80, 80} << 200.0 << QList<qsizetype>{2, 2};
    QTest::newRow("odd count") << QList<double>{80, 80, 80, 80, 80} << 399.0 << QList<qsizetype>{3, 2};
    // The even split must fit too: here two lines would put the two wide ones together.
    QTest::newRow("wide ones last") << QList<double>{100, 100, 150, 150} << 260.0 << QList<qsizetype>{2, 1, 1};
    QTest::newRow("one a line") << QList<double>{80, 80, 80, 80} << 159.0 << QList<qsizetype>{1, 1, 1, 1};
    // A child wider than the row still takes a line, alone.
    QTest::newRow("too wide") << QList<double>{50, 300, 50} << 200.0 << QList<qsizetype>{1, 1, 1};
    QTest::newRow("no width") << QList<double>{10, 10} << 0.0 << QList<qsizetype>{1, 1};
    QTest::newRow("none") << QList<double>{} << 100.0 << QList<qsizetype>{};
}

void TestContentScreens::spreadLines()
{
    QFETCH(QList<double>, widths);
    QFETCH(double, rowWidth);
    QFETCH(QList<qsizetype>, lengths);
    QCOMPARE(SpreadRow::lineLengths(widths, rowWidth), lengths);
}

void TestContentScreens::photoSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("maxWidth");
    QTest::addColumn<QSizeF>("size");
    // The Home header is 1600 × 700.
    QTest::newRow("scaled down") << u"assets/images/homeheader.jpg"_s << 604.0 << QSizeF(604, 264.25);
    QTest::newRow("never enlarged") << u"assets/images/homeheader.jpg"_s << 3000.0 << QSizeF(1600, 700);
    QTest::newRow("no room") << u"assets/images/homeheader.jpg"_s << 0.0 << QSizeF();
    QTest::newRow("missing") << u"assets/images/none.jpg"_s << 600.0 << QSizeF();
    QTest::newRow("outside the assets") << u"../CMakeLists.txt"_s << 600.0 << QSizeF();
}

void TestContentScreens::photoSizes()
{
    QFETCH(QString, path);
    QFETCH(double, maxWidth);
    QFETCH(QSizeF, size);
    QCOMPARE(m_session.assets().sizeWithin(path, maxWidth), size);
}

void TestContentScreens::whatsAppLaunch_data()
{
    QTest::addColumn<bool>("hasLauncher");
    QTest::addColumn<bool>("fails");
    QTest::newRow("opened") << true << false;
    QTest::newRow("refused") << true << true;
    QTest::newRow("no launcher") << false << false;
}

void TestContentScreens::whatsAppLaunch()
{
    QFETCH(bool, hasLauncher);
    QFETCH(bool, fails);
    m_channel.calls.clear();
    m_channel.services = hasLauncher ? QSet<QString>{u"url_launcher"_s} : QSet<QString>{};
    m_channel.failing = fails ? QSet<QString>{u"url_launcher.launch"_s} : QSet<QString>{};
    // Made as the app makes it: by a QML engine with a session, whose link facility its owner hands it.
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    (new AppSession({}, &engine))->setChannel(&m_channel);
    QQmlComponent component(&engine);
    component.setData("import Zelvano\nWhatsAppLauncher { links: LinkLauncher }", QUrl());
    const std::unique_ptr<QObject> object(component.create());
    auto *launcher = qobject_cast<WhatsAppLauncher *>(object.get());
    QVERIFY2(launcher, qPrintable(component.errorString()));
    QSignalSpy failed(launcher, &WhatsAppLauncher::failed);
    launcher->launchWhatsAppURL();
    const bool opened = hasLauncher && !fails;
    QCOMPARE(failed.size(), opened ? 0 : 1);
    if (!opened)
        QCOMPARE(failed.first().first().toString(), u"Could not launch whatsapp://send?phone=31612345678"_s);
    if (hasLauncher) {
        QCOMPARE(m_channel.calls.size(), 1);
        // The launcher's default mode: not marked for a new window.
        QCOMPARE(m_channel.calls.first().arguments.value(u"newWindow"_s).toBool(), false);
        QCOMPARE(m_channel.calls.first().arguments.value(u"url"_s).toString(), u"whatsapp://send?phone=31612345678"_s);
    }
    // The same address every time.
    QCOMPARE(WhatsAppLauncher::whatsAppURL(), WhatsAppLauncher::whatsAppURL());
}

// Every photograph of the asset folder has a description a screen reader can read, in both languages; a series
// (the bouquets) says which of them it is.
void TestContentScreens::photographsAreDescribed_data()
{
    QTest::addColumn<QString>("path");
    const QDir root(QStringLiteral(ZELVANO_SOURCE_DIR));
    QDirIterator photos(root.filePath(u"assets/images"_s), {u"*.jpg"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (photos.hasNext()) {
        const QString path = root.relativeFilePath(photos.next());
        QTest::newRow(qPrintable(path)) << path;
    }
}

void TestContentScreens::photographsAreDescribed()
{
    QFETCH(QString, path);
    const QString key = Assets::descriptionKey(path);
    QVERIFY2(!key.isEmpty(), "no description");
    for (const LocaleTexts &locale : Languages::keys()) {
        QVERIFY2(locale.texts.contains(key), qPrintable(locale.localeName + u" lacks "_s + key));
        const QString description = Assets::description(path, locale.texts.value(key));
        QVERIFY2(!description.contains(u'%'), qPrintable(description));
    }
    // A numbered photograph carries its own number, without leading zeros.
    const QRegularExpressionMatch number = QRegularExpression(u"_0*(\\d+)\\.jpg$"_s).match(path);
    if (number.hasMatch())
        QVERIFY(Assets::description(path, u"#%1"_s).endsWith(u'#' + number.captured(1)));
}

// No two photographs share a description in either language: each shows something of its own, and a screen reader
// that says the same words twice tells its user they are looking at the same picture.
void TestContentScreens::photographsAreToldApart()
{
    const QDir root(QStringLiteral(ZELVANO_SOURCE_DIR));
    QStringList paths;
    QDirIterator photos(root.filePath(u"assets/images"_s), {u"*.jpg"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (photos.hasNext())
        paths << root.relativeFilePath(photos.next());
    QVERIFY(paths.size() > 20);
    for (const LocaleTexts &locale : Languages::keys()) {
        QHash<QString, QString> pathOf;
        for (const QString &path : std::as_const(paths)) {
            const QString description =
                Assets::description(path, locale.texts.value(Assets::descriptionKey(path))).toCaseFolded();
            QVERIFY2(!pathOf.contains(description),
                     qPrintable(locale.localeName + u": "_s + path + u" and "_s + pathOf.value(description) +
                                u" both say \""_s + description + u'"'));
            pathOf.insert(description, path);
        }
    }
}

// The number of a photograph in a series is read from the end of its name, and only from a name of that form.
void TestContentScreens::seriesNumberComesFromTheName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("number");
    QTest::newRow("leading zero") << u"assets/images/flowers/Zelvano_Boeket_01.jpg"_s << u"1"_s;
    QTest::newRow("two digits") << u"assets/showroom/bouquet_120.png"_s << u"120"_s;
    QTest::newRow("only zeros") << u"a_000.jpg"_s << u"0"_s;
    QTest::newRow("no series") << u"assets/images/homeheader.jpg"_s << QString();
    QTest::newRow("no underscore") << u"photo12.jpg"_s << QString();
    QTest::newRow("no digits") << u"photo_.jpg"_s << QString();
    QTest::newRow("letters after the digits") << u"photo_12b.jpg"_s << QString();
    QTest::newRow("upper-case suffix") << u"photo_12.JPG"_s << QString();
    QTest::newRow("two suffixes") << u"photo_12.tar.gz"_s << QString();
    QTest::newRow("no suffix") << u"photo_12"_s << QString();
    QTest::newRow("empty suffix") << u"photo_12."_s << QString();
    QTest::newRow("other digits") << u"photo_\u0661\u0662.jpg"_s << QString();
    QTest::newRow("only the number") << u"_7.jpg"_s << u"7"_s;
}

void TestContentScreens::seriesNumberComesFromTheName()
{
    QFETCH(QString, path);
    QFETCH(QString, number);
    QCOMPARE(Assets::description(path, u"Bouquet %1"_s), u"Bouquet "_s + number);
    QCOMPARE(Assets::description(path, u"Bouquet"_s), u"Bouquet"_s);
}

QTEST_MAIN(TestContentScreens)
#include "tst_content_screens.moc"
