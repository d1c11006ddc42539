#include "shell/AppInstance.h"

#include "gallery/PictureProvider.h"
#include "tools/compare/CompareController.h"
#include "shell/Symbols.h"
#include "models/PictureFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

Q_IMPORT_QML_PLUGIN(QuillmerePlugin)

namespace quillmere::app {

AppInstance::AppInstance(const LaunchOptions& options)
    : m_options(options)
{
}

AppInstance::~AppInstance()
{
    // The window goes before the objects it shows.
    const auto roots = m_engine.rootObjects();
    for (QObject* root : roots)
        delete root;
    // Repeaters hand their items to deleteLater, nested ones one round after their parents, and
    // the event loop has ended: delete them now, while the session and controllers their
    // bindings read still exist.
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessedPicture::waitForWorkers();
    CompareController::waitForWorkers();
}

std::optional<QString> AppInstance::start()
{
    // Everything is checked before anything is written.
    if (m_options.file && !QFileInfo(*m_options.file).isFile())
        return QStringLiteral("no such picture: ") + *m_options.file;

    m_store = std::make_unique<ModelFileManager>(m_options.dataDir ? AppFolders::under(*m_options.dataDir)
                                                                   : AppFolders::standard());
    m_application = std::make_unique<Application>(*m_store);
    // The gallery reads a large collection while the window loads, unless a document is
    // to open at once.
    if (m_options.openIndex)
        m_application->gallery()->reload();
    else
        m_application->gallery()->reloadInBackground();
    if (m_options.openIndex && *m_options.openIndex >= m_application->gallery()->rowCount())
        return QStringLiteral("there is no document %1 (the collection has %2)")
            .arg(*m_options.openIndex)
            .arg(m_application->gallery()->rowCount());
    if (m_options.file && PictureFiles::read(*m_options.file).isNull())
        return QStringLiteral("not a picture Quillmere can open: ") + *m_options.file;

    // Dark whatever the system says.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
    // Qt holds a window's repaint request back 5 ms by default, to gather more changes; a
    // drag's frame should go out at once, and the display's refresh still paces the frames.
    // Read once, at the first repaint request: so set before the window exists.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
    loadTranslations();
    Symbols::loadFont();
    m_engine.addImageProvider(QStringLiteral("pictures"), new PictureProvider);
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(m_application.get())}});
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/qml/Main.qml")));
    QQuickWindow* w = window();
    if (!w)
        return QStringLiteral("the window could not be loaded");
    if (m_options.size)
        w->resize(*m_options.size);

    if (m_options.file)
        m_application->openPath(*m_options.file);
    else if (m_options.openIndex)
        m_application->openStored(*m_options.openIndex);
    if (m_options.tab && m_application->session())
        m_application->session()->setCurrentTab(int(*m_options.tab));
    return std::nullopt;
}

void AppInstance::loadTranslations()
{
    const QLocale locale = m_options.language ? QLocale(*m_options.language) : QLocale::system();
    // Qt's own texts (the file dialog's buttons), then ours.
    if (m_qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    if (m_translator.load(locale, QStringLiteral("quillmere"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_translator);
}

QQuickWindow* AppInstance::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

void AppInstance::grabWhenSettled(const QString& path, std::function<void(bool)> done)
{
    // Settled: nothing processing for a few checks in a row, after the window had time to
    // load its pictures.
    auto* timer = new QTimer(window());
    auto since = std::make_shared<QElapsedTimer>();
    auto calm = std::make_shared<int>(0);
    since->start();
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, window(), [this, timer, since, calm, path, done] {
        *calm = m_application->busy() || m_application->gallery()->loading() ? 0 : *calm + 1;
        if (*calm < 6 || since->elapsed() < 1200)
            return;
        timer->stop();
        timer->deleteLater();
        const bool saved = window()->grabWindow().save(path);
        window()->close();
        done(saved);
    });
    timer->start();
}

} // namespace quillmere::app
