// The data folder on a real full disk and made read-only, and one document's picture gone
// or damaged: every failure is one line and leaves what is stored as it was, and the other
// documents keep working.
//
// A full disk is a small tmpfs and a read-only folder a read-only bind mount, both made by
// the test when it runs as root with the right to mount (as in CI); otherwise the
// read-only case takes the folder's write permission away, and the full-disk case is left
// to the file-size-limit test beside it.
#include "cli/CliRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace quillmere {
namespace {

using test::CliResult;
using test::DataFolder;

// A mount made for one test and removed with it.
class Mount
{
public:
    // A tmpfs of `bytes` at `path`.
    static std::unique_ptr<Mount> tmpfs(const QString& path, qint64 bytes)
    {
        const QByteArray options = QByteArray("size=") + QByteArray::number(bytes);
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) != 0)
            return nullptr;
        return std::unique_ptr<Mount>(new Mount(path));
    }
    // `path` mounted over itself, read-only.
    static std::unique_ptr<Mount> readOnly(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
            return nullptr;
        auto mount = std::unique_ptr<Mount>(new Mount(path));
        if (::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return nullptr;
        return mount;
    }
    ~Mount() { ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH); }

private:
    explicit Mount(QString path) : m_path(std::move(path)) {}
    QString m_path;
};

// Fills the disk holding `folder` with a file there, leaving `room` bytes free; returns its
// path.
QString fillDisk(const QString& folder, qint64 room)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    for (int size = 4096; size >= 1; size /= 2) // and the last blocks
        while (filler.write(block.left(size)) == size) {
        }
    filler.resize(filler.size() - room);
    return filler.fileName();
}

// Everything stored in a data folder, file by file, thumbnails and pictures included.
QMap<QString, QByteArray> snapshotOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDir root(folder);
    for (const QString& relative : {QString(), QStringLiteral("cache/thumbnails")}) {
        QDir dir(root.filePath(relative));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            files.insert(relative + QLatin1Char('/') + name, file.readAll());
        }
    }
    return files;
}

class StorageFaults : public ::testing::Test
{
protected:
    QTemporaryDir inputs;

    QString photo(int seed) const
    {
        return test::writeSamplePicture(inputs.filePath(QStringLiteral("p%1.jpg").arg(seed)), seed, 400, 300);
    }
    static CliResult run(const AppFolders& folders, const QStringList& arguments)
    {
        return test::runCli(folders, arguments);
    }
    // The writing commands a painter runs, each expected to fail with one line and to
    // leave the folder as it was.
    void expectEveryWriteRefused(const AppFolders& folders, const char* saying)
    {
        const QMap<QString, QByteArray> before = snapshotOf(folders.documents);
        const QStringList commands[] = {
            {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("blurModel.isBlurEnabled=true")},
            {QStringLiteral("import"), photo(7)},
            {QStringLiteral("delete"), QStringLiteral("1")},
        };
        for (const QStringList& command : commands) {
            const CliResult result = run(folders, command);
            EXPECT_EQ(result.exitCode, 2) << command.join(' ').toStdString();
            EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
            EXPECT_TRUE(result.err.contains(QLatin1String(saying))) << result.err.toStdString();
            EXPECT_EQ(snapshotOf(folders.documents), before) << command.join(' ').toStdString();
        }
        // Reading still works.
        EXPECT_EQ(run(folders, {QStringLiteral("list")}).lines().size(), 2);
    }
};

TEST_F(StorageFaults, AFullDiskRefusesEveryWriteWithOneLine)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a tmpfs needs root";
    QTemporaryDir mountPoint;
    const auto disk = Mount::tmpfs(mountPoint.path(), 4 << 20);
    if (!disk)
        GTEST_SKIP() << "no right to mount a tmpfs here";
    const AppFolders folders = AppFolders::under(mountPoint.path() + QStringLiteral("/data"));
    ASSERT_TRUE(QDir().mkpath(folders.documents));
    ASSERT_EQ(run(folders, {QStringLiteral("import"), photo(1), photo(2)}).exitCode, 0);

    const QString filler = fillDisk(mountPoint.path(), 0);

    expectEveryWriteRefused(folders, "No space left on device");

    // An export onto the full disk leaves no partial file behind.
    const QString out = mountPoint.filePath(QStringLiteral("out.png"));
    const CliResult exported = run(folders, {QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out});
    EXPECT_EQ(exported.exitCode, 2);
    EXPECT_EQ(exported.err.count(QLatin1Char('\n')), 1) << exported.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // Once there is room again, the same save works.
    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_EQ(run(folders, {QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("blurModel.isBlurEnabled=true")}).exitCode, 0);
}

