// From a pointer event to the head's frame on screen during an orbit drag, in the running
// application: a 1500 × 1125 picture in a 1200 × 900 window, both heads on, the outline
// on, frames rendered on two threads off the interface thread. Each mouse move is timed
// from the moment it is sent until the window has shown a frame taken after it. The
// reference is the same drag drawn the simple way, both heads rendered on the interface
// thread inside each event (the time until the frames exist, before any display).
// It also measures the process's CPU time while the tab stays idle afterwards.
//
//   build/bench/quillmere_head_latency_bench [--moves=N]

#include "WindowBenchSupport.h"
#include "head3d/HeadGestures.h"
#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SimplifiedPortraitSceneView.h"
#include "shell/AppInstance.h"
#include "tools/heads/HeadView.h"
#include "editor/ControlEntry.h"
#include "editor/EditorSession.h"
#include "editor/MainScreenController.h"
#include "models/MainScreenViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

using namespace quillmere;
using bench::cpuSeconds;
using bench::find;
using bench::report;
using bench::waitFor;


namespace {

// A photo-like portrait-sized picture: soft colour fields.
void writePicture(const QString& path)
{
    QImage image(1500, 1125, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1500, 1125);
    gradient.setColorAt(0, QColor(70, 90, 120));
    gradient.setColorAt(1, QColor(200, 170, 140));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(220, 180, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(750, 520), 260, 340);
    painter.end();
    image.save(path, "JPG", 95);
}

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    int moves = 240;
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--moves=", 8) == 0)
            moves = std::max(10, atoi(argv[i] + 8));

    QTemporaryDir data;
    const QString photo = data.filePath(QStringLiteral("portrait.jpg"));
    writePicture(photo);
    const auto started = bench::startApplication(data.path());
    if (!started)
        return 2;
    app::AppInstance& instance = *started;
    QQuickWindow* window = instance.window();
    if (!instance.application().openPath(photo))
        return 2;
    app::EditorSession* session = instance.application().session();
    session->setCurrentTab(1);
    MainScreenViewModel& document = *session->document();
    document.portraitProportionsModel()->setIsEnabled(true);
    document.portraitSimplificationModel()->setIsEnabled(true);
    app::MainScreenController* tab = session->tab(1);
    tab->setSelectedIndex(0); // Head Simplification: it takes the gestures

    app::HeadView* heads[2] = {};
    if (!waitFor([&] {
            heads[0] = qobject_cast<app::HeadView*>(find(window->contentItem(), QStringLiteral("headSimplificationView")));
            heads[1] = qobject_cast<app::HeadView*>(find(window->contentItem(), QStringLiteral("headProportionsView")));
            return heads[0] && heads[1] && heads[0]->interactive() && heads[0]->framesShown() > 0
                   && heads[1]->framesShown() > 0 && heads[0]->idle() && heads[1]->idle();
        })) {
        std::fprintf(stderr, "the heads did not come on screen\n");
        return 2;
    }
    // Opening a document without background removal starts no network work, so the drag and
    // the idle tab are measured on a machine at rest.

    app::HeadView* head = heads[0];
    std::printf("picture 1500x1125 in a 1200x900 window, heads laid out at %.0fx%.0f, 2 threads each\n", head->width(),
                head->height());

    // The drag: mouse moves every 16 ms, a frame counts once the window shows it.
    struct Pending
    {
        qint64 sentNs;
        quint64 taken;
    };
    std::deque<Pending> pending;
    std::vector<double> latencies;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        while (!pending.empty() && head->frameOnScreen() > pending.front().taken) {
            latencies.push_back((now - pending.front().sentNs) / 1e6);
            pending.pop_front();
        }
    });
    const QPoint centre = head->mapToScene(head->boundingRect().center()).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
    for (int i = 1; i <= moves; ++i) {
        const QPoint p = centre + QPoint(int(150 * std::sin(i / 30.0)), int(60 * std::sin(i / 45.0)));
        pending.push_back({clock.nsecsElapsed(), head->framesTaken()});
        QTest::mouseMove(window, p, 0);
        QTest::qWait(16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);
    waitFor([&] { return pending.empty(); }, 5000);
    report("event to frame on screen (live view, off the interface thread)", latencies);

    // Idle: nothing moves, nothing is drawn.
    waitFor([&] { return head->idle() && heads[1]->idle(); });
    QTest::qWait(200);
    const int framesBefore = head->framesShown() + heads[1]->framesShown();
    const double cpuBefore = cpuSeconds();
    QTest::qWait(2000);
    std::printf("%-58s %.3f s CPU in 2 s, %d frames\n", "idle Portrait tab", cpuSeconds() - cpuBefore,
                head->framesShown() + heads[1]->framesShown() - framesBefore);

    // The reference: both heads drawn inside each event on the interface thread.
    const QSize pixels(int(head->width()), int(head->height()));
    head3d::SimplifiedPortraitSceneView simplified(document.portraitSimplificationModel());
    head3d::PortraitProportionsSceneView proportions(document.portraitProportionsModel());
    simplified.setSize(head->size());
    proportions.setSize(head->size());
    simplified.update(true);
    proportions.update(false);
    head3d::HeadGestures gestures(simplified);
    std::vector<double> reference;
    gestures.singleDrag(head3d::GestureState::began, {}, {}, false);
    for (int i = 1; i <= moves; ++i) {
        QElapsedTimer event;
        event.start();
        gestures.singleDrag(head3d::GestureState::changed, QPointF(150 * std::sin(i / 30.0), 60 * std::sin(i / 45.0)), {}, false);
        const QImage a = simplified.renderFrame(pixels, 2);
        const QImage b = proportions.renderFrame(pixels, 2);
        reference.push_back(event.nsecsElapsed() / 1e6);
    }
    report("reference: both heads rendered in the event (no display)", reference);
    return 0;
}
