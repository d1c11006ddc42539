// The application's command line, run as a file manager or a script runs it.

#include "models/MainScreenViewModel.h"
#include "screens/CollectionActions.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere::test {

namespace {

// Runs the built application as a separate process and judges it by what a calling script sees:
// exit code, standard error and the files left behind. The fixture stores one document before each
// test and keeps the bytes of the collection file, so that a refused run can be shown to have
// changed nothing. Each test passes the fixture's folder with --data-dir, which ties the child
// process to that data.
struct ProgramRun
{
    int exitCode = -1;
    QString standardError;
};

ProgramRun runApplication(const QStringList& arguments)
{
    // A desktop session has a runtime folder; without one Qt itself would warn on standard error.
    static QTemporaryDir runtime;
    // Qt also warns about a runtime folder that others can enter, and such a warning would add a
    // line to the standard error the tests count.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLMERE_APP), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

class CommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelFileManager store(data.folders());
        const DocumentPtr document = MainScreenViewModel::create(samplePicture(5, 320, 240), data.folders());
        // A failed assertion here keeps the test body from running, so the tests can rely on
        // exactly one stored document, at position 0.
        ASSERT_TRUE(CollectionActions::saveFromEditing(store, *document));
        collection = data.read(QStringLiteral("models.json"));
        ASSERT_FALSE(collection.isEmpty());
    }

    DataFolder data;
    QByteArray collection;
};

TEST_F(CommandLine, BadArgumentsSayWhyInOneLineAndChangeNothing)
{
    const QString dir = data.folders().documents;
    // Each case breaks one argument: position 5 where only 0 exists, an unknown tab name, a size
    // that is not width x height, and a picture file that does not exist.
    const QStringList cases[] = {
        {"--data-dir", dir, "--open", "5"},
        {"--data-dir", dir, "--open", "0", "--tab", "colours"},
        {"--data-dir", dir, "--size", "big"},
        {"--data-dir", dir, data.path(QStringLiteral("missing.jpg"))},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runApplication(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
        EXPECT_TRUE(run.standardError.endsWith('\n'));
        EXPECT_EQ(data.read(QStringLiteral("models.json")), collection);
    }
}

TEST_F(CommandLine, GrabOfATabWritesThePictureAndSavesTheOpenDocumentInPlace)
{
    const QString out = data.path(QStringLiteral("values.png"));
    const ProgramRun run = runApplication({"--data-dir", data.folders().documents, "--open", "0", "--tab", "values",
                                    "--size", "900x700", "--grab", out});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QImage grabbed(out);
    ASSERT_FALSE(grabbed.isNull());
    // On a screen with a pixel ratio of 2 the file holds 1800 x 1400 pixels; dividing by the ratio
    // gives the requested size on any screen.
    EXPECT_EQ(grabbed.size() / grabbed.devicePixelRatio(), QSize(900, 700));
    EXPECT_EQ(ModelFileManager(data.folders()).loadAll().size(), 1) << "saved over itself, not added";
}

} // namespace
} // namespace quillmere::test
