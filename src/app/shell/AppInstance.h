#pragma once

#include "shell/Application.h"
#include "screens/LaunchOptions.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

namespace quillmere::app {

// One running application: the store, the application object, the QML engine and the
// window, set up as the command line says. The program and the window tests both start
// the application through this.
class AppInstance
{
public:
    explicit AppInstance(const LaunchOptions& options);
    ~AppInstance();

    // Loads the window and opens what the options ask for; one line saying what went
    // wrong otherwise (nothing stored has been changed then).
    std::optional<QString> start();

    Application& application() { return *m_application; }
    QQuickWindow* window() const;
    QQmlApplicationEngine& engine() { return m_engine; }

    // Once the screen has settled (pictures loaded and processed), saves a picture of the
    // window to `path`, then closes the window as the user would. `done` gets whether the
    // picture was written.
    void grabWhenSettled(const QString& path, std::function<void(bool)> done);

private:
    // The screens' language: --lang, else the system's; English when there is no
    // translation for it.
    void loadTranslations();

    LaunchOptions m_options;
    // Before the engine, so they outlive the window that shows their texts.
    QTranslator m_qtTranslator;
    QTranslator m_translator;
    std::unique_ptr<ModelFileManager> m_store;
    std::unique_ptr<Application> m_application;
    QQmlApplicationEngine m_engine;
};

} // namespace quillmere::app
