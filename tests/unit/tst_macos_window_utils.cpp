// The macOS window utilities' service: what it accepts, what it refuses and what it reports as applied.
#include "macos_window_utils.h"
#include "services/window_startup.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace macos_window_utils;

namespace {

// A backend that can be told to refuse, and remembers what it was given.
class FakeBackend final : public Backend {
public:
    // The list belongs to the test and is only pointed to. Each test declares it before its
    // Service, so it is destroyed after the backend that writes to it.
    explicit FakeBackend(QStringList *applied, bool refuses = false)
        : m_applied(applied)
        , m_refuses(refuses)
    {}

    bool apply(const WindowConfiguration &configuration, QString *error) override
    {
        // A refusal returns before the append below, so the list grows only for configurations
        // that were accepted. An empty list therefore proves that nothing got through.
        if (m_refuses) {
            *error = u"the view has no window yet"_s;
            return false;
        }
        // Only the toolbar style is noted, in the spelling that toJson gives it.
        // ToolbarStyle::Unified is thus recorded as "unified", and the length of the list tells
        // how many configurations were applied.
        m_applied->append(configuration.toJson().value(u"toolbarStyle"_s).toString());
        return true;
    }

private:
    QStringList *m_applied;
    bool m_refuses;
};

} // namespace

class TestMacosWindowUtils : public QObject {
    Q_OBJECT

private slots:
    void appsConfigurationIsUnderstood();
    void missingKeysKeepDefaults();
    void refusedArguments_data();
    void refusedArguments();
    void refusalKeepsTheLastAppliedConfiguration();
    void backendFailureIsReportedAndNotRecorded();
    void unknownMethod();
};

void TestMacosWindowUtils::appsConfigurationIsUnderstood()
{
    // What the app's start-up sends must be read in full, and reported back unchanged.
    QString error;
    // The parser is tried by itself first, field by field, so that a fault in reading is told
    // apart from one in the service, which gets the same object below.
    const auto configuration = WindowConfiguration::fromJson(MacWindowConfiguration::standard(), &error);
    QVERIFY2(configuration, qPrintable(error));
    QVERIFY(configuration->fullSizeContentView);
    QVERIFY(configuration->titlebarTransparent);
    QVERIFY(configuration->titleHidden);
    QCOMPARE(configuration->toolbarStyle, ToolbarStyle::Unified);
    QVERIFY(configuration->windowDelegate);
    QCOMPARE(configuration->fullScreenPresentation, FullScreenPresentation::AutoHideToolbarMenuBarDock);

    QStringList applied;
    Service service(std::make_unique<FakeBackend>(&applied));
    // Before anything has been applied the answer is a JSON null, not an object filled with
    // defaults.
    QCOMPARE(service.handle(u"appliedConfiguration"_s, {}).result, QJsonValue(QJsonValue::Null));
    const Service::Reply reply = service.handle(u"applyConfiguration"_s, MacWindowConfiguration::standard());
    // On failure the result holds the reason as text, so it doubles as the message here.
    QVERIFY2(reply.success, qPrintable(reply.result.toString()));
    // Comparing the whole list also proves that one request reaches the backend exactly once.
    QCOMPARE(applied, QStringList{u"unified"_s});
    // The objects are compared key by key, so a setting lost, added or respelled between parsing
    // and reporting fails here.
    QCOMPARE(service.handle(u"appliedConfiguration"_s, {}).result.toObject(), MacWindowConfiguration::standard());
}

void TestMacosWindowUtils::missingKeysKeepDefaults()
{
    QString error;
    const auto configuration = WindowConfiguration::fromJson({{u"titleHidden"_s, true}}, &error);
    QVERIFY(configuration);
    WindowConfiguration expected;
    expected.titleHidden = true;
    // Comparing whole structures covers the fields not named here: everything but titleHidden must
    // equal a default-constructed configuration.
    QVERIFY(*configuration == expected);
    // Pins the default itself. The comparison above would still hold if the default style changed,
    // because both sides would change together.
    QCOMPARE(configuration->toolbarStyle, ToolbarStyle::None);
}

