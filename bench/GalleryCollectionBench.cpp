// A collection of 1000 references against the same at 10. The collection is made in a
// temporary folder (four photo-like pictures at 1500 pixels over and over, every document
// given its own mix of effects), never kept. For each size:
//  - `quillmere-cli list`: wall time, median of 5 runs;
//  - start to first thumbnails: from starting the application (a child process on the
//    offscreen platform) until its window has shown a frame with the first visible tiles'
//    pictures, after one start that warms the file cache (the median of N starts with
//    --starts=N: the figure varies by a tenth from start to start), with where the time went (ms since
//    start at each step: process running, platform up, window exposed, thumbnails ready,
//    and when the whole collection is listed);
//  - scrolling the gallery end to end, 40 points a frame: the longest and 95th-percentile
//    gap between frames (the offscreen platform repaints on a ~16 ms timer), and the
//    resident memory (VmRSS, peak VmHWM) after it;
//  - opening the document at the middle of the gallery until its first picture is on screen,
//    and closing it again.
//
//   build/bench/quillmere_gallery_collection_bench [--sizes=10,1000] [--keep-in=DIR] [--starts=N]
//
// With --keep-in, the collections are made in DIR/N (N documents) and kept, and a
// collection already there is measured again as it is.

#include "BenchPictures.h"
#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "editor/ProcessedPicture.h"
#include "imaging/GalleryThumbnail.h"
#include "models/ModelFileManager.h"
#include "models/PictureFiles.h"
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
using namespace quillmere::bench;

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

