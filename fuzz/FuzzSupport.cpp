/*
 * Sets up the process the fuzz targets share and gives them their way to write inputs and to stop.
 * The first call of environment() builds the application, the scratch folders and a starting
 * picture, and later calls return the same object. Failures here and in the targets end in fail(),
 * which aborts so that the input counts as a crash.
 */
#include "FuzzSupport.h"

#include "models/AppIdentity.h"
#include "models/DiagnosticLog.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace quillmere::fuzz {

const Environment& environment()
{
    static const Environment* const instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv, so they must outlive this lambda.
        static int argc = 1;
        static char name[] = "quillmere-fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // lives as long as the process
        setApplicationIdentity();
        setDiagnosticSink([](const QString&) {});
        // Qt's own warnings about broken pictures are expected here by the thousand.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Installing a handler replaces Qt's default one, so a fatal message has to be printed
            // and turned into an abort here.
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", qPrintable(message));
                std::abort();
            }
        });
        static QTemporaryDir scratch;
        if (!scratch.isValid())
            fail("no scratch folder");
        auto* environment = new Environment{AppFolders::under(scratch.path())};
        QDir().mkpath(environment->folders.documents);
        QDir().mkpath(environment->folders.thumbnailFolder());
        QImage picture(32, 24, QImage::Format_RGB32);
        // The factors keep red and green within a byte: 31 * 8 = 248 and 23 * 10 = 230. Only x *
        // y, up to 713, needs the modulo.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 8, y * 10, (x * y) % 256));
        if (!picture.save(environment->folders.documents + QLatin1Char('/') + QLatin1String(Environment::pictureName),
                          "JPEG"))
            fail("cannot write the picture the documents start from");
        return environment;
    }();
    return *instance;
}

QString Environment::scratchFile(const QString& name) const
{
    return folders.cache + QLatin1Char('/') + name;
}

void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    // A short write counts as a failure too, otherwise a target would run on a truncated input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fail("cannot write the input file");
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

} // namespace quillmere::fuzz
