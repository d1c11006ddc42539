// The application's resident memory (VmRSS, and the peak VmHWM, from /proc/self/status) and
// CPU time at the moments a painter meets: the gallery alone; one 1500 × 1125 document open
// without background removal (and whether that started any network work); background
// removal used once; and after the unused network was released (the release delay is
// shortened to a second here; the application's is five minutes).
//
//   build/bench/quillmere_memory_footprint_bench

#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "editor/ProcessedPicture.h"
#include "editor/SegmentationNetwork.h"
#include "models/MainScreenViewModel.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

void report(const char* moment)
{
    std::printf("%-52s RSS %6.0f MB   peak %6.0f MB   CPU so far %5.1f s\n", moment, statusMegabytes("VmRSS:"),
                statusMegabytes("VmHWM:"), cpuSeconds());
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);

    QTemporaryDir data;
    const QString photo = data.filePath(QStringLiteral("photo.jpg"));
    writePhoto(photo, cv::Size(1500, 1125));
    const auto started = startApplication(data.path());
    if (!started)
        return 2;
    app::AppInstance& instance = *started;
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