// The collection: `count` documents from four pictures, each with its own effects. The
// mix of document i repeats every 32 documents, so the first 32 are made and rendered as the
// application would (picture copy, settings, thumbnail with its effects) and the others are
// copies of them under fresh file names. The collection file is written once, in the
// store's own form, instead of one save (a whole rewrite) per document through the CLI,
// which took half an hour at 1000.
bool makeCollection(const QString& dataDir, int count)
{
    QImage pictures[4];
    const cv::Size sizes[] = {{1500, 1125}, {1125, 1500}, {1500, 1000}, {1200, 1200}};
    for (int i = 0; i < 4; ++i) {
        const cv::Mat pixels = bench::photoLikePicture(sizes[i]);
        // Through a JPEG file, as an imported photo arrives.
        const QString path = QDir(dataDir).filePath(QStringLiteral("source-%1.jpg").arg(i));
        QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888).save(path, "JPG", 90);
        pictures[i] = QImage(path);
    }
    const AppFolders folders = AppFolders::under(QDir(dataDir).filePath(QStringLiteral("collection")));
    ModelFileManager store(folders);
    const char* effects[][2] = {{"valuesModel", "isValueVisualisationEnabled"}, {"blurModel", "isBlurEnabled"},
                                {"adjustModel", "isBlackAndWhite"}, {"outlineModel", "isOutlineEnabled"},
                                {"gridModel", "isEnabled"}};
    constexpr int period = 32;
    std::vector<DocumentPtr> made;
    Json stored = Json::array();
    for (int i = 0; i < count; ++i) {
        DocumentPtr document;
        if (i < period) {
            document = MainScreenViewModel::create(pictures[i % 4], folders);
            if (document->image().isNull())
                return false;
            document->setStoredValue("gridModel", "verticalLinesCount", i % 4 + 1);
            for (int e = 0; e < 5; ++e)
                if ((i + 1) & (1 << e))
                    document->setStoredValue(effects[e][0], effects[e][1], true);
            QCoreApplication::sendPostedEvents();
            GalleryThumbnail::write(*document);
            made.push_back(document);
        } else {
            const MainScreenViewModel& model = *made[std::size_t(i % period)];
            document = MainScreenViewModel::fromJson(model.toJson(), folders);
            const QString picture = PictureFiles::newFileName(QStringLiteral(".png"));
            const QString thumbnail = PictureFiles::newFileName(QStringLiteral(".jpg"));
            if (!QFile::copy(*folders.documentFile(model.imageFileName()), *folders.documentFile(picture))
                || !QFile::copy(*folders.thumbnailFile(*model.galleryThumbnailFileName()),
                                *folders.thumbnailFile(thumbnail)))
                return false;
            document->setImageFileName(picture);
            document->setGalleryThumbnailFileName(thumbnail);
        }
        stored.push_back(document->toJson());
    }
    QFile file(store.fileURL());
    const std::string bytes = stored.dump();
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The child: the gallery on screen, then the scroll, the memory and the opening.
int galleryRun(const QString& store, qint64 startedAt)
{
    // Where the start's time goes, on stderr: ms since the parent started this process.
    const auto mark = [startedAt](const char* moment) {
        QElapsedTimer now;
        now.start();
        std::fprintf(stderr, "  %-28s %4lld ms\n", moment, now.msecsSinceReference() - startedAt);
    };
    mark("process running");
    useOffscreenPlatform();
    int argc = 1;
    char name[] = "gallery";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    mark("platform up");
    const auto started = startApplication(store);
    mark("window exposed");
    if (!started)
        return 2;
    app::AppInstance& instance = *started;
    QQuickWindow* window = instance.window();

    // First thumbnails: every tile within the view showing its picture, then a frame drawn
    // after that. (Waiting on one tile's picture alone missed it at times: the tiles are
    // made again when the gallery reloads as it comes on screen, and a status read from an
    // item about to go proved nothing.)
    QQuickItem* flick = waitForItem(window, QStringLiteral("galleryFlick"));
    if (!flick)
        return 2;
    const auto tilesInView = [&] {
        int shown = 0, ready = 0;
        const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QString name = item->objectName();
            if (name.startsWith(QLatin1String("galleryTile")) && name != QLatin1String("galleryTilePicture")) {
                if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(view)) {
                    ++shown;
                    const QQuickItem* picture = find(item, QStringLiteral("galleryTilePicture"));
                    ready += picture && picture->property("status").toInt() == 1; // Image.Ready
                }
                return;
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        return std::pair{shown, ready};
    };
    const bool allReady = waitFor(
        [&] {
            const auto [shown, ready] = tilesInView();
            return shown > 0 && ready == shown;
        },
        30000);
    if (!allReady) {
        const auto [shown, ready] = tilesInView();
        std::fprintf(stderr, "the first thumbnails did not all arrive: %d of %d tiles in view ready\n", ready, shown);
    }
    mark("first thumbnails ready");
    // The frame that shows the last picture may already be drawn by the time the poll sees
    // it ready, and an idle window draws no more (waiting for one was why this measurement
    // never ended at times): one more frame is asked for, which adds at most a frame.
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    window->update();
    waitFor([&] { return swapped; }, 5000);
    std::printf("shown\n");
    std::fflush(stdout);
    // The rest of a large collection joins after the first screenful: the scroll needs all of it.
    waitFor([&] { return !instance.application().gallery()->loading(); }, 30000);
    mark("whole collection listed");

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
    window->update();
    waitFor([&] { return swapped; }, 5000);
    std::printf("open %.0f ms\n", opening.nsecsElapsed() / 1e6);

    // Closing it: how long the interface thread is held (the save, and whatever else the
    // close does before the gallery can move again), then until the gallery is current.
    QElapsedTimer closing;
    closing.start();
    instance.application().closeSession();
    const double held = closing.nsecsElapsed() / 1e6;
    waitFor([&] { return !instance.application().gallery()->loading(); }, 30000);
    std::printf("close: interface held %.0f ms, gallery current after %.0f ms\n", held,
                closing.nsecsElapsed() / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--gallery-run") == 0)
        return galleryRun(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes, also into a file
    QCoreApplication app(argc, argv);
    std::vector<int> counts{10, 1000};
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--sizes=", 8) == 0) {
            counts.clear();
            for (const QByteArray& n : QByteArray(argv[i] + 8).split(','))
                counts.push_back(n.toInt());
        }
    QString keepIn;
    int starts = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--keep-in=", 10) == 0)
            keepIn = QString::fromLocal8Bit(argv[i] + 10);
        if (qstrncmp(argv[i], "--starts=", 9) == 0)
            starts = std::max(1, QByteArray(argv[i] + 9).toInt());
    }
    for (const int count : counts) {
        QTemporaryDir temporary;
        const QString data = keepIn.isEmpty() ? temporary.path() : QDir(keepIn).filePath(QString::number(count));
        const QString store = QDir(data).filePath(QStringLiteral("collection"));
        if (QFile::exists(QDir(store).filePath(QStringLiteral("models.json")))) {
            std::printf("== %d documents (kept from an earlier run)\n", count);
        } else {
            QElapsedTimer making;
            making.start();
            if (!QDir().mkpath(data) || !makeCollection(data, count)) {
                std::fprintf(stderr, "could not make the collection of %d\n", count);
                return 2;
            }
            std::printf("== %d documents (made in %.0f s)\n", count, making.elapsed() / 1000.0);
        }

        std::vector<double> lists;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer list;
            list.start();
            runCli(store, {QStringLiteral("list")});
            lists.push_back(list.nsecsElapsed() / 1e6);
        }
        std::sort(lists.begin(), lists.end());
        std::printf("quillmere-cli list: median %.0f ms\n", lists[2]);

        // One start to warm the file cache, then the measured ones; all but the last end
        // once the thumbnails are shown.
        std::vector<double> shownTimes;
        for (int run = 0; run <= starts; ++run) {
            const bool last = run == starts;
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            QElapsedTimer start;
            start.start();
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gallery-run"), store, QString::number(start.msecsSinceReference())});
            QByteArray out;
            double shown = -1;
            while (child.state() != QProcess::NotRunning || child.bytesAvailable()) {
                child.waitForReadyRead(100);
                out += child.readAllStandardOutput();
                if (shown < 0 && out.contains("shown\n")) {
                    shown = start.nsecsElapsed() / 1e6;
                    if (!last) {
                        child.kill();
                        child.waitForFinished();
                    }
                }
            }
            if (run > 0)
                shownTimes.push_back(shown);
            if (last) {
                std::vector<double> sorted = shownTimes;
                std::sort(sorted.begin(), sorted.end());
                if (starts == 1)
                    std::printf("start to first thumbnails on screen: %.0f ms\n", shown);
                else
                    std::printf("start to first thumbnails on screen: median %.0f ms (%.0f to %.0f over %d starts)\n",
                                sorted[sorted.size() / 2], sorted.front(), sorted.back(), starts);
                std::printf("%s", child.readAllStandardError().constData());
                std::printf("%s", out.replace("shown\n", "").constData());
            }
        }
    }
    return 0;
}
