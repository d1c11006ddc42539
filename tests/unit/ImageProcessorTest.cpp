/*
 * Compares the results of ImageProcessor with values obtained another way: OpenCV calls for blur
 * and outline, hand-computed pixels for grey, mask and compositing, and the base class's own
 * filters for the values view. Colour pictures hold four bytes per pixel in the order red, green,
 * blue, alpha. Filters return something that may be empty, so a result is dereferenced only where
 * the input should succeed. Random pictures use fixed seeds and are the same on every run.
 */
#include "imaging/ImageProcessor.h"
#include "imaging/LargePictures.h"
#include "imaging/PixelRules.h"
#include "imaging/WorkingPicture.h"
#include "models/Resources.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

cv::Mat solid(cv::Size size, cv::Vec4b pixel)
{
    return cv::Mat(size, CV_8UC4, cv::Scalar(pixel[0], pixel[1], pixel[2], pixel[3]));
}

double largestDifference(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

TEST(ImageProcessor, StopsWhenAKernelIsMissing)
{
    // Each name is removed from a fresh library, so one missing kernel must be enough. The death
    // happens in a child process and the loop goes on.
    for (const char* name : Resources::kernelNames) {
        KernelLibrary library = KernelLibrary::standard();
        library.remove(name);
        EXPECT_DEATH(ImageProcessor{library}, "Unable to create Metal objects") << name;
    }
}

TEST(ImageProcessor, BlurMatchesAGaussianWithRepeatedEdgesAndKeepsTheSize)
{
    ImageProcessor processor;
    cv::Mat picture(31, 45, CV_8UC4);
    cv::RNG(5).fill(picture, cv::RNG::UNIFORM, 0, 256);
    for (double radius : {0.0, 1.0, 5.0}) {
        const auto blurred = processor.blur(picture, radius);
        ASSERT_TRUE(blurred);
        EXPECT_EQ(blurred->size(), picture.size());
        cv::Mat expected = picture.clone();
        // The radius serves as the Gaussian's sigma, and the empty size lets OpenCV derive the
        // kernel from it. Sigma 0 would leave nothing to derive a size from, so radius 0 expects
        // the picture unchanged.
        if (radius > 0)
            cv::GaussianBlur(picture, expected, cv::Size(0, 0), radius, radius, cv::BORDER_REPLICATE);
        EXPECT_LE(largestDifference(*blurred, expected), 1) << "radius " << radius;
    }
    // A flat picture stays flat up to its borders: nothing dark comes in from outside.
    const cv::Mat flat = solid({20, 10}, {200, 150, 100, 255});
    EXPECT_EQ(largestDifference(*processor.blur(flat, 5), flat), 0);
    EXPECT_FALSE(processor.blur(flat, std::nan(""))) << "a radius that is no number gives nothing";
    EXPECT_FALSE(processor.blur(cv::Mat(), 1));
}

TEST(ImageProcessor, BlackAndWhiteIsTheLumaAndKeepsOpacity)
{
    ImageProcessor processor;
    // The greys are rounded luma: 0.299 * 255 = 76.2, 0.587 * 255 = 149.7 and 0.114 * 255 = 29.1.
    // The half-transparent 100 must stay 100, which shows that alpha takes no part in the sum.
    const struct
    {
        cv::Vec4b in;
        uchar grey;
    } cases[] = {
        {{255, 0, 0, 255}, 76}, {{0, 255, 0, 255}, 150}, {{0, 0, 255, 255}, 29}, {{100, 100, 100, 128}, 100}, {{0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const cv::Vec4b out = processor.blackAndWhite(solid({2, 2}, c.in))->at<cv::Vec4b>(1, 1);
        EXPECT_EQ(out, cv::Vec4b(c.grey, c.grey, c.grey, c.in[3])) << c.in;
    }
}

TEST(ImageProcessor, OutlineDrawsThickLightLinesOnTheEdgesOnly)
{
    ImageProcessor processor;
    cv::Mat picture = solid({40, 20}, {30, 30, 30, 255});
    // A step of 190 gives a Sobel value of 4 * 190 = 760; scaled by 10 / 4, as in the band test
    // below, it saturates at 255.
    picture(cv::Rect(20, 0, 20, 20)).setTo(cv::Scalar(220, 220, 220, 255));
    const cv::Mat outline = *processor.outlineImage(picture);
    ASSERT_EQ(outline.size(), picture.size());
    // The step sits between columns 19 and 20; Sobel marks 19 and 20, the maximum adds 2 each side.
    for (int x = 0; x < 40; ++x) {
        const cv::Vec4b pixel = outline.at<cv::Vec4b>(10, x);
        EXPECT_EQ(pixel[3], 255);
        if (x >= 17 && x <= 22)
            EXPECT_EQ(pixel[0], 255) << "column " << x;
        else
            EXPECT_EQ(pixel[0], 0) << "column " << x;
    }
}

TEST(ImageProcessor, MaskAndCompositingWorkOnPremultipliedPixels)
{
    ImageProcessor processor;
    const cv::Mat picture = solid({4, 2}, {200, 100, 50, 255});
    cv::Mat mask(2, 4, CV_8UC1, cv::Scalar(255));
    mask.col(0) = 0;
    mask.col(1) = 128;
    const cv::Mat masked = *processor.applyMask(mask, picture);
    EXPECT_EQ(masked.at<cv::Vec4b>(0, 0), cv::Vec4b(0, 0, 0, 0));
    // Every channel is scaled, alpha too: 200 * 128 / 255 = 100.4, 100 gives 50.2, 50 gives 25.1
    // and 255 gives 128.
    EXPECT_EQ(masked.at<cv::Vec4b>(0, 1), cv::Vec4b(100, 50, 25, 128));
    EXPECT_EQ(masked.at<cv::Vec4b>(0, 3), cv::Vec4b(200, 100, 50, 255));
    const cv::Mat halfSizeMask(1, 2, CV_8UC1, cv::Scalar(255));
    EXPECT_EQ(processor.applyMask(halfSizeMask, picture)->size(), picture.size()) << "a mask is fitted to the picture";

    const cv::Mat background = solid({4, 2}, {0, 0, 200, 255});
    const cv::Mat over = *processor.sourceOver(masked, background);
    EXPECT_EQ(over.at<cv::Vec4b>(0, 0), cv::Vec4b(0, 0, 200, 255)) << "transparent shows the background";
    // The background keeps (255 - 128) / 255 of its value, 200 * 127 / 255 = 99.6, so blue is 25 +
    // 100 = 125 and alpha 128 + 127 = 255.
    EXPECT_EQ(over.at<cv::Vec4b>(0, 1), cv::Vec4b(100, 50, 125, 255)) << "half covered";
    EXPECT_EQ(over.at<cv::Vec4b>(0, 3), cv::Vec4b(200, 100, 50, 255)) << "opaque covers";
    // Unlike a mask, a background of another size is refused, not fitted.
    EXPECT_FALSE(processor.sourceOver(masked, solid({3, 3}, {})));
}

TEST(ImageProcessor, WorkingPictureSharesAndFinishedBitmapOutlivesIt)
{
    QImage stored(3, 2, QImage::Format_RGBA8888_Premultiplied);
    stored.fill(QColor(10, 20, 30));
    const WorkingPicture shared = WorkingPicture::from(stored);
    // constBits reads the address without detaching; bits could copy the pixels first and break
    // the comparison.
    EXPECT_EQ(shared.pixels.data, stored.constBits()) << "no copy for a picture in the working form";

    QImage rgb32(3, 2, QImage::Format_RGB32);
    rgb32.fill(QColor(10, 20, 30));
    QImage finished;
    {
        // The inner scope destroys the converted picture before finished is read, so finished must
        // keep its pixels alive itself.
        const WorkingPicture converted = WorkingPicture::from(rgb32);
        EXPECT_EQ(converted.pixels.at<cv::Vec4b>(1, 2), cv::Vec4b(10, 20, 30, 255));
        finished = toQImage(converted.pixels);
    }
    EXPECT_EQ(finished.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(WorkingPicture::from(QImage()).pixels.empty());
}

TEST(ImageProcessor, OutlineMadeInBandsMatchesTheWholePictureAtEveryRow)
{
    // Taller than several bands and not a whole number of them, with detail on every row.
    cv::Mat picture(101, 45, CV_8UC4);
    cv::RNG(9).fill(picture, cv::RNG::UNIFORM, 0, 256);
    cv::Mat bgra[4];
    cv::split(picture, bgra);
    // Full alpha keeps every random colour valid as a premultiplied one.
    bgra[3].setTo(255);
    cv::merge(bgra, 4, picture);
    ImageProcessor processor;
    const auto outline = processor.outlineImage(picture);
    ASSERT_TRUE(outline);

    cv::Mat grey(picture.size(), CV_8UC1);
    for (int y = 0; y < picture.rows; ++y)
        for (int x = 0; x < picture.cols; ++x) {
            const cv::Vec4b p = picture.at<cv::Vec4b>(y, x);
            grey.at<uchar>(y, x) = uchar(lumaOf(p[0], p[1], p[2]));
        }
    cv::Mat gx, gy;
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Mat magnitude;
    cv::magnitude(gx, gy, magnitude);
    cv::Mat edges;
    // The conversion saturates: a magnitude of 40 becomes 100, and 102 or more becomes 255.
    magnitude.convertTo(edges, CV_8U, 10.0 / 4.0);
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)), cv::Point(-1, -1), 1,
               cv::BORDER_REPLICATE);
    cv::Mat channels[4];
    cv::split(*outline, channels);
    // Float rounding may put an edge a step the other way; a seam between bands would show
    // as rows of large differences.
    EXPECT_LE(cv::norm(channels[0], edges, cv::NORM_INF), 1);
    EXPECT_EQ(cv::countNonZero(channels[3] != 255), 0);
}

// The vector passes (luma four pixels at a time, the values view in grey planes) must give
// the very bytes of the per-pixel rules: widths that leave a tail after the vector part,
// opaque pictures (the grey-plane path) and partly transparent ones (the chain).
TEST(ImageProcessor, FastPassesGiveTheBytesOfThePixelRules)
{
    // 45 columns leave one pixel after groups of four, 7 leave three, and 16 leave none.
    const struct
    {
        cv::Size size;
        bool opaque;
        double smoothing;
    } cases[] = {
        {{45, 31}, true, 1}, {{45, 31}, true, 0}, {{16, 3}, true, 1}, {{7, 5}, true, 1}, {{45, 31}, false, 1},
    };
    HandList hands;
    for (int i = 0; i < 5; ++i) {
        Hand hand;
        // The inputs are 0, 0.25, 0.53, 0.75 and 1, so their spacing is uneven, while the outputs
        // run down from 1 to 0. Hand 3 is selected, which brings the selection colour into play.
        hand.defaultInput = hand.updatedInput = i / 4.0 + (i == 2 ? 0.03 : 0);
        hand.output = 1 - i / 4.0;
        hand.isSelected = i == 3;
        hands.append(hand);
    }
    const Colour selection{1, 0.2f, 0.1f, 1};
    for (const auto& c : cases) {
        cv::Mat picture(c.size, CV_8UC4);
        cv::RNG(11).fill(picture, cv::RNG::UNIFORM, 0, 256);
        cv::Mat channels[4];
        cv::split(picture, channels);
        channels[3].setTo(255);
        // A single pixel in the last corner makes the picture not opaque, so a test for opacity
        // has to reach the very end to notice it.
        if (!c.opaque)
            channels[3].at<uchar>(c.size.height - 1, c.size.width - 1) = 128;
        for (int i = 0; i < 3; ++i)
            channels[i] = cv::min(channels[i], channels[3]); // premultiplied
        cv::merge(channels, 4, picture);

        ImageProcessor processor;
        const auto grey = processor.blackAndWhite(picture);
        ASSERT_TRUE(grey);
        for (int y = 0; y < picture.rows; ++y)
            for (int x = 0; x < picture.cols; ++x) {
                const cv::Vec4b p = picture.at<cv::Vec4b>(y, x);
                const auto luma = uchar(lumaOf(p[0], p[1], p[2]));
                ASSERT_EQ(grey->at<cv::Vec4b>(y, x), cv::Vec4b(luma, luma, luma, p[3])) << x << "," << y;
            }

        // Naming the base class in the call bypasses any override, so the expected values come
        // from the plain chain on the same object.
        ImageFilterService& chain = processor;
        const Picture chainGrey = chain.ImageFilterService::valueGrey(picture, c.smoothing);
        const Picture expected = chain.ImageFilterService::valueStepsOf(chainGrey, hands, selection);
        const Picture steps = processor.valueStepsOf(processor.valueGrey(picture, c.smoothing), hands, selection);
        // Whatever form valueGrey hands over, the finished steps must have four channels, or the
        // comparison below could not take place.
        ASSERT_EQ(steps.type(), CV_8UC4);
        EXPECT_EQ(largestDifference(steps, expected), 0)
            << c.size.width << "x" << c.size.height << (c.opaque ? " opaque" : " transparent") << " smoothing "
            << c.smoothing;
    }
}

TEST(ImageProcessor, LargePicturesStartOnHugePageBoundariesAndSmallOnesAsUsual)
{
    // This takes 1000 * 700 * 4 = 2,800,000 bytes, more than one 2 MiB page (2,097,152 bytes), the
    // boundary tested below.
    cv::Mat large = newLargePicture(cv::Size(1000, 700), CV_8UC4);
    ASSERT_FALSE(large.empty());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data) % (2u << 20), 0u);
    large.setTo(cv::Scalar(1, 2, 3, 4));
    cv::Mat shared = large;
    // Both headers share one reference-counted block; releasing one must not free it.
    large.release();
    EXPECT_EQ(shared.at<cv::Vec4b>(699, 999), cv::Vec4b(1, 2, 3, 4)) << "kept while a copy holds it";
    const cv::Mat copy = shared.clone();
    EXPECT_EQ(cv::norm(copy, shared, cv::NORM_INF), 0);
    const cv::Mat small = newLargePicture(cv::Size(3, 2), CV_8UC4);
    EXPECT_EQ(small.size(), cv::Size(3, 2));
}

} // namespace
} // namespace quillmere
