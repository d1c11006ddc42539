// From a pointer event to the moved artwork overlay on screen, in the running application:
// a 1500 × 1125 reference in a 1200 × 900 window, a 12-megapixel artwork over it, the
// Compare tab taking the gestures. A corner handle is dragged with mouse moves every
// 16 ms; each move is timed from the moment it is sent until the window has shown a frame
// drawn after it. Then the layer itself is dragged the same way.
//
// The reference, in the same run: the same layer drag with the overlay showing the artwork
// as decoded, all 12 megapixels, instead of read and reduced once for the screen.
//
//   build/bench/quillmere_compare_latency_bench [--moves=N]

#include "WindowBenchSupport.h"
#include "editor/EditorSession.h"
#include "models/MainScreenViewModel.h"
#include "shell/AppInstance.h"
#include "tools/compare/CompareController.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

using namespace quillmere;
using bench::find;
using bench::report;
using bench::waitFor;


namespace {

QImage photoLike(int width, int height, QColor from, QColor to)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(220, 180, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(width / 2.0, height * 0.46), width * 0.17, height * 0.3);
    painter.end();
    return image;
}

// Mouse moves every 16 ms along a path; each timed until a frame after it is on screen.
std::vector<double> drag(QQuickWindow* window, QPoint from, int moves, const std::function<QPoint(int)>& path)
{
    std::deque<qint64> pending;
    std::vector<double> latencies;
    QElapsedTimer clock;
    clock.start();
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        for (qint64 sent : pending)
            latencies.push_back((now - sent) / 1e6);
        pending.clear();
    });
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= moves; ++i) {
        const qint64 sent = clock.nsecsElapsed();
        QTest::mouseMove(window, from + path(i), 0);
        // The move has been handled: the overlay's new place waits for the next frame.
        pending.push_back(sent);
        QTest::qWait(16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + path(moves));
    waitFor([&] { return pending.empty(); }, 5000);
    QObject::disconnect(connection);
    return latencies;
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
    const QString photo = data.filePath(QStringLiteral("reference.jpg"));
    photoLike(1500, 1125, QColor(70, 90, 120), QColor(200, 170, 140)).save(photo, "JPG", 95);
    const QImage artwork = photoLike(4000, 3000, QColor(120, 60, 40), QColor(240, 230, 200));

    const auto started = bench::startApplication(data.path());
    if (!started)
        return 2;
    app::AppInstance& instance = *started;
    QQuickWindow* window = instance.window();
    if (!instance.application().openPath(photo))
        return 2;
    app::EditorSession* session = instance.application().session();
    MainScreenViewModel& document = *session->document();
    QElapsedTimer setting;
    setting.start();
    document.setArtworkToCompareImage(artwork);
    const double storeMs = setting.nsecsElapsed() / 1e6;
    session->setCurrentTab(4);

    QQuickItem* corner = nullptr;
    QElapsedTimer preparing;
    preparing.start();
    if (!waitFor([&] {
            corner = find(window->contentItem(), QStringLiteral("compareHandle4"));
            QQuickItem* shown = find(window->contentItem(), QStringLiteral("compareArtwork"));
            return corner && corner->isVisible() && shown && shown->isVisible();
        })) {
        std::fprintf(stderr, "the artwork overlay did not come on screen\n");
        return 2;
    }
    std::printf("reference 1500x1125 in a 1200x900 window, artwork 4000x3000 (stored in %.0f ms, "
                "read and reduced for the screen once, on screen %.0f ms later)\n",
                storeMs, preparing.nsecsElapsed() / 1e6);
    QTest::qWait(300);

    const QPoint handle = corner->mapToScene(corner->boundingRect().center()).toPoint();
    report("handle drag: event to moved overlay on screen",
           drag(window, handle, moves, [](int i) { return QPoint(-int(120 * std::sin(i / 30.0)) - 20, -int(40 * std::sin(i / 45.0))); }));
    QTest::qWait(300);
    QQuickItem* picture = find(window->contentItem(), QStringLiteral("compareArtwork"));
    const QPoint middle = picture->mapToScene(picture->boundingRect().center()).toPoint();
    report("layer drag: event to moved overlay on screen",
           drag(window, middle, moves, [](int i) { return QPoint(int(150 * std::sin(i / 30.0)), int(60 * std::sin(i / 45.0))); }));

    // The reference: the same layer drag with the artwork shown as decoded, its whole
    // 12-megapixel picture as the overlay's texture.
    picture->setProperty("image", QVariant::fromValue(artwork));
    QTest::qWait(500);
    report("reference: layer drag, artwork shown as decoded (12 MP)",
           drag(window, middle, moves, [](int i) { return QPoint(int(150 * std::sin(i / 30.0)), int(60 * std::sin(i / 45.0))); }));
    return 0;
}
