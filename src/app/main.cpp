// quillmere: the reference-picture workbench.

#include "GalleryModel.h"
#include "PictureProvider.h"

#include "models/AppIdentity.h"
#include "models/ModelFileManager.h"
#include "models/Resources.h"

#include <QColor>
#include <QCommandLineParser>
#include <QQuickWindow>
#include <QTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    quillmere::setApplicationIdentity();

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save a picture of the window to <file> once it is shown, then quit."),
                                  QStringLiteral("file"));
    options.addOption(grab);
    options.process(app);

    // One store for the whole application, created at start and shared by every screen.
    quillmere::ModelFileManager store(quillmere::AppFolders::standard());
    quillmere::app::GalleryModel gallery(store);

    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("pictures"), new quillmere::app::PictureProvider);
    const auto background = quillmere::Resources::colour(u"BackgroundPrimary");
    engine.rootContext()->setContextProperty(QStringLiteral("galleryModel"), &gallery);
    engine.rootContext()->setContextProperty(
        QStringLiteral("backgroundPrimary"), QColor::fromRgbF(background.red, background.green, background.blue));
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (options.isSet(grab)) {
        // For looking at the screens without a display: wait for the pictures to load.
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QTimer::singleShot(1500, window, [window, file = options.value(grab)] {
            const bool saved = window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
