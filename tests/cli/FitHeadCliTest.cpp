/*
 * Runs fit-head on stored pictures and checks what it prints, what it saves and how it refuses.
 * The success test fits both guides to one portrait and then reads the document back with show.
 * The refusal test compares models.json byte for byte around each failing command, so even a
 * harmless rewrite with different bytes would fail it. Its last case starts the program directly,
 * since the shared run helper takes no environment.
 */
#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// fit-head: the head guide laid on the face of a photo, from the command line.

namespace quillmere {
namespace {

class FitHeadCli : public ::testing::Test
{
protected:
    test::DataFolder data;

    test::CliResult run(const QStringList& arguments) const { return test::runCli(data.folders(), arguments); }
    QByteArray collection() const { return data.read(QStringLiteral("models.json")); }

    void import(const QString& picture) const
    {
        ASSERT_EQ(run({QStringLiteral("import"), picture}).exitCode, 0);
    }

    // Takes its snapshot just before the command, so a caller may chain refusals without resetting
    // anything. The checks are EXPECTs: one failure does not hide the others.
    void expectRefused(const QStringList& arguments) const
    {
        const QByteArray before = collection();
        const test::CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(collection(), before);
    }
};

TEST_F(FitHeadCli, PrintsTheFittedAnglesAndStoresThePose)
{
    import(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"));
    // Both guides are fitted to the same document, one after the other, so the check after the
    // loop also shows that the second fit kept the first one's pose.
    for (const char* guide : {"simplification", "proportions"}) {
        const test::CliResult result =
            run({QStringLiteral("fit-head"), QStringLiteral("0"), QStringLiteral("--guide"), QLatin1String(guide)});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Each angle has exactly one decimal and an optional minus, as in "yaw -12.3 pitch 4.0
        // roll 0.5" and a line end. The leading anchor rejects text before it.
        static const QRegularExpression angles(QStringLiteral("^yaw -?\\d+\\.\\d pitch -?\\d+\\.\\d roll -?\\d+\\.\\d\\n$"));
        EXPECT_TRUE(angles.match(result.out).hasMatch()) << result.out.toStdString();
    }
    const QString shown = run({QStringLiteral("show"), QStringLiteral("0")}).out;
    // Both guides now hold a camera position other than the default one.
    EXPECT_EQ(shown.count(QStringLiteral("\"cameraPosition\":[0,0,30]")), 0) << shown.toStdString();
    // Guards the zero count above, which would also pass if the key were absent or written
    // differently.
    EXPECT_EQ(shown.count(QStringLiteral("\"cameraPosition\":")), 2);
}

TEST_F(FitHeadCli, RefusalsExitWithTwoAndChangeNothing)
{
    import(QStringLiteral(QUILLMERE_TEST_DATA "/coffee-150x100.png"));
    import(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg"));
    // No face in the picture.
    expectRefused({QStringLiteral("fit-head"), QStringLiteral("0")});
    // Run a second time because expectRefused does not hand back the message.
    EXPECT_TRUE(run({QStringLiteral("fit-head"), QStringLiteral("0")}).err.contains(QStringLiteral("No face")));
    // Only one face in the portrait.
    expectRefused({QStringLiteral("fit-head"), QStringLiteral("1"), QStringLiteral("--face"), QStringLiteral("2")});
    expectRefused({QStringLiteral("fit-head"), QStringLiteral("1"), QStringLiteral("--guide"), QStringLiteral("ears")});
    // Two documents are stored, so the valid indexes are 0 and 1.
    expectRefused({QStringLiteral("fit-head"), QStringLiteral("7")});
    expectRefused({QStringLiteral("fit-head")});

    // Without the landmark model.
    QProcess process;
    // Starts from the inherited environment and replaces one variable, so the program still finds
    // whatever else it needs to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLMERE_FACE_LANDMARKS_MODEL"), QStringLiteral("/nonexistent/landmarks.dat"));
    process.setProcessEnvironment(environment);
    const QByteArray before = collection();
    // Document 1 is the portrait, so a picture without a face cannot be the reason for this
    // refusal.
    process.start(QStringLiteral(QUILLMERE_CLI), {QStringLiteral("--data-dir"), data.folders().documents,
                                                  QStringLiteral("fit-head"), QStringLiteral("1")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1);
    // The message has to name the package that provides the model, not just say that a file is
    // missing.
    EXPECT_TRUE(err.contains(QStringLiteral("libdlib-data"))) << err.toStdString();
    EXPECT_EQ(collection(), before);
}

} // namespace
} // namespace quillmere
