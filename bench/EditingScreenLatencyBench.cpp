// From a pointer event to the new processed picture on screen while a painter drags a value
// limit (values on) or the blur radius (blur on), in the running application: a 1500 × 1125
// photo in a 1200 × 900 window. Each mouse move on the slider is timed from the moment it is
// sent until the window has shown a frame after the picture made for it arrived (the picture
// made for the settings of that move or later ones, also one shown while the picture for
// the newest settings is still being made).
// Moves are sent every 16 ms, as a 60 Hz pointer would.
//
// On the offscreen platform a window repaints on a timer (about 16 ms unless
// QT_QPA_UPDATE_IDLE_TIME says otherwise), so the figures include that wait; the time to
// the picture itself is printed apart ("picture ready").
//
//   build/bench/quillmere_editing_screen_latency_bench [--drag=values|blur] [--moves=N]
//   QT_QPA_UPDATE_IDLE_TIME=0 build/bench/quillmere_editing_screen_latency_bench ...

#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "editor/ProcessedPicture.h"
#include "models/MainScreenViewModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

using namespace quillmere;
using namespace quillmere::bench;

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    int moves = 240;
    bool blurDrag = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--moves=", 8) == 0)
            moves = std::max(10, atoi(argv[i] + 8));
        else if (qstrcmp(argv[i], "--drag=blur") == 0)
            blurDrag = true;
    }

    QTemporaryDir data;
    const QString photo = data.filePath(QStringLiteral("photo.jpg"));
    writePhoto(photo, cv::Size(1500, 1125));
    const auto instance = startApplication(data.path());
    if (!instance)
        return 2;
    QQuickWindow* window = instance->window();
    QTest::qWait(500);
    if (!instance->application().openPath(photo))
        return 2;
    app::EditorSession* session = instance->application().session();
    if (!session) {
        std::fprintf(stderr, "no document open: %s\n", qPrintable(instance->application().message()));
        return 2;
    }
    MainScreenViewModel& document = *session->document();
    app::ProcessedPicture& picture = *session->picture();

    // As a painter does it: the tool's panel opened, the effect switched on there and shown
    // once, then its settings sheet opened.
    QQuickItem* control = waitForItem(window, blurDrag ? QStringLiteral("control_Blur") : QStringLiteral("control_Values"));
    if (!control)
        return 2;
    click(window, control);
    QQuickItem* on = nullptr;
    waitFor([&] { return (on = findNear(control, QStringLiteral("onButton"))) && on->width() > 0; }, 10000);
    if (!waitStill(on)) {
        std::fprintf(stderr, "the panel did not open\n");
        return 2;
    }
    click(window, on);
    if (!waitFor([&] {
            return (blurDrag ? document.blurModel()->isBlurEnabled()
                             : document.valuesModel()->isValueVisualisationEnabled())
                   && !picture.busy();
        })) {
        std::fprintf(stderr, "the effect did not come on\n");
        return 2;
    }
    // Switching an effect makes the tab's controls anew; their old items go a moment later.
    QTest::qWait(500);
    // The panel's own settings button, beside its on/off pair (the gallery and the other
    // panels keep others of that name).
    QQuickItem* settings = findNear(waitForItem(window, blurDrag ? QStringLiteral("control_Blur")
                                                                 : QStringLiteral("control_Values")),
                                    QStringLiteral("settingsButton"));
    if (settings)
        click(window, settings);
    if (!waitStill(waitForItem(window, QStringLiteral("sheetHandle"))))
        std::fprintf(stderr, "the settings sheet did not open\n");
    QQuickItem* target = waitForItem(window, blurDrag ? QStringLiteral("blurRadiusSliderControl")
                                                       : QStringLiteral("valueHandle3"));
    if (!target) {
        std::fprintf(stderr, "the slider did not come on screen\n");
        return 2;
    }
    waitStill(target);
    QTest::qWait(300);

    const QByteArray idle = qgetenv("QT_QPA_UPDATE_IDLE_TIME");
    std::printf("%s drag, photo 1500x1125 in a 1200x900 window, offscreen platform, QT_QPA_UPDATE_IDLE_TIME=%s\n",
                blurDrag ? "blur-radius" : "value-limit", idle.isEmpty() ? "(unset)" : idle.constData());

    struct Pending
    {
        qint64 sentNs;
        quint64 generation; // of the settings the move made
    };
    std::deque<Pending> pending, ready;
    std::vector<double> toFrame, toPicture;
    QElapsedTimer clock;
    clock.start();
    // A picture shows every move whose settings it was made for or that came before them,
    // including a picture shown while a newer one is still being made.
    const auto resolve = [&] {
        const qint64 now = clock.nsecsElapsed();
        while (!pending.empty() && pending.front().generation <= picture.shownGeneration()) {
            toPicture.push_back((now - pending.front().sentNs) / 1e6);
            ready.push_back(pending.front());
            pending.pop_front();
        }
    };
    QObject::connect(&picture, &app::ProcessedPicture::imageChanged, window, resolve);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        for (const Pending& p : ready)
            toFrame.push_back((now - p.sentNs) / 1e6);
        ready.clear();
    });

    // On the value slider the middle hand goes back and forth by up to 20 points; on the
    // blur slider the pointer sweeps a fifth of the groove from a point a third along it.
    const QPoint start = blurDrag ? target->mapToScene(QPointF(target->width() / 3, target->height() / 2)).toPoint()
                                  : target->mapToScene(target->boundingRect().center()).toPoint();
    const double sweep = blurDrag ? target->width() / 5 : 20;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::qWait(50);
    int lastX = 0;
    for (int i = 1; i <= moves; ++i) {
        int x = int(std::lround(sweep * std::sin(i / 10.0)));
        if (x == lastX)
            x += 1; // every move changes the setting
        lastX = x;
        const qint64 sent = clock.nsecsElapsed();
        QTest::mouseMove(window, start + QPoint(x, 0), 0);
        // The slider writes the setting within the move, and the picture is asked for then.
        pending.push_back({sent, picture.generation()});
        resolve(); // a move that changed nothing is shown already
        QTest::qWait(16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(lastX, 0));
    waitFor([&] { return pending.empty() && ready.empty(); }, 5000);
    report(blurDrag ? "blur-radius drag: picture ready" : "value-limit drag: picture ready", toPicture);
    report(blurDrag ? "blur-radius drag: event to frame on screen" : "value-limit drag: event to frame on screen",
           toFrame);
    return 0;
}
