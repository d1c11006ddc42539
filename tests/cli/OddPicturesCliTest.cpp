// Pictures in the less usual forms that cameras, scanners and the web hand out, through
// import, render and export: each comes out upright with its colours, or is refused with
// one line. The small files Qt cannot write come from tools/generate_odd_pictures.py
// (tests/data/odd); the others are written here.
#include "cli/CliDataTest.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <array>
#include <cstdio>

#include <sys/resource.h>

namespace quillmere {
namespace {

using test::CliResult;

// Every odd picture is 48 × 32 upright, in four flat quadrants (top-left, top-right,
// bottom-left, bottom-right).
using Quadrants = std::array<QRgb, 4>;
constexpr QSize uprightSize(48, 32);
constexpr Quadrants fixtureColours{qRgb(220, 40, 40), qRgb(40, 180, 60), qRgb(40, 60, 200), qRgb(230, 210, 50)};

QString odd(const QString& name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA "/odd/") + name;
}

QString odd(const char* name)
{
    return odd(QString::fromLatin1(name));
}

// The colour at the middle of each quadrant.
Quadrants quadrantsOf(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    return {picture.pixel(w / 4, h / 4), picture.pixel(3 * w / 4, h / 4), picture.pixel(w / 4, 3 * h / 4),
            picture.pixel(3 * w / 4, 3 * h / 4)};
}

// Within a JPEG round trip of the expected colour, alpha included.
bool near(QRgb actual, QRgb expected)
{
    constexpr int tolerance = 8;
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
           && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance && std::abs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

std::string describe(const Quadrants& colours)
{
    std::string text;
    for (QRgb c : colours)
        text += QStringLiteral(" (%1,%2,%3,%4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c)).toStdString();
    return text;
}

// The high byte of each 16-bit sample is the colour wanted; the low byte differs from it,
// so a reader that takes the wrong byte, or the wrong byte order, is seen.
QImage sixteenBitPicture(QImage::Format format, const Quadrants& colours)
{
    QImage picture(uprightSize, format);
    const int w = uprightSize.width() / 2;
    const int h = uprightSize.height() / 2;
    auto wide = [](int c) { return quint16((c << 8) | (255 - c)); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = colours[(y >= h) * 2 + (x >= w)];
            picture.setPixelColor(x, y, QColor::fromRgba64(wide(qRed(c)), wide(qGreen(c)), wide(qBlue(c))));
        }
    }
    return picture;
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

// The bit depth and colour type of a PNG, from its header.
std::pair<int, int> pngDepthAndColourType(const QByteArray& png)
{
    return {int(quint8(png[24])), int(quint8(png[25]))};
}

class OddPictures : public test::CliDataTest
{
protected:
    struct Outputs
    {
        QImage rendered;
        QImage exported;
    };

    // Imports `file` as the next document, then renders and exports it.
    Outputs importRenderAndExport(const QString& file)
    {
        const CliResult imported = run({QStringLiteral("import"), file});
        EXPECT_EQ(imported.exitCode, 0) << file.toStdString() << "\n" << imported.err.toStdString();
        const QString index = imported.out.section(QLatin1Char(' '), 0, 0);
        const QString rendered = inputs.filePath(QStringLiteral("rendered-%1.png").arg(index));
        const QString exported = inputs.filePath(QStringLiteral("exported-%1.png").arg(index));
        const CliResult render = run({QStringLiteral("render"), index, QStringLiteral("-o"), rendered});
        EXPECT_EQ(render.exitCode, 0) << file.toStdString() << "\n" << render.err.toStdString();
        const CliResult exportResult = run({QStringLiteral("export"), index, QStringLiteral("-o"), exported});
        EXPECT_EQ(exportResult.exitCode, 0) << file.toStdString() << "\n" << exportResult.err.toStdString();
        return {QImage(rendered), QImage(exported)};
    }

    void expectUpright(const char* rule, const QString& file, const Quadrants& colours)
    {
        const Outputs outputs = importRenderAndExport(file);
        for (const QImage& output : {outputs.rendered, outputs.exported}) {
            EXPECT_EQ(output.size(), uprightSize) << rule;
            const Quadrants seen = quadrantsOf(output);
            for (int q = 0; q < 4; ++q)
                EXPECT_TRUE(near(seen[q], colours[q])) << rule << ": quadrant " << q << "\n  seen    " << describe(seen)
                                                       << "\n  expected" << describe(colours);
        }
    }
};

TEST_F(OddPictures, PicturesTurnedByTheirOrientationTagComeOutUpright)
{
    // EXIF orientations 1–8: the stored pixels are turned or mirrored, the tag says how to
    // show them. Width and height come out as 48 × 32 and each colour in its own corner;
    // 5–8 are stored 32 × 48.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string rule = "orientation " + std::to_string(orientation);
        expectUpright(rule.c_str(), odd(QStringLiteral("orientation-%1.jpg").arg(orientation)),
                      fixtureColours);
    }
}

TEST_F(OddPictures, UnusualColourFormsKeepTheirColours)
{
    const Quadrants inks{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(127, 127, 127)};
    const Quadrants greys{qRgb(94, 94, 94), qRgb(124, 124, 124), qRgb(70, 70, 70), qRgb(198, 198, 198)};

    // 16-bit samples are reduced to their high byte, not cut to the low one.
    const QByteArray rgb16 = pngBytes(sixteenBitPicture(QImage::Format_RGBX64, fixtureColours));
    const QByteArray grey16 = pngBytes(sixteenBitPicture(QImage::Format_Grayscale16, greys));
    ASSERT_EQ(pngDepthAndColourType(rgb16), std::make_pair(16, 2));
    ASSERT_EQ(pngDepthAndColourType(grey16), std::make_pair(16, 0));

    const struct
    {
        const char* rule;
        QString file;
        Quadrants colours;
    } cases[] = {
        // CMYK is read as inverted inks with black, as Photoshop writes it, both as plain
        // CMYK (Adobe transform 0) and as YCCK (transform 2); the last quadrant is black ink only.
        {"Adobe CMYK JPEG", odd("cmyk-adobe.jpg"), inks},
        {"Adobe YCCK JPEG", odd("cmyk-ycck.jpg"), inks},
        {"greyscale JPEG", odd("grey.jpg"), greys},
        {"16-bit RGB PNG", input(QStringLiteral("rgb16.png"), rgb16), fixtureColours},
        {"16-bit grey PNG", input(QStringLiteral("grey16.png"), grey16), greys},
        // Animations and multi-page files: the first frame or page; the later ones are
        // flat blue and green.
        {"animated GIF", odd("animated.gif"), fixtureColours},
        {"animated WebP", odd("animated.webp"), fixtureColours},
        {"multi-page TIFF", odd("multipage.tif"), fixtureColours},
    };
    for (const auto& c : cases)
        expectUpright(c.rule, c.file, c.colours);
}

TEST_F(OddPictures, TransparentPartsOfAPaletteIllustrationAreLaidOnWhite)
{
    // The stored picture is a JPEG, which has no transparency: transparent parts are laid
    // on white, as on paper, not shown in whatever colour their palette entry hides
    // (here magenta), and half-transparent blue is blended with the white.
    const Quadrants entries{fixtureColours[0], fixtureColours[1], qRgba(40, 60, 200, 128), qRgba(255, 0, 255, 0)};
    QImage palette(uprightSize, QImage::Format_Indexed8);
    palette.setColorTable({entries.begin(), entries.end()});
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            palette.setPixel(x, y, (y >= palette.height() / 2) * 2 + (x >= palette.width() / 2));
    const QByteArray png = pngBytes(palette);
    ASSERT_EQ(pngDepthAndColourType(png).second, 3);
    ASSERT_TRUE(png.contains("tRNS"));

    auto onWhite = [](int c) { return (c * 128 + 255 * 127) / 255; };
    expectUpright("palette PNG with transparency", input(QStringLiteral("palette.png"), png),
                  {fixtureColours[0], fixtureColours[1], qRgb(onWhite(40), onWhite(60), onWhite(200)), qRgb(255, 255, 255)});
}

TEST_F(OddPictures, APngDeclaringTenGigapixelsIsRefusedFromItsHeader)
{
    // A few hundred bytes declaring 100000 × 100000 (30 GB decoded): refused before any
    // pixel is decoded.
    expectRefusal({QStringLiteral("import"), odd("bomb-100000x100000.png")},
                  "the picture is 100000 × 100000 pixels, above the limit of 250 megapixels");
}

// A 100-megapixel photo (12000 × 8400) is imported, rendered and exported. Each command
// keeps within 2.5 GB: the decoded picture is 400 MB at 4 bytes a pixel, and a command
// holds a few such copies at once (decoded, working, flattened), not more.
TEST_F(OddPictures, AHundredMegapixelPhotoWorksWithinItsMemoryBound)
{
    constexpr long boundKilobytes = 2'500'000;
    const QSize size(12000, 8400);
    {
        // A smooth gradient at modest quality: cheap to make and to encode.
        QImage photo(size, QImage::Format_RGB888);
        for (int y = 0; y < size.height(); ++y) {
            uchar* row = photo.scanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                row[3 * x] = uchar(x * 255 / size.width());
                row[3 * x + 1] = uchar(y * 255 / size.height());
                row[3 * x + 2] = 128;
            }
        }
        QImageWriter writer(inputs.filePath(QStringLiteral("large.jpg")), "jpeg");
        writer.setQuality(80);
        ASSERT_TRUE(writer.write(photo));
    }

    // Qt's default limit of 128 MB would refuse to read the outputs back here.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1024);
    const Outputs outputs = importRenderAndExport(inputs.filePath(QStringLiteral("large.jpg")));
    QImageReader::setAllocationLimit(previousLimit);
    // The largest resident size of any child waited for so far: an upper bound for each of
    // the three commands.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("largest child resident size: %ld MB\n", usage.ru_maxrss / 1024);
    EXPECT_LT(usage.ru_maxrss, boundKilobytes);

    for (const QImage& output : {outputs.rendered, outputs.exported}) {
        ASSERT_EQ(output.size(), size);
        // The gradient runs the right way: red grows to the right, green downwards.
        EXPECT_TRUE(near(output.pixel(0, 0), qRgb(0, 0, 128)));
        EXPECT_TRUE(near(output.pixel(size.width() - 1, size.height() - 1), qRgb(254, 254, 128)));
    }
}

} // namespace
} // namespace quillmere
