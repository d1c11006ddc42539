// Several processes on one collection: every read-change-write holds the collection lock,
// and a lock left behind by a killed process does not stop the next one.
#include "cli/CliRunner.h"
#include "models/ModelFileManager.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::CliResult;
using test::DataFolder;

// Name of the environment variable that hands the data folder to the child process; the test that
// sets it and the one that reads it must agree on it.
constexpr const char* lockHolderFolder = "QUILLMERE_TEST_LOCK_HOLDER_FOLDER";

TEST(CliConcurrency, TwoImportsAtOnceKeepEveryDocument)
{
    DataFolder data;
    QTemporaryDir inputs;
    constexpr int perProcess = 40;
    QStringList batches[2];
    for (int batch = 0; batch < 2; ++batch)
        for (int i = 0; i < perProcess; ++i) {
            // Batch 0 uses seeds 1000 to 1039 and batch 1 uses 1040 to 1079, so the file names do
            // not collide either.
            const int seed = 1000 + batch * perProcess + i; // every picture different
            batches[batch].push_back(
                test::writeSamplePicture(inputs.filePath(QStringLiteral("p%1.jpg").arg(seed)), seed, 40, 30));
        }

    QProcess processes[2];
    // Both processes are started before either is waited for; otherwise the imports would run one
    // after the other and never compete.
    for (int batch = 0; batch < 2; ++batch)
        processes[batch].start(QStringLiteral(QUILLMERE_CLI), QStringList{QStringLiteral("--data-dir"),
                                                                          data.folders().documents,
                                                                          QStringLiteral("import")}
                                                                  + batches[batch]);
    for (QProcess& process : processes) {
        ASSERT_TRUE(process.waitForFinished(300000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    const CliResult listed = test::runCli(data.folders(), {QStringLiteral("list")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // If both read the same collection and then wrote it, the later save would drop the other's
    // documents and fewer than 80 would be listed.
    EXPECT_EQ(listed.lines().size(), 2 * perProcess);
}

// Not a test of its own: the process that holds the lock in the next test.
TEST(CliConcurrency, DISABLED_HoldTheLockUntilKilled)
{
    const QString folder = qEnvironmentVariable(lockHolderFolder);
    ASSERT_FALSE(folder.isEmpty()) << "runs only as the lock holder of AKilledLockHolderDoesNotBlockTheNextWriter";
    ModelFileManager store(AppFolders::under(folder));
    // Declared after the store it locks, so it is released first. When the process is killed no
    // destructor runs, which is how the lock file comes to be left over.
    const ModelFileManager::WriteLock lock(store);
    ASSERT_TRUE(lock);
    std::fputs("locked\n", stdout);
    // Standard output is a pipe here and is buffered in blocks. Without the flush the line would
    // stay in the buffer during the sleep and the waiting parent would not see it.
    std::fflush(stdout);
    // Long enough for the parent to act, yet bounded, so a holder whose parent died ends by
    // itself.
    QThread::sleep(600);
}

TEST(CliConcurrency, AKilledLockHolderDoesNotBlockTheNextWriter)
{
    DataFolder data;
    QTemporaryDir inputs;
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(lockHolderFolder), data.folders().documents);
    holder.setProcessEnvironment(environment);
    // The test program starts itself again. The filter picks the one holder test, and the flag is
    // needed because GoogleTest skips names that begin with DISABLED_.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=CliConcurrency.DISABLED_HoldTheLockUntilKilled")});
    bool locked = false; // the holder's own line comes among the test framework's
    // Lines already received are used up before waiting for more. A wait that times out, or a
    // holder that exits early, ends the loop with locked still false.
    while (!locked && (holder.canReadLine() || holder.waitForReadyRead(60000)))
        locked = holder.readLine().trimmed() == "locked";
    ASSERT_TRUE(locked) << holder.readAllStandardError().toStdString();
    // Used only to learn the lock file's path; this process takes no lock itself.
    ModelFileManager store(data.folders());
    ASSERT_TRUE(QFile::exists(store.lockFileName()));
    holder.kill();
    // The holder must be dead before the import starts, or its lock would still belong to a living
    // process.
    holder.waitForFinished();
    ASSERT_TRUE(QFile::exists(store.lockFileName())) << "a killed process leaves its lock file behind";

    const QString picture = test::writeSamplePicture(inputs.filePath(QStringLiteral("p.jpg")), 3);
    const CliResult imported = test::runCli(data.folders(), {QStringLiteral("import"), picture}, 60000);
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(test::runCli(data.folders(), {QStringLiteral("list")}).lines().size(), 1);
    // The import took over the stale lock and released it again, so no file remains for the next
    // writer.
    EXPECT_FALSE(QFile::exists(store.lockFileName()));
}

} // namespace
} // namespace quillmere
