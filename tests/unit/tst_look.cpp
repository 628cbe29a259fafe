#include "app/screens/app_screen4/components/opening_status.h"
#include "app_session.h"
#include "quick_fixture.h"
#include "responsive.h"
#include "services/font_provider.h"
#include "theme/look.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

/// The look a session serves to QML: every design value of each look in each brightness at two window sizes,
/// compared with reviewed files under tests/data/look/, and how the look follows the theme and the window.
class TestLook : public QObject {
    Q_OBJECT

private slots:
    void matchesTheReviewedValues_data();
    void matchesTheReviewedValues();
    void builtAtTheFirstReadNotBefore();
    void saysOnceWhenAValueChanges();
    void qmlReadsTheGroups();
    void contactColoursStandOut_data();
    void contactColoursStandOut();
};

namespace {

/// Where the reviewed look files live in the source tree.
QString goldenFolder()
{
    return QStringLiteral(ZELVANO_SOURCE_DIR "/tests/data/look");
}

/// Compares `json` with the file `name` in the golden folder. A mismatch, or a missing file, writes `<file>.fail`
/// beside it and prints the difference, so that a change of design values is reviewed as one diff (and accepted by
/// moving the .fail file over the old one).
bool matchesGolden(const QString &name, const QJsonObject &json)
{
    const QString path = QDir(goldenFolder()).filePath(name);
    const QByteArray written = QJsonDocument(json).toJson(QJsonDocument::Indented);
    QFile golden(path);
    if (golden.open(QIODevice::ReadOnly) && golden.readAll() == written) {
        QFile::remove(path + u".fail"_s);
        return true;
    }
    QFile fail(path + u".fail"_s);
    if (!fail.open(QIODevice::WriteOnly | QIODevice::Truncate) || fail.write(written) != written.size())
        qWarning().noquote() << "Could not write" << fail.fileName();
    fail.close();
    QProcess diff;
    diff.setProcessChannelMode(QProcess::MergedChannels);
    diff.start(u"diff"_s, {u"-u"_s, path, fail.fileName()});
    if (diff.waitForFinished(10000))
        qWarning().noquote() << QString::fromUtf8(diff.readAll());
    return false;
}

} // namespace

void TestLook::matchesTheReviewedValues_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<CurrentTheme::Kind>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("window");
    const struct {
        const char *name;
        Platform platform;
        CurrentTheme::Kind kind;
    } looks[] = {
        {"material", Platform::Linux, CurrentTheme::Kind::Material},
        {"ios", Platform::IOS, CurrentTheme::Kind::Ios},
        {"macos", Platform::MacOS, CurrentTheme::Kind::Mac},
    };
    for (const auto &look : looks) {
        for (const bool dark : {false, true}) {
            // Either side of the width where the content screens take two columns.
            for (const QSize window : {QSize(800, 600), QSize(1440, 900)}) {
                QTest::addRow("%s-%s-%d", look.name, dark ? "dark" : "light", window.width())
                    << look.platform << look.kind << dark << window;
            }
        }
    }
}

void TestLook::matchesTheReviewedValues()
{
    QFETCH(Platform, platform);
    QFETCH(CurrentTheme::Kind, kind);
    QFETCH(bool, dark);
    QFETCH(QSize, window);
    // A session of its own for each: the Material themes keep the text sizes of the window of their first read.
    AppSession session(optionsForLook(platform), nullptr);
    session.responsive().update(window.width(), window.height(), 1);
    session.theme().select(kind, dark);
    const QJsonObject json = Look::toJson(session.look().values());
    QVERIFY(json.value(u"card"_s).toObject().contains(u"radius"_s));
    QVERIFY2(matchesGolden(QString::fromLatin1(QTest::currentDataTag()) + u".json"_s, json),
             "the look differs from the reviewed one (see the diff above)");
}

void TestLook::contactColoursStandOut_data()
{
    matchesTheReviewedValues_data();
}