// The disk fills up part way through an import: the pictures it stored before are taken
// back, and the collection is as it was.
TEST_F(StorageFaults, AnImportCutShortByAFullDiskTakesBackWhatItStored)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a tmpfs needs root";
    QTemporaryDir mountPoint;
    const auto disk = Mount::tmpfs(mountPoint.path(), 8 << 20);
    if (!disk)
        GTEST_SKIP() << "no right to mount a tmpfs here";
    const AppFolders folders = AppFolders::under(mountPoint.path() + QStringLiteral("/data"));
    ASSERT_TRUE(QDir().mkpath(folders.documents));
    ASSERT_EQ(run(folders, {QStringLiteral("import"), photo(1)}).exitCode, 0);
    const QMap<QString, QByteArray> before = snapshotOf(folders.documents);

    // Room for a small picture, not for a large one.
    const QString small = photo(2);
    const QString large = test::writeSamplePicture(inputs.filePath(QStringLiteral("large.jpg")), 3, 4000, 3000);
    fillDisk(mountPoint.path(), 512 * 1024);

    const CliResult result = run(folders, {QStringLiteral("import"), small, large});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QLatin1String("large.jpg"))) << result.err.toStdString();
    EXPECT_EQ(snapshotOf(folders.documents), before);
}

TEST_F(StorageFaults, AReadOnlyFolderRefusesEveryWriteWithOneLine)
{
    DataFolder data;
    ASSERT_EQ(run(data.folders(), {QStringLiteral("import"), photo(1), photo(2)}).exitCode, 0);
    std::unique_ptr<Mount> readOnly;
    if (::geteuid() == 0) {
        readOnly = Mount::readOnly(data.folders().documents);
        if (!readOnly)
            GTEST_SKIP() << "no right to mount here, and root writes through permissions";
    } else {
        for (const QString& folder : {data.folders().documents, data.folders().thumbnailFolder()})
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }

    expectEveryWriteRefused(data.folders(), readOnly ? "Read-only file system" : "Permission denied");

    if (!readOnly)
        for (const QString& folder : {data.folders().documents, data.folders().thumbnailFolder()})
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// One document's picture file gone, another's damaged: the collection still lists in
// full, the others render and export, and the broken ones are refused with one line.
TEST_F(StorageFaults, ABrokenPictureStopsOnlyItsOwnDocument)
{
    DataFolder data;
    ASSERT_EQ(run(data.folders(), {QStringLiteral("import"), photo(1), photo(2), photo(3), photo(4)}).exitCode, 0);
    const QStringList listed = run(data.folders(), {QStringLiteral("list")}).lines();
    ASSERT_EQ(listed.size(), 4);
    const auto pictureOf = [&](int index) { return data.path(listed[index].section(' ', 1, 1)); };
    ASSERT_TRUE(QFile::remove(pictureOf(1)));
    QFile damaged(pictureOf(2));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() / 3);
    damaged.close();

    EXPECT_EQ(run(data.folders(), {QStringLiteral("list")}).lines(), listed);
    for (const QString& command : {QStringLiteral("render"), QStringLiteral("export")}) {
        for (int index = 0; index < 4; ++index) {
            const QString out = inputs.filePath(QStringLiteral("%1-%2.png").arg(command).arg(index));
            const CliResult result = run(data.folders(), {command, QString::number(index), QStringLiteral("-o"), out});
            const bool broken = index == 1 || index == 2;
            EXPECT_EQ(result.exitCode, broken ? 2 : 0) << command.toStdString() << " " << index << ": " << result.err.toStdString();
            EXPECT_EQ(result.err.count(QLatin1Char('\n')), broken ? 1 : 0) << result.err.toStdString();
            EXPECT_EQ(QFile::exists(out), !broken) << command.toStdString() << " " << index;
        }
    }
}

} // namespace
} // namespace quillmere
