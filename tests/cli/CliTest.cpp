/*
 * Exercises the command-line tool from outside: commands run as separate processes on a test's own
 * data folder, and the tests judge them by exit code, printed lines and the files left on disk.
 * Nothing but that folder connects one run to the next, so a value set by one command and shown by
 * another must have been saved and loaded in between. Documents are addressed by their position in
 * the list, which starts at 0. Refused commands go through one shared check that compares
 * models.json before and after, and the last test kills the tool during saves to see that the
 * collection stays readable.
 */
#include "models/ValueCodecs.h"
#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::DataFolder;

using test::CliResult;

class Cli : public ::testing::Test
{
protected:
    DataFolder data;
    // Source pictures are kept apart from the data folder, so a count of the pictures stored there
    // is not disturbed by the inputs.
    QTemporaryDir inputs;

    CliResult run(const QStringList& arguments) const { return test::runCli(data.folders(), arguments); }

    // The seed sets both the content and the file name, so different seeds give different files
    // and calling again with the same seed writes to the same path.
    QString photo(int seed) const
    {
        return test::writeSamplePicture(inputs.filePath(QStringLiteral("photo%1.jpg").arg(seed)), seed, 80, 60);
    }

    // The raw bytes, not parsed JSON, so even a rewrite with the same content in another layout
    // counts as a change.
    QByteArray collection() const { return data.read(QStringLiteral("models.json")); }

    // Runs a command that must fail, and checks that it says so on one line and that the
    // collection file is exactly as before.
    void expectFailureChangesNothing(const QStringList& arguments) const
    {
        const QByteArray before = collection();
        const CliResult result = run(arguments);
        // A crashed process is reported by runCli as -1, so asking for exactly 2 tells a
        // deliberate refusal from a crash.
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(collection(), before) << arguments.join(' ').toStdString();
    }
};

TEST_F(Cli, ImportListShowSetAndDelete)
{
    const CliResult imported = run({QStringLiteral("import"), photo(1), photo(2)});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    ASSERT_EQ(imported.lines().size(), 2);
    // Everything after the first space. That is the bare file name only because no effect is on
    // yet; once one is, its label follows the name and the field has to be cut out with an end
    // index too.
    const QString first = imported.lines()[0].section(' ', 1);
    EXPECT_TRUE(imported.lines()[0].startsWith(QLatin1String("0 ")));
    EXPECT_TRUE(imported.lines()[1].startsWith(QLatin1String("1 ")));
    EXPECT_TRUE(first.endsWith(QLatin1String(".png")));
    EXPECT_TRUE(QFile::exists(data.path(first)));

    EXPECT_EQ(run({QStringLiteral("list")}).lines(), imported.lines()) << "no effect is on yet";

    // The part after each equals sign is written as JSON, which is why the orientation carries its
    // own quotes and the colour is an array. All six assignments go through one load and one save.
    const CliResult set = run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.verticalLinesCount=3"),
                         QStringLiteral("valuesModel.numberOfValues=5"),
                         QStringLiteral("valuesModel.isValueVisualisationEnabled=true"),
                         QStringLiteral("adjustModel.cropOrientation=\"landscape\""),
                         QStringLiteral("shapeSimplificationModel.colourSimplificationRadius=12.5"),
                         QStringLiteral("gridModel.linesColour=[1,0,0,0.5]")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // The labels come in the tool's own order, not in the order of the assignments: the grid was
    // set first but is listed after the values. The simplification radius adds no label.
    EXPECT_EQ(run({QStringLiteral("list")}).lines()[0], QStringLiteral("0 ") + first + QStringLiteral(" values grid"));

    const Json shown = Json::parse(run({QStringLiteral("show"), QStringLiteral("0")}).out.toStdString());
    EXPECT_EQ(shown["gridModel"]["verticalLinesCount"], 3);
    // No assignment above names the grid's isEnabled; it became true as a result of changing the
    // grid's other settings.
    EXPECT_EQ(shown["gridModel"]["isEnabled"], true) << "the grid switched itself on";
    // Comparing the dumped text also checks the number format: the 1 given on the command line is
    // stored as 1.0.
    EXPECT_EQ(shown["gridModel"]["linesColour"].dump(), "[1.0,0.0,0.0,0.5]");
    EXPECT_EQ(shown["valuesModel"]["hands"].size(), 5u) << "hands rebuilt before saving";
    EXPECT_EQ(shown["adjustModel"]["cropOrientation"], "landscape");
    EXPECT_EQ(shown["shapeSimplificationModel"]["colourSimplificationRadius"], 12.5);

    const CliResult listed = run({QStringLiteral("list"), QStringLiteral("--json")});
    // The trim removes the line end around the printed text; what remains must equal the file byte
    // for byte.
    EXPECT_EQ(listed.out.trimmed().toUtf8(), collection()) << "exactly as the store writes it";

    ASSERT_EQ(run({QStringLiteral("delete"), QStringLiteral("0")}).exitCode, 0);
    EXPECT_EQ(run({QStringLiteral("list")}).lines().size(), 1);
    EXPECT_FALSE(QFile::exists(data.path(first))) << "the picture goes with the document";
}

