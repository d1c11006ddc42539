// quillmere: the reference-picture workbench.

#include "shell/AppInstance.h"
#include "models/AppIdentity.h"

#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <string_view>

// Exit codes: 2 when the arguments or the start fail, 1 when a grab cannot be written, 0 when it
// is saved.
int main(int argc, char** argv)
{
    // A grab needs no display: without one, draw off screen.
    const bool grabbing = std::any_of(argv, argv + argc, [](const char* a) { return std::string_view(a) == "--grab"; });
    // Qt picks its platform while QGuiApplication is constructed, so the variables must be set
    // before that. A platform the user has already chosen is kept.
    if (grabbing && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app(argc, argv);
    quillmere::setApplicationIdentity();

    QStringList arguments = app.arguments();
    // The first argument is the program's own name, not an option.
    arguments.removeFirst();
    const auto parsed = quillmere::LaunchOptions::parse(arguments);
    if (const auto* error = std::get_if<QString>(&parsed)) {
        std::cerr << "quillmere: " << error->toStdString() << '\n';
        return 2;
    }
    const auto& options = std::get<quillmere::LaunchOptions>(parsed);

    // Declared after app, so it is destroyed first, while the application object its window
    // depends on still exists.
    quillmere::app::AppInstance instance(options);
    if (const auto error = instance.start()) {
        std::cerr << "quillmere: " << error->toStdString() << '\n';
        return 2;
    }
    // This only schedules the grab; the callback runs later, from the event loop started below.
    if (options.grab) {
        instance.grabWhenSettled(*options.grab, [path = *options.grab](bool saved) {
            if (!saved)
                std::cerr << "quillmere: cannot write " << path.toStdString() << '\n';
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
