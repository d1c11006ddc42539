// The application's resident memory (VmRSS, and the peak VmHWM, from /proc/self/status) and
// CPU time at the moments a painter meets: the gallery alone; one 1500 × 1125 document open
// without background removal (and whether that started any network work); background
// removal used once; and after the unused network was released (the release delay is
// shortened to a second here; the application's is five minutes).
//
//   build/bench/quillmere_memory_footprint_bench

#include "BenchPictures.h"
#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "editor/ProcessedPicture.h"
#include "editor/SegmentationNetwork.h"
#include "imaging/ForegroundSegmenter.h"
#include "models/MainScreenViewModel.h"
#include "shell/AppInstance.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>

using namespace quillmere;
using bench::waitFor;

namespace {

// A field of /proc/self/status in megabytes.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void report(const char* moment)
{
    std::printf("%-52s RSS %6.0f MB   peak %6.0f MB   CPU so far %5.1f s\n", moment, statusMegabytes("VmRSS:"),
                statusMegabytes("VmHWM:"), cpuSeconds());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);

    QTemporaryDir data;
    const QString photo = data.filePath(QStringLiteral("photo.jpg"));
    const cv::Mat pixels = bench::photoLikePicture(cv::Size(1500, 1125));
    QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGBA8888).save(photo, "JPG", 95);
    LaunchOptions options;
    options.dataDir = data.path();
    app::AppInstance instance(options);
    if (const auto error = instance.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }
    QQuickWindow* window = instance.window();
    window->resize(1200, 900);
    window->show();
    QTest::qWaitForWindowExposed(window);
    QTest::qWait(1500);
    report("gallery alone");

    if (!instance.application().openPath(photo))
        return 2;
    app::EditorSession* session = instance.application().session();
    app::ProcessedPicture& picture = *session->picture();
    QTest::qWait(300);
    const bool loading = app::SegmentationNetwork::instance().loading();
    waitFor([&] { return !picture.busy(); });
    QTest::qWait(2000);
    report("one document open (no background removal)");
    std::printf("  network work started by opening it: %s\n", loading ? "yes" : "no");

    const auto before = picture.image().cacheKey();
    session->document()->backgroundRemovalModel()->setIsRemoveBackgroundEnabled(true);
    if (!waitFor([&] { return !picture.busy() && picture.image().cacheKey() != before; }, 120000))
        std::printf("  background removal did not finish\n");
    QTest::qWait(500);
    report("background removal used once");

    app::SegmentationNetwork::instance().setReleaseAfter(1000);
    QTest::qWait(3000);
    report("after the unused network was released");
    return 0;
}
