// Faults found by trying the tool from outside, with crafted files: each is refused with
// one line and changes nothing, or works.
#include "cli/CliDataTest.h"
#include "models/ValueCodecs.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::CliResult;

// Builds its crafted inputs from small generated JPEGs, which the tests then cut, patch or import
// as they are.
class OutsideFaults : public test::CliDataTest
{
protected:
    // Goes through a file because the picture helper writes to a path, while the callers need
    // bytes they can alter. The seed is part of the file name, so different seeds do not overwrite
    // each other.
    QByteArray photoBytes(int seed) const
    {
        QFile file(test::writeSamplePicture(inputs.filePath(QStringLiteral("s%1.jpg").arg(seed)), seed, 80, 60));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Passes the files to a single import command. With a count of 4 they are p0.jpg to p3.jpg,
    // made from seeds 1 to 4, so the pictures differ.
    void importPhotos(int count)
    {
        QStringList files{QStringLiteral("import")};
        for (int i = 0; i < count; ++i)
            files.push_back(input(QStringLiteral("p%1.jpg").arg(i), photoBytes(i + 1)));
        ASSERT_EQ(run(files).exitCode, 0);
    }
};

TEST_F(OutsideFaults, PicturesThatCannotBeImportedAreRefusedWithOneLine)
{
    importPhotos(1);
    const QByteArray jpeg = photoBytes(9);
    QByteArray bomb = jpeg; // a few hundred bytes claiming 20000 × 20000 pixels
    // FF C0 opens the frame header of a baseline JPEG. After the marker come two bytes of length
    // and one of precision, so the height starts at offset 5 and the width at 7, high byte first.
    // 20000 is 0x4E20, so each pair becomes 4E 20. That claims 400 megapixels while the compressed
    // data stays as small as before.
    const qsizetype frame = bomb.indexOf("\xFF\xC0");
    bomb[frame + 5] = bomb[frame + 7] = char(20000 >> 8);
    bomb[frame + 6] = bomb[frame + 8] = char(20000 & 0xFF);
    // A folder with a picture's name: the path exists, yet it must be refused as no file.
    QDir(inputs.path()).mkdir(QStringLiteral("folder.jpg"));
    // The order matters: entry 4, the JPEG cut in half, is used again by position after the loop.
    const struct
    {
        QString file;
        const char* saying;
    } cases[] = {
        {input(QStringLiteral("empty.jpg"), {}), "not a picture"},
        {inputs.filePath(QStringLiteral("folder.jpg")), "no such file"},
        {inputs.filePath(QStringLiteral("missing.jpg")), "no such file"},
        {input(QStringLiteral("notes.png"), "not a picture at all\n"), "not a picture"},
        {input(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2)), "the picture data ends early"},
        {input(QStringLiteral("bomb.jpg"), bomb), "above the limit of 250 megapixels"},
    };
    for (const auto& c : cases)
        expectRefusal({QStringLiteral("import"), c.file}, c.saying);
    // One bad file among good ones stores none of them.
    expectRefusal({QStringLiteral("import"), input(QStringLiteral("good.jpg"), photoBytes(10)), cases[4].file},
                  "the picture data ends early");
}

TEST_F(OutsideFaults, AHugeStoredGridCountIsReadWithinBounds)
{
    importPhotos(1);
    Json stored = Json::parse(collection().toStdString());
    // This is 2^32 + 1. Cut to 32 bits it would become 1, a believable count, so the 100 expected
    // below tells limiting the value apart from truncating it. It is written straight into
    // models.json because set refuses such a number.
    stored[0]["gridModel"]["verticalLinesCount"] = 4294967297LL;
    stored[0]["gridModel"]["isEnabled"] = true;
    data.write(QStringLiteral("models.json"), QByteArray::fromStdString(stored.dump()));

    const QString out = inputs.filePath(QStringLiteral("out.png"));
    const CliResult exported = run({QStringLiteral("export"), QStringLiteral("0"), QStringLiteral("-o"), out});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const Json shown = Json::parse(run({QStringLiteral("show"), QStringLiteral("0")}).out.toStdString());
    EXPECT_EQ(shown["gridModel"]["verticalLinesCount"], 100);

    // A number typed by the user is refused, whereas the same number found in storage is brought
    // into range.
    expectRefusal({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.verticalLinesCount=4294967297")},
                  "out of range");
    expectRefusal({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("valuesModel.numberOfValues=1000000")},
                  "out of range");
    // An ordinary value is still accepted, so the oversized stored count does not block later
    // saves.
    EXPECT_EQ(run({QStringLiteral("set"), QStringLiteral("0"), QStringLiteral("gridModel.verticalLinesCount=20")}).exitCode, 0);
}

TEST_F(OutsideFaults, SettingADocumentWhosePictureIsMissingDoesNotMultiplyIt)
{
    importPhotos(4);
    const QStringList before = run({QStringLiteral("list")}).lines();
    ASSERT_EQ(before.size(), 4);
    // The second field of a list line is the picture's file name.
    ASSERT_TRUE(QFile::remove(data.path(before[1].section(' ', 1, 1))));
    // Two saves, since a copy added by each would make the list longer every time.
    for (int round = 0; round < 2; ++round) {
        const CliResult set = run({QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("gridModel.verticalLinesCount=3")});
        EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    }
    const QStringList after = run({QStringLiteral("list")}).lines();
    ASSERT_EQ(after.size(), 4);
    // Only the index and file name are compared: the rest of the line may change, and the next
    // check expects it to mention the grid.
    EXPECT_EQ(after[1].section(' ', 0, 1), before[1].section(' ', 0, 1));
    EXPECT_TRUE(after[1].contains(QLatin1String("grid")));
    // The others still render.
    const CliResult rendered = run({QStringLiteral("render"), QStringLiteral("2"), QStringLiteral("-o"),
                                    inputs.filePath(QStringLiteral("r.png"))});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
}

// A full disk, made without privileges: a file size limit of 1 KB makes every longer
// write fail (EFBIG), as a full disk makes it fail (ENOSPC). The save of the settings
// fails with one line and leaves the collection, pictures and thumbnails as they were.
TEST_F(OutsideFaults, AFullDiskLeavesEverythingAsItWas)
{
    importPhotos(2);
    ASSERT_GT(collection().size(), 1024) << "the collection must be larger than the limit";
    const QByteArray before = collection();
    const QStringList files = folderListing();

    QProcess process;
    // The limit counts blocks of 512 bytes, so 2 means 1024 bytes. Going over it normally kills
    // the process with SIGXFSZ; the ignored signal carries over exec, so the write returns an
    // error that the program can report. The shell takes the program path as $0 and the rest as
    // $@, and exec makes the exit code read below the program's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
                   QStringLiteral(QUILLMERE_CLI), QStringLiteral("--data-dir"), data.folders().documents,
                   QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("blurModel.isBlurEnabled=true")});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    // Together these two checks cover the contents of the collection and the listing of the
    // folder, so a leftover temporary file would show up as well.
    EXPECT_EQ(collection(), before);
    EXPECT_EQ(folderListing(), files);
}

} // namespace
} // namespace quillmere
