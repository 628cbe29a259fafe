// What the engine tells Qt plugins about their window: the size that the command line fixes.
#include <QSize>
#include <QTest>
#include <optional>
#include <string>
#include <tavrin/plugin_qt.h>
#include <tavrin/tavrin_engine.h>

using namespace Qt::StringLiterals;

class TestEngineApi : public QObject {
    Q_OBJECT

private slots:
    void fixedWindowSize_data();
    void fixedWindowSize();
    void noRegistrarNoSize();
};

void TestEngineApi::fixedWindowSize_data()
{
    QTest::addColumn<QString>("switchEntry");
    QTest::addColumn<std::optional<QSize>>("expected");
    // Width comes first: "size=640x480" gives QSize(640, 480).
    QTest::newRow("asked for") << u"size=640x480"_s << std::optional<QSize>(QSize(640, 480));
    QTest::newRow("not asked for") << QString() << std::optional<QSize>();
    // From here on the switch is present but unusable. Each such row expects no size at all, never
    // half of one: "size=640" does not yield a width of 640.
    QTest::newRow("zero width") << u"size=0x480"_s << std::optional<QSize>();
    QTest::newRow("negative height") << u"size=640x-1"_s << std::optional<QSize>();
    QTest::newRow("one number") << u"size=640"_s << std::optional<QSize>();
    QTest::newRow("three numbers") << u"size=640x480x2"_s << std::optional<QSize>();
    QTest::newRow("not numbers") << u"size=wide"_s << std::optional<QSize>();
}

void TestEngineApi::fixedWindowSize()
{
    QFETCH(QString, switchEntry);
    QFETCH(std::optional<QSize>, expected);

    // Holds the bytes that the switches array points to, so it has to stay alive while the engine
    // is made.
    const std::string entry = switchEntry.toStdString();
    const char *switches[] = {entry.c_str()};
    // Made without a view: the engine reads its switches when it is made, and loads nothing until a view is.
    TavrinEngineProject project{};
    // The braces above zero the remaining fields; the struct's own size is the caller's to fill
    // in.
    project.structSize = sizeof(project);
    project.assetsPath = "data/tavrin_assets";
    project.appLibraryPath = "data/app.so";
    // The array has one element in either case, so the count alone tells the engine whether a
    // switch was given.
    project.switchCount = switchEntry.isEmpty() ? 0 : 1;
    project.switches = switches;
    TavrinEngineRef engine = TavrinEngineCreate(&project);
    QVERIFY(engine);
    TavrinPluginRegistrarRef registrar = TavrinEngineGetRegistrarForPlugin(engine, "window_manager");
    QVERIFY(registrar);
    QCOMPARE(tavrin::fixedWindowSize(registrar), expected);
    // Comes after the comparison, because the registrar was obtained from this engine.
    TavrinEngineDestroy(engine);
}

void TestEngineApi::noRegistrarNoSize()
{
    // A null registrar is a permitted argument and gives the same empty answer as an engine
    // without the switch.
    QCOMPARE(tavrin::fixedWindowSize(nullptr), std::optional<QSize>());
}

QTEST_MAIN(TestEngineApi)
#include "tst_engine_api.moc"
