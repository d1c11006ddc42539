// A collection of 1000 references against the same at 10. The collection is made with
// quillmere-cli in a temporary folder (four photo-like pictures at 1500 pixels imported over
// and over, every document given its own mix of effects), never kept. For each size:
//  - `quillmere-cli list`: wall time, median of 5 runs;
//  - start to first thumbnails: from starting the application (a child process on the
//    offscreen platform) until its window has shown a frame with the first visible tiles'
//    pictures, second start of two (warm file cache);
//  - scrolling the gallery end to end, 40 points a frame: the longest and 95th-percentile
//    gap between frames (the offscreen platform repaints on a ~16 ms timer), and the
//    resident memory (VmRSS, peak VmHWM) after it;
//  - opening the document at the middle of the gallery until its first picture is on screen.
//
//   build/bench/quillmere_gallery_collection_bench [--sizes=10,1000]

#include "BenchPictures.h"
#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "editor/ProcessedPicture.h"
#include "shell/AppInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillmere;
using bench::find;
using bench::waitFor;

namespace {

QString cliPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/cli/quillmere-cli"));
}

bool runCli(const QString& dataDir, const QStringList& arguments)
{
    QProcess cli;
    cli.start(cliPath(), QStringList{QStringLiteral("--data-dir"), dataDir} + arguments);
    const bool done = cli.waitForFinished(1800000) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
    if (!done)
        std::fprintf(stderr, "quillmere-cli %s: %s\n", qPrintable(arguments.mid(0, 2).join(QLatin1Char(' '))),
                     cli.readAllStandardError().constData());
    return done;
}

double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// The collection: `count` documents from four pictures, each with its own effects.
bool makeCollection(const QString& dataDir, int count)
{
    QStringList pictures;
    const cv::Size sizes[] = {{1500, 1125}, {1125, 1500}, {1500, 1000}, {1200, 1200}};
    for (int i = 0; i < 4; ++i) {
        const cv::Mat pixels = bench::photoLikePicture(sizes[i]);
        const QString path = QDir(dataDir).filePath(QStringLiteral("source-%1.jpg").arg(i));
        QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888).save(path, "JPG", 90);
        pictures << path;
    }
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << pictures[i % 4];
    const QString store = QDir(dataDir).filePath(QStringLiteral("collection"));
    if (!runCli(store, QStringList{QStringLiteral("import")} + files))
        return false;
    const char* effects[] = {"valuesModel.isValueVisualisationEnabled=true", "blurModel.isBlurEnabled=true",
                             "adjustModel.isBlackAndWhite=true", "outlineModel.isOutlineEnabled=true",
                             "gridModel.isEnabled=true"};
    for (int i = 0; i < count; ++i) {
        QStringList set{QStringLiteral("set"), QString::number(i),
                        QStringLiteral("gridModel.verticalLinesCount=%1").arg(i % 4 + 1)};
        for (int e = 0; e < 5; ++e)
            if ((i + 1) & (1 << e))
                set << QString::fromLatin1(effects[e]);
        if (!runCli(store, set))
            return false;
    }
    return true;
}

// The child: the gallery on screen, then the scroll, the memory and the opening.
int galleryRun(const QString& store)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    int argc = 1;
    char name[] = "gallery";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    LaunchOptions options;
    options.dataDir = store;
    app::AppInstance instance(options);
    if (instance.start())
        return 2;
    QQuickWindow* window = instance.window();
    window->resize(1200, 900);
    window->show();
    // First thumbnails: the first tile's picture ready, then a frame.
    QQuickItem* first = nullptr;
    waitFor([&] {
        QQuickItem* tile = find(window->contentItem(), QStringLiteral("galleryTile0"));
        first = tile ? find(tile, QStringLiteral("galleryTilePicture")) : nullptr;
        return first && first->property("status").toInt() == 1; // Image.Ready
    });
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    waitFor([&] { return swapped; });
    std::printf("shown\n");
    std::fflush(stdout);

    QQuickItem* flick = find(window->contentItem(), QStringLiteral("galleryFlick"));
    if (!flick)
        return 2;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> gaps;
    qint64 last = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            gaps.push_back((now - last) / 1e6);
        last = now;
    });
    const double end = flick->property("contentHeight").toDouble() - flick->height();
    for (double y = 0; y <= end; y += 40) {
        flick->setProperty("contentY", y);
        const qint64 before = last;
        waitFor([&] { return last != before; }, 2000);
    }
    std::sort(gaps.begin(), gaps.end());
    const double p95 = gaps.empty() ? 0 : gaps[std::size_t(0.95 * double(gaps.size() - 1))];
    std::printf("scroll %zu frames, longest gap %.1f ms, p95 %.1f ms\n", gaps.size(),
                gaps.empty() ? 0 : gaps.back(), p95);
    QTest::qWait(1000);
    std::printf("memory after scrolling RSS %.0f MB peak %.0f MB\n", statusMegabytes("VmRSS:"),
                statusMegabytes("VmHWM:"));

    const int middle = instance.application().gallery()->rowCount() / 2;
    QElapsedTimer opening;
    opening.start();
    instance.application().openStored(middle);
    app::EditorSession* session = instance.application().session();
    if (!session)
        return 2;
    waitFor([&] { return !session->picture()->busy() && !session->picture()->image().isNull(); });
    swapped = false;
    waitFor([&] { return swapped; });
    std::printf("open %.0f ms\n", opening.nsecsElapsed() / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--gallery-run") == 0)
        return galleryRun(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    std::vector<int> counts{10, 1000};
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--sizes=", 8) == 0) {
            counts.clear();
            for (const QByteArray& n : QByteArray(argv[i] + 8).split(','))
                counts.push_back(n.toInt());
        }
    for (const int count : counts) {
        QTemporaryDir data;
        QElapsedTimer making;
        making.start();
        if (!makeCollection(data.path(), count)) {
            std::fprintf(stderr, "could not make the collection of %d\n", count);
            return 2;
        }
        const QString store = QDir(data.path()).filePath(QStringLiteral("collection"));
        std::printf("== %d documents (made with quillmere-cli in %.0f s)\n", count, making.elapsed() / 1000.0);

        std::vector<double> lists;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer list;
            list.start();
            runCli(store, {QStringLiteral("list")});
            lists.push_back(list.nsecsElapsed() / 1e6);
        }
        std::sort(lists.begin(), lists.end());
        std::printf("quillmere-cli list: median %.0f ms\n", lists[2]);

        for (int run = 0; run < 2; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            QElapsedTimer start;
            start.start();
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gallery-run"), store});
            QByteArray out;
            double shown = -1;
            while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
                child.waitForReadyRead(100);
                out += child.readAllStandardOutput();
                if (shown < 0 && out.contains("shown\n"))
                    shown = start.nsecsElapsed() / 1e6;
            }
            if (run == 1) {
                std::printf("start to first thumbnails on screen: %.0f ms\n", shown);
                std::printf("%s", out.replace("shown\n", "").constData());
            }
        }
    }
    return 0;
}
