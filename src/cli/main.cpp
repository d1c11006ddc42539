// quillmere-cli [--verbose] [--data-dir DIR] COMMAND …
// Works on the same collection as the application, without a display.

#include "Commands.h"

#include "models/AppIdentity.h"
#include "models/DiagnosticLog.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* usage = R"(usage: quillmere-cli [--verbose] [--data-dir DIR] COMMAND ...

Commands:
  import FILE...             make a document of each picture and save it in the collection
  list [--json]              one line per document: index, picture file, effects that are on
  show INDEX                 the stored form of one document
  set INDEX PATH=VALUE...    change stored settings, e.g. gridModel.verticalLinesCount=3
  delete INDEX               remove a document and its files
  set-artwork INDEX FILE     make the picture the document's artwork to compare with
                             (comparison on at opacity 0.6; the placement is kept)
  set-artwork INDEX --delete remove the document's artwork and its file
  compare INDEX ARTWORK [--align]
                             store the photo as the document's artwork; with --align, find
                             where it lies on the reference and place it there, and
                             straighten it when it was taken at an angle (the photo as
                             taken is kept); with no reliable fit, one line says so and the
                             placement is kept
  render INDEX -o OUT.png    write the processed picture (all effects that are on) as PNG
  export INDEX -o OUT [--display WxH]
                             write the document as exported: cropped, flipped, with its
                             guides (.png keeps transparency, .jpg); WxH is the size the
                             picture is shown at, which sets the guide line width
  fit-head INDEX [--guide simplification|proportions] [--face N]
                             lay the head guide (default: simplification) on the face in
                             the picture, the largest face or the Nth (1 = largest), and
                             print its yaw, pitch and roll in degrees

With --data-dir DIR, DIR is the documents folder and DIR/cache the cache folder.
With --verbose (or QUILLMERE_VERBOSE=1 in the environment), the messages of the libraries
underneath (Qt's picture readers, libpng, libjpeg, OpenCV) are shown on standard error too.
)";

// The program's own messages. Standard error itself may be silenced (see main).
FILE* messages = stderr;

void printMessage(const std::string& line)
{
    std::fprintf(messages, "%s\n", line.c_str());
    std::fflush(messages);
}

int failWith(const std::string& message)
{
    printMessage("quillmere-cli: " + message);
    return 2;
}

// A refusal is one line. The libraries that read pictures add their own lines ("libpng
// warning: …", "qt.gui.imageio.jpeg: Corrupt JPEG data…"), some of them written straight
// to standard error where no message handler sees them, so unless asked for, standard
// error is pointed at /dev/null and the program writes its own lines to a copy of it.
void keepLibraryMessagesOffStandardError()
{
    const int own = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (own < 0 || null < 0)
        return;
    ::fcntl(own, F_SETFD, FD_CLOEXEC);
    if (FILE* stream = ::fdopen(own, "w")) {
        messages = stream;
        ::dup2(null, STDERR_FILENO);
    }
    ::close(null);
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures are read, processed and drawn into memory; no display is needed.
    QCoreApplication app(argc, argv);
    quillmere::setApplicationIdentity();
    // Standard output carries the command's result. The store's diagnostics go to standard
    // error after a successful command; a failed one prints only its own line.
    QStringList diagnostics;
    quillmere::setDiagnosticSink([&diagnostics](const QString& line) { diagnostics.push_back(line); });

    QStringList arguments = QCoreApplication::arguments().mid(1);
    bool verbose = qEnvironmentVariableIntValue("QUILLMERE_VERBOSE") != 0;
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--verbose")) {
        verbose = true;
        arguments.removeFirst();
    }
    if (!verbose)
        keepLibraryMessagesOffStandardError();
    std::optional<QString> dataDir;
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--data-dir")) {
        if (arguments.size() < 2)
            return failWith("--data-dir needs a folder");
        dataDir = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty())
        return failWith("no command given (see quillmere-cli --help)");
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        std::cout << usage;
        return 0;
    }

    using namespace quillmere;
    ModelFileManager store(dataDir ? AppFolders::under(*dataDir) : AppFolders::standard());
    try {
        if (command == QLatin1String("import"))
            cli::importPictures(store, arguments);
        else if (command == QLatin1String("list"))
            cli::listDocuments(store, arguments);
        else if (command == QLatin1String("show"))
            cli::showDocument(store, arguments);
        else if (command == QLatin1String("set"))
            cli::setValues(store, arguments);
        else if (command == QLatin1String("delete"))
            cli::deleteDocument(store, arguments);
        else if (command == QLatin1String("set-artwork"))
            cli::setArtwork(store, arguments);
        else if (command == QLatin1String("compare"))
            cli::compareArtwork(store, arguments);
        else if (command == QLatin1String("render"))
            cli::renderDocument(store, arguments);
        else if (command == QLatin1String("export"))
            cli::exportDocument(store, arguments);
        else if (command == QLatin1String("fit-head"))
            cli::fitHead(store, arguments);
        else
            return failWith("unknown command: " + command.toStdString() + " (see quillmere-cli --help)");
    } catch (const cli::CliError& error) {
        return failWith(error.what());
    }
    std::cout.flush();
    for (const QString& line : diagnostics)
        printMessage(line.toStdString());
    return 0;
}