// Two studies of one reference: the second import is a document of its own, and every
// picture in the folder belongs to one of them.
TEST_F(Cli, TheSamePhotoImportedTwiceMakesTwoDocuments)
{
    const QString photoFile = photo(8);
    ASSERT_EQ(run({QStringLiteral("import"), photoFile}).exitCode, 0);
    // Only the first document gets the grid, which marks it: if the second import reused or copied
    // it, the label would show up in the wrong place below.
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.isEnabled=true")}).exitCode, 0);
    const CliResult again = run({QStringLiteral("import"), photoFile});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.startsWith(QLatin1String("1 ")));

    const QStringList listed = run({QStringLiteral("list")}).lines();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].endsWith(QLatin1String(" grid"))) << listed[0].toStdString();
    EXPECT_FALSE(listed[1].contains(QLatin1String("grid")));
    // Here the name needs the end index 1, since the first line goes on with its grid label. The
    // names are then sorted because the folder is listed by name and the documents by position.
    QStringList documentPictures{listed[0].section(' ', 1, 1), listed[1].section(' ', 1, 1)};
    documentPictures.sort();
    EXPECT_EQ(QDir(data.folders().documents).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), documentPictures)
        << "no picture without its document";
}

TEST_F(Cli, FailuresSayWhyAndChangeNothing)
{
    // With one document stored, index 0 is valid and 1, 7 and -1 are not, so the cases on index 0
    // can fail only because of their key or value.
    ASSERT_EQ(run({QStringLiteral("import"), photo(3)}).exitCode, 0);
    QFile text(inputs.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // Two cases put something valid before the bad part: a good photo before the text file, and
    // verticalLinesCount=3 before the value oops. They check that a command is applied whole or
    // not at all, with no first half saved.
    const QStringList failing[] = {
        {QStringLiteral("import"), photo(4), text.fileName()},
        {QStringLiteral("import"), inputs.filePath(QStringLiteral("missing.jpg"))},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.noSuchKey=1")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("noSuchModel.isEnabled=true")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.areSettingsOpen=true")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.isEnabled=\"yes\"")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.linesColour=[1,1,1]")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("adjustModel.cropOrientation=\"sideways\"")},
        {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.verticalLinesCount=3"),
         QStringLiteral("gridModel.horizontalLinesCount=oops")},
        {QStringLiteral("set"), QStringLiteral("7"), QStringLiteral("gridModel.isEnabled=true")},
        {QStringLiteral("show"), QStringLiteral("-1")},
        {QStringLiteral("delete"), QStringLiteral("1")},
        {QStringLiteral("frobnicate")},
    };
    for (const QStringList& arguments : failing)
        expectFailureChangesNothing(arguments);
    EXPECT_EQ(run({QStringLiteral("list")}).lines().size(), 1);
}

TEST_F(Cli, AnUnreadableCollectionIsReportedNotShownEmpty)
{
    // The shared check compares bytes, so the damaged file must also be left exactly as it is, not
    // replaced by a fresh collection.
    data.write(QStringLiteral("models.json"), "{ not json");
    expectFailureChangesNothing({QStringLiteral("list")});
    expectFailureChangesNothing({QStringLiteral("show"), QStringLiteral("0")});
}

// Kills the tool at random moments while it rewrites the collection. Whatever the moment,
// the collection must read back whole, with every document.
TEST_F(Cli, AKilledSaveNeverLeavesABrokenCollection)
{
    const CliResult imported = run({QStringLiteral("import"), photo(5), photo(6), photo(7)});
    ASSERT_EQ(imported.exitCode, 0);
    const QStringList expected = run({QStringLiteral("list")}).lines();
    ASSERT_EQ(expected.size(), 3);

    // The fixed seed repeats the same delays in every run of the test; how far the tool gets
    // within each delay still varies with the machine.
    QRandomGenerator random(42);
    int killedMidway = 0;
    for (int round = 0; round < 100; ++round) {
        QProcess process;
        // Started directly because runCli returns only after the process has ended. Document 0 is
        // given 1, 4, 7 and then 1 again, document 1 gets 2, 5, 8 and document 2 gets 3, 6, 9, so
        // when saves go through each one has a new value to write.
        process.start(QStringLiteral(QUILLMERE_CLI),
                      {QStringLiteral("--data-dir"), data.folders().documents, QStringLiteral("set"),
                       QString::number(round % 3), QStringLiteral("gridModel.verticalLinesCount=%1").arg(round % 9 + 1)});
        ASSERT_TRUE(process.waitForStarted());
        // The delay runs from 2 ms to just under 60 ms, to spread the kills over startup, loading
        // and saving.
        QThread::usleep(random.bounded(2000, 60000));
        if (process.state() == QProcess::Running) {
            process.kill();
            ++killedMidway;
        }
        // The process must be gone before the listing, or a save still under way could change what
        // is read.
        process.waitForFinished();

        const CliResult listed = run({QStringLiteral("list")});
        ASSERT_EQ(listed.exitCode, 0) << "round " << round << ": " << listed.err.toStdString();
        QStringList names;
        // Only position and name are compared. The grid label appears once a document's save has
        // got through, so it differs from round to round and says nothing about damage.
        for (const QString& line : listed.lines())
            names.push_back(line.section(' ', 0, 1));
        QStringList expectedNames;
        for (const QString& line : expected)
            expectedNames.push_back(line.section(' ', 0, 1));
        ASSERT_EQ(names, expectedNames) << "round " << round;
    }
    EXPECT_GT(killedMidway, 25) << "the test should interrupt most runs";
    EXPECT_TRUE(QDir(data.folders().documents).entryList({QStringLiteral("models.json.unreadable-*")}).isEmpty());
}

} // namespace
} // namespace quillmere