// WCAG 2.1 AA on the contact block, in every look and brightness: the Facebook icon (3 : 1 for a graphic) on its
// card, the contact labels (4.5 : 1) on the outlined buttons' page-coloured face, and the Work screen's contact
// button's edge (3 : 1 for a control's edge) on its card.
void TestLook::contactColoursStandOut()
{
    QFETCH(Platform, platform);
    QFETCH(CurrentTheme::Kind, kind);
    QFETCH(bool, dark);
    QFETCH(QSize, window);
    AppSession session(optionsForLook(platform), nullptr);
    session.responsive().update(window.width(), window.height(), 1);
    session.theme().select(kind, dark);
    const ContactLook &contact = session.look().values().contact;
    const QColor page = contact.background;
    const QColor card = contact.cardBackdrop;
    const QColor facebook = contact.iconColor(Contacts::Contact::Facebook);
    QVERIFY2(OpeningStatus::contrastRatio(facebook, card) >= 3, qPrintable(facebook.name() + u" on "_s + card.name()));
    const QColor label = contact.labelStyle.color;
    if (label.isValid()) {
        QVERIFY2(OpeningStatus::contrastRatio(label, page) >= 4.5, qPrintable(label.name() + u" on "_s + page.name()));
    }
    QVERIFY2(OpeningStatus::contrastRatio(contact.workBorderColor, card) >= 3,
             qPrintable(contact.workBorderColor.name() + u" on "_s + card.name()));
}

void TestLook::builtAtTheFirstReadNotBefore()
{
    // A look made, or even read, before the first layout must not fix the Material themes' text sizes at zero.
    AppSession session(optionsForLook(Platform::Linux), nullptr);
    QVERIFY(session.look().pageTransition().duration > 0); // the splash's page stack reads it first
    session.theme().select(CurrentTheme::Kind::Material, false);
    QSignalSpy changed(&session.look(), &Look::changed);
    session.responsive().update(1180, 760, 1);
    QVERIFY(changed.count() >= 1);
    const TextStyle title = session.look().card().titleStyle;
    QCOMPARE(title.pixelSize, Responsive::fontSizeFor(17, 1180, 760, 1));
    QCOMPARE(session.theme().materialTheme(false).textTheme.titleLarge.pixelSize, title.pixelSize);
}

void TestLook::saysOnceWhenAValueChanges()
{
    AppSession session(optionsForLook(Platform::Linux), nullptr);
    session.responsive().update(1180, 760, 1);
    session.theme().select(CurrentTheme::Kind::Material, false);
    Look &look = session.look();
    const QColor lightBorder = look.contact().borderColor;
    QSignalSpy changed(&look, &Look::changed);

    // The same theme again, or a layout at the same size: nothing changed, nothing said.
    session.theme().select(CurrentTheme::Kind::Material, false);
    session.responsive().update(1180, 760, 1);
    QCOMPARE(changed.count(), 0);

    session.theme().select(CurrentTheme::Kind::Material, true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(look.isDark());
    QVERIFY(look.contact().borderColor != lightBorder);
    QCOMPARE(look.button().highlightColor.rgba(), CustomColors::highlightColorDark);

    // The labels take the scalable font size of the new window; the themes keep theirs.
    const double titleSize = look.card().titleStyle.pixelSize;
    session.responsive().update(1600, 900, 1);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(look.contact().labelStyle.pixelSize, Responsive::fontSizeFor(13, 1600, 900, 1));
    QCOMPARE(look.card().titleStyle.pixelSize, titleSize);
}

void TestLook::qmlReadsTheGroups()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    auto *session = new AppSession(optionsForLook(Platform::MacOS), &engine);
    session->responsive().update(1280, 860, 1);
    session->theme().select(CurrentTheme::Kind::Mac, true);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Zelvano\nQtObject {\n"
                      "    property real cardRadius: Look.card.radius\n"
                      "    property color sidebar: Look.macSidebar.sidebarColor(true)\n"
                      "    property string glyph: Look.contact.glyph(Contacts.WhatsApp)\n"
                      "    property color brand: Look.palette.brandTint\n"
                      "}",
                      QUrl());
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("cardRadius").toDouble(), 6.0);
    QCOMPARE(object->property("sidebar").value<QColor>().rgba(), MacSidebarLook::sidebarActiveDark);
    QCOMPARE(object->property("glyph").toString(), ContactLook::glyph(Contact::WhatsApp));
    QCOMPARE(object->property("brand").value<QColor>().rgba(), CustomColors::brandTint);

    // A binding follows the look: the system turns light.
    session->theme().select(CurrentTheme::Kind::Mac, false);
    QCOMPARE(object->property("sidebar").value<QColor>().rgba(), MacSidebarLook::sidebarActiveLight);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