void TestMacosWindowUtils::refusedArguments_data()
{
    QTest::addColumn<QJsonObject>("arguments");
    QTest::addColumn<QString>("reason");
    // A misspelt key has to be refused by name. If it were ignored, the setting would quietly stay
    // at its default.
    QTest::newRow("unknown key") << QJsonObject{{u"titlebarTransparant"_s, true}}
                                 << u"unknown window setting titlebarTransparant"_s;
    QTest::newRow("flag as text") << QJsonObject{{u"titleHidden"_s, u"yes"_s}}
                                  << u"titleHidden must be true or false"_s;
    // Flags are not converted: the number 1 is refused just as the text "yes" is.
    QTest::newRow("flag as number") << QJsonObject{{u"windowDelegate"_s, 1}}
                                    << u"windowDelegate must be true or false"_s;
    // Style names are case-sensitive, so "Unified" is refused although "unified" is in the list.
    QTest::newRow("unknown style") << QJsonObject{{u"toolbarStyle"_s, u"Unified"_s}}
                                   << u"toolbarStyle must be one of none, automatic, expanded, preference, "
                                      "unified, unifiedCompact"_s;
    // A number is not taken as an index into the styles; it gets the same reason as an unknown
    // name.
    QTest::newRow("style as number") << QJsonObject{{u"toolbarStyle"_s, 4}}
                                     << u"toolbarStyle must be one of none, automatic, expanded, preference, "
                                        "unified, unifiedCompact"_s;
    QTest::newRow("unknown presentation") << QJsonObject{{u"fullScreenPresentation"_s, u"autoHideDock"_s}}
                                          << u"fullScreenPresentation must be one of standard, "
                                             "autoHideToolbarMenuBarDock"_s;
}

void TestMacosWindowUtils::refusedArguments()
{
    QFETCH(QJsonObject, arguments);
    QFETCH(QString, reason);
    QString error;
    // Each row goes through the parser and then through the service, and both must give the same
    // reason, word for word.
    QVERIFY(!WindowConfiguration::fromJson(arguments, &error));
    QCOMPARE(error, reason);

    QStringList applied;
    Service service(std::make_unique<FakeBackend>(&applied));
    const Service::Reply reply = service.handle(u"applyConfiguration"_s, arguments);
    QVERIFY(!reply.success);
    QCOMPARE(reply.result.toString(), reason);
    QVERIFY(applied.isEmpty()); // nothing half-applied
}

void TestMacosWindowUtils::refusalKeepsTheLastAppliedConfiguration()
{
    QStringList applied;
    Service service(std::make_unique<FakeBackend>(&applied));
    QVERIFY(service.handle(u"applyConfiguration"_s, MacWindowConfiguration::standard()).success);
    // The first request succeeded, so there is a recorded configuration that this refused one
    // could wrongly replace or clear.
    QVERIFY(!service.handle(u"applyConfiguration"_s, {{u"toolbarStyle"_s, u"round"_s}}).success);
    QCOMPARE(service.handle(u"appliedConfiguration"_s, {}).result.toObject(), MacWindowConfiguration::standard());
}

void TestMacosWindowUtils::backendFailureIsReportedAndNotRecorded()
{
    QStringList applied;
    // The arguments sent below are valid, so the failure can come only from the backend, which is
    // told here to refuse.
    Service service(std::make_unique<FakeBackend>(&applied, true));
    const Service::Reply reply = service.handle(u"applyConfiguration"_s, MacWindowConfiguration::standard());
    QVERIFY(!reply.success);
    QCOMPARE(reply.result.toString(), u"the view has no window yet"_s);
    // Still null: a configuration counts as applied only once the backend has accepted it, not
    // when it has merely been parsed.
    QCOMPARE(service.handle(u"appliedConfiguration"_s, {}).result, QJsonValue(QJsonValue::Null));
}

void TestMacosWindowUtils::unknownMethod()
{
    QStringList applied;
    Service service(std::make_unique<FakeBackend>(&applied));
    // The arguments are ones that applyConfiguration accepts, which leaves the method name as the
    // sole ground for refusal.
    const Service::Reply reply = service.handle(u"setConfiguration"_s, MacWindowConfiguration::standard());
    QVERIFY(!reply.success);
    QCOMPARE(reply.result.toString(), u"unknown method setConfiguration"_s);
    QVERIFY(applied.isEmpty());
}

QTEST_GUILESS_MAIN(TestMacosWindowUtils)
#include "tst_macos_window_utils.moc"
