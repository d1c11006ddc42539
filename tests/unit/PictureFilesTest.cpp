// Reading picture files: what is refused before decoding, and why.
#include "models/PictureFiles.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Encodes the same 120 × 90 sample in memory, so a test can cut or patch the bytes before they
// reach a file.
QByteArray encoded(const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(test::samplePicture(7, 120, 90));
    return bytes;
}

// A small JPEG whose frame header claims `width` × `height`: a decompression bomb.
QByteArray jpegClaiming(int width, int height)
{
    QByteArray bytes = encoded("jpeg");
    // Finds the baseline frame header. After the two marker bytes come two of length and one of
    // precision, so the height starts at offset 5 and the width at 7, high byte first: 20000 is
    // stored as 78, 32. A progressive JPEG uses another marker, so the source here must be
    // baseline.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

struct Case
{
    const char* name;
    QByteArray bytes;
    const char* refusal; // nullptr when the picture reads
};

TEST(PictureFiles, WhatIsReadAndWhatIsRefused)
{
    const QByteArray jpeg = encoded("jpeg");
    const QByteArray png = encoded("png");
    // Dropping the last two bytes removes just the end marker. The appended data ends with a
    // start-of-scan marker, so a search backwards from the end of the file would be misled. The
    // claimed 20000 × 20000 makes 400 megapixels.
    const Case cases[] = {
        {"whole JPEG", jpeg, nullptr},
        {"progressive JPEG", encoded("jpeg", true), nullptr},
        {"JPEG followed by other data", jpeg + QByteArray(5000, '\x42') + "\xFF\xDA", nullptr},
        {"whole PNG", png, nullptr},
        {"JPEG cut short", jpeg.left(jpeg.size() * 2 / 3), "the picture data ends early"},
        {"JPEG without its end marker", jpeg.left(jpeg.size() - 2), "the picture data ends early"},
        {"PNG cut short", png.left(png.size() / 2), "the picture data ends early"},
        {"20000 x 20000 JPEG of a few hundred bytes", jpegClaiming(20000, 20000),
         "the picture is 20000 × 20000 pixels, above the limit of 250 megapixels"},
        {"zero bytes", QByteArray(), "not a picture"},
        {"text", "just some words\n", "not a picture"},
    };
    test::DataFolder data;
    for (const Case& c : cases) {
        // The name has no suffix, so the format has to be recognised from the content.
        data.write(QStringLiteral("input"), c.bytes);
        QString refusal;
        const QImage picture = PictureFiles::read(data.path(QStringLiteral("input")), &refusal);
        if (c.refusal) {
            EXPECT_TRUE(picture.isNull()) << c.name;
            // Compares the beginning alone, which leaves room for further detail after the reason.
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal))) << c.name << ": " << refusal.toStdString();
        } else {
            EXPECT_EQ(picture.size(), QSize(120, 90)) << c.name << ": " << refusal.toStdString();
        }
    }
    QString refusal;
    EXPECT_TRUE(PictureFiles::read(data.path(QString()), &refusal).isNull()) << "a folder";
    // A folder exists but is no file, so it gets the same words as a missing one.
    EXPECT_EQ(refusal, QStringLiteral("no such file"));
}

} // namespace
} // namespace quillmere
