// Regenerate the app's pictures: zelvano_painter <repo>/assets/images
//
// zelvano_painter paints every placeholder illustration of the app (flower mark, logo, wordmark, badge, headers,
// people and the bouquet catalogue) from fixed seeds, so the same build writes the same bytes on every run.
// The shop replaces the photographs with real ones later; the file names are the ones the app loads.

#include "brand.h"
#include "image_writer.h"
#include "scenes.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace painter;

// A picture still to be painted. The work is held as a callable, so the loop in main holds one
// image at a time, and the size limit decides between the JPEG and PNG writers.
struct Picture {
    QString path;
    std::function<QImage()> paint;
    qint64 maxBytes; // 0: PNG, no limit
};

// The SVG must draw exactly what the outline fills; anything else means the path data was written wrongly.
bool svgMatchesOutline(const QByteArray &svg, const QPainterPath &outline)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    // Four pixels to each document unit keep the antialiased edges, where two correct drawings may
    // still differ a little, a small share of the covered area. The outline below is scaled by the
    // same factor so that both images line up.
    const QSize size = renderer.defaultSize() * 4;
    QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&rendered);
        renderer.render(&p);
    }
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(4, 4);
        p.fillPath(outline, Qt::black);
    }
    qint64 covered = 0;
    qint64 different = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int a = qAlpha(rendered.pixel(x, y));
            const int b = qAlpha(expected.pixel(x, y));
            // Alpha 128 and up counts as covered. A pixel counts as different when the two alphas
            // are more than 96 apart, so slight differences in edge smoothing pass.
            covered += b > 127;
            different += std::abs(a - b) > 96;
        }
    }
    // Fewer than one pixel may differ for every hundred covered: with 50000 covered, 499 differing
    // pixels pass and 500 fail. An outline that covers nothing fails as well.
    return covered > 0 && different * 100 < covered;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting only: no window is ever shown, so the run is the same with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable above has to
    // be set first.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelvano_painter"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints the app's pictures into the given images folder."));
    parser.addHelpOption();
    const QCommandLineOption fontDirectory(QStringLiteral("font-dir"),
                                           QStringLiteral("Folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf."),
                                           QStringLiteral("folder"));
    parser.addOption(fontDirectory);
    // The benchmarks' showroom of many distinct photographs: only bouquets, numbered from 001, each from its own
    // seed; the first twenty are the app's own bouquets.
    const QCommandLineOption bouquetCount(QStringLiteral("bouquets"),
                                          QStringLiteral("Paint only <count> bouquet photographs, "
                                                         "Zelvano_Boeket_001.jpg onwards, into the folder."),
                                          QStringLiteral("count"));
    parser.addOption(bouquetCount);
    parser.addPositionalArgument(QStringLiteral("images"), QStringLiteral("Output folder, <repo>/assets/images."));
    parser.process(app);
    // showHelp ends the process, so past this check there is exactly one argument and constFirst
    // has an element to return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir out(parser.positionalArguments().constFirst());

    constexpr qint64 kB = 1000;
    if (parser.isSet(bouquetCount)) {
        bool valid = false;
        const int count = parser.value(bouquetCount).toInt(&valid);
        // The file names carry three digits, which is why the count stops at 999. Text that is not
        // a number leaves valid false and ends here too.
        if (!valid || count < 1 || count > 999)
            parser.showHelp(2);
        for (int i = 0; i < count; ++i) {
            const QString path =
                out.filePath(QStringLiteral("Zelvano_Boeket_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0')));
            // The index starts at 0 while the name starts at 001, so bouquet 0 lands in
            // Zelvano_Boeket_001.jpg. The limit is 150000 bytes, and the first failure ends the
            // run, leaving the earlier files in place.
            if (writeJpeg(bouquetPhoto(i), path, 150 * kB, nullptr) < 0) {
                std::fprintf(stderr, "zelvano_painter: cannot write %s within its size limit\n", qPrintable(path));
                return 1;
            }
        }
        return 0;
    }

    // Loaded only after the bouquet mode has returned, so that mode runs without the fonts. The
    // wordmark outline made from it is shared by the SVG, the home header and the shop exterior.
    const std::optional<Typeface> typeface = loadTypeface(parser.value(fontDirectory));
    if (!typeface) {
        std::fputs("zelvano_painter: DejaVu Sans (regular and bold) not found; pass --font-dir\n", stderr);
        return 1;
    }
    const QPainterPath wordmark = wordmarkOutline(*typeface);

    // Nothing is painted while this list is built. The callables that capture by reference use
    // typeface and wordmark, which must therefore stay alive and unchanged until the loop at the
    // end has run them.
    std::vector<Picture> pictures{
        {QStringLiteral("splash/flower.png"), [] { return flowerMarkImage(); }, 0},
        {QStringLiteral("splash/powered_by.png"), [&] { return poweredByBadge(*typeface); }, 0},
        {QStringLiteral("logo.png"), [] { return logoImage(); }, 0},
        {QStringLiteral("homeheader.jpg"), [&] { return homeHeader(wordmark); }, 250 * kB},
        {QStringLiteral("speciale-mensen-01.jpg"), [] { return peopleArranging(); }, 250 * kB},
        {QStringLiteral("speciale-mensen-vertikaal-02.jpg"), [] { return portraitWithFlowers(0); }, 250 * kB},
        {QStringLiteral("speciale-mensen-vertikaal-03.jpg"), [] { return portraitWithFlowers(1); }, 250 * kB},
        {QStringLiteral("zelvano-elsward-winkel-01.jpg"), [] { return shopInterior(); }, 250 * kB},
        {QStringLiteral("zelvano-elsward-winkel-04.jpg"), [&] { return shopExterior(wordmark); }, 250 * kB},
        {QStringLiteral("zelvano-werken-en-leren.jpg"), [] { return workAndLearn(); }, 250 * kB},
        {QStringLiteral("company-header.jpg"), [] { return team(); }, 250 * kB},
    };
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("flowers/Zelvano_Boeket_%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0'));
        // The index is captured by value because the callable runs after this loop has ended. It
        // is the same index the bouquet mode uses, so 0 gives picture 01 here and 001 there.
        pictures.push_back({name, [i] { return bouquetPhoto(i); }, 150 * kB});
    }

    qint64 total = 0;
    // Called only after a successful write, because it also adds the bytes to the total; a -1 must
    // never reach it.
    const auto report = [&total](const QString &name, qint64 bytes, const QString &note) {
        std::printf("%8lld  %s%s\n", static_cast<long long>(bytes), qPrintable(name), qPrintable(note));
        total += bytes;
    };

    const QByteArray svg = svgDocument(wordmark);
    // Checked before anything is written, so a mismatch leaves the output folder untouched.
    if (!svgMatchesOutline(svg, wordmark)) {
        std::fputs("zelvano_painter: the wordmark SVG does not draw its outline\n", stderr);
        return 1;
    }
    const QString svgName = QStringLiteral("stichtingzelvano.svg");
    const qint64 svgBytes = writeBytes(svg, out.filePath(svgName));
    if (svgBytes < 0) {
        std::fprintf(stderr, "zelvano_painter: cannot write %s\n", qPrintable(out.filePath(svgName)));
        return 1;
    }
    report(svgName, svgBytes, QString());

    // Pictures are painted and written in list order. The first failure returns 1 without printing
    // a total, and the files written before it stay.
    for (const Picture &picture : pictures) {
        const QImage image = picture.paint();
        const QString path = out.filePath(picture.path);
        // Stays -1 for a PNG, which makes the report line below leave the quality out; writeJpeg
        // replaces it with the quality it reached.
        int quality = -1;
        const qint64 bytes =
            picture.maxBytes > 0 ? writeJpeg(image, path, picture.maxBytes, &quality) : writePng(image, path);
        if (bytes < 0) {
            std::fprintf(stderr, "zelvano_painter: cannot write %s within its size limit\n", qPrintable(path));
            return 1;
        }
        const QString size = QStringLiteral("  (%1 x %2").arg(image.width()).arg(image.height()) +
                             (quality >= 0 ? QStringLiteral(", quality %1)").arg(quality) : QStringLiteral(")"));
        report(picture.path, bytes, size);
    }
    std::printf("%8lld  total\n", static_cast<long long>(total));
    return 0;
}
