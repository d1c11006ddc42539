#include "imaging/DomainTransformKernels.h"
#include "imaging/ImageProcessor.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace quillmere {
namespace {

// A plain, one pixel at a time version of the recursive filter: twelve passes in order,
// every pass measuring edges on the unfiltered input, 8-bit pictures between the passes.
cv::Mat naiveDomainTransform(const cv::Mat& input, int radius, double edgeThreshold)
{
    if (radius < 1)
        return input.clone();
    const cv::Mat guide = input;
    cv::Mat current = input.clone();
    const float sigmaR = std::max(float(edgeThreshold), 0.01f);
    for (int k = 2; k >= 0; --k) {
        const double sigmaS = std::max(float(radius) * 1.7320508f * float(1 << k) / 7.937254f, 1.0f);
        const double a = std::exp(-std::sqrt(2.0) / sigmaS);
        auto weight = [&](cv::Point p, cv::Point q) {
            const cv::Vec4b gp = guide.at<cv::Vec4b>(p), gq = guide.at<cv::Vec4b>(q);
            int d = 0;
            for (int c = 0; c < 4; ++c)
                d += std::abs(gp[c] - gq[c]);
            return std::pow(a, 1.0 + sigmaS / sigmaR * d / 255.0);
        };
        // One pass: along x (dx = ±1) or y (dy = ±1).
        auto pass = [&](const cv::Mat& source, int dx, int dy) {
            cv::Mat destination(source.size(), source.type());
            const int lines = dx ? source.rows : source.cols;
            const int length = dx ? source.cols : source.rows;
            for (int line = 0; line < lines; ++line) {
                auto at = [&](int n) {
                    const int along = (dx + dy) > 0 ? n : length - 1 - n;
                    return dx ? cv::Point(along, line) : cv::Point(line, along);
                };
                double state[4];
                for (int n = 0; n < length; ++n) {
                    const cv::Vec4b in = source.at<cv::Vec4b>(at(n));
                    const double w = n == 0 ? 0.0 : weight(at(n), at(n - 1));
                    cv::Vec4b& out = destination.at<cv::Vec4b>(at(n));
                    for (int c = 0; c < 4; ++c) {
                        state[c] = n == 0 ? in[c] : (1 - w) * in[c] + w * state[c];
                        out[c] = cv::saturate_cast<uchar>(std::nearbyint(state[c]));
                    }
                }
            }
            return destination;
        };
        current = pass(pass(pass(pass(current, 1, 0), -1, 0), 0, 1), 0, -1);
    }
    return current;
}

// Blocks of colour with hard edges, some grain and a partly transparent corner.
cv::Mat testPicture(cv::Size size, int seed)
{
    cv::Mat rgb(size, CV_8UC3);
    cv::RNG rng(seed);
    rng.fill(rgb, cv::RNG::UNIFORM, 60, 120);
    for (int i = 0; i < 6; ++i) {
        const cv::Point a(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point b(rng.uniform(0, size.width), rng.uniform(0, size.height));
        cv::rectangle(rgb, a, b, cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256)), cv::FILLED);
    }
    cv::Mat rgba;
    cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
    const cv::Rect corner(0, 0, (size.width + 2) / 3, (size.height + 2) / 3);
    rgba(corner) /= 2; // premultiplied at half opacity
    return rgba;
}

// Every way of computing: the whole filter in AVX2, pass by pass in fixed point, in float
// (each where the processor allows it, the next narrower one elsewhere).
class DomainTransformArithmetic : public ::testing::TestWithParam<DomainTransformPath>
{
protected:
    void SetUp() override { limitDomainTransform(GetParam()); }
    void TearDown() override { limitDomainTransform(DomainTransformPath::Wide); }
};

INSTANTIATE_TEST_SUITE_P(WideFixedPointAndFloat, DomainTransformArithmetic,
                         ::testing::Values(DomainTransformPath::Wide, DomainTransformPath::FixedPoint,
                                           DomainTransformPath::Float),
                         [](const ::testing::TestParamInfo<DomainTransformPath>& info) {
                             switch (info.param) {
                             case DomainTransformPath::Wide: return "Wide";
                             case DomainTransformPath::FixedPoint: return "FixedPoint";
                             case DomainTransformPath::Float: return "Float";
                             }
                             return "Unknown";
                         });

TEST_P(DomainTransformArithmetic, MatchesThePlainRecursionForEverySizeRadiusAndEdge)
{
    ImageProcessor processor;
    const cv::Size sizes[] = {{1, 1}, {7, 1}, {1, 9}, {5, 3}, {37, 23}, {130, 67}};
    const struct
    {
        int radius;
        double edge;
    } settings[] = {{1, 0.3}, {5, 0.01}, {30, 0.3}, {30, 1.0}, {100, 0.05}};
    int seed = 0;
    for (const cv::Size size : sizes) {
        for (const auto [radius, edge] : settings) {
            const cv::Mat input = testPicture(size, ++seed);
            const cv::Mat before = input.clone();
            const auto ours = processor.simplifyShapes(input, radius, edge);
            ASSERT_TRUE(ours.has_value());
            const cv::Mat expected = naiveDomainTransform(input, radius, edge);
            cv::Mat difference;
            cv::absdiff(*ours, expected, difference);
            double worst = 0;
            cv::minMaxLoc(difference.reshape(1), nullptr, &worst);
            // Fixed-point or float against double arithmetic rounds a value the other way now
            // and then; a wrong weight, guide or direction moves values by far more.
            EXPECT_LE(worst, 2) << size << " radius " << radius << " edge " << edge;
            EXPECT_LT(cv::mean(difference.reshape(1))[0], 0.25) << size << " radius " << radius;
            EXPECT_EQ(cv::norm(input, before, cv::NORM_INF), 0) << "the input is left as it was";
        }
    }
}

// The AVX2 filter reorders pixels into registers (four rows at a time, eight columns, a
// padded last group) but not the arithmetic: any slip in that bookkeeping shows as bytes
// that differ from the pass-by-pass fixed point, even where both stay near the reference.
// Widths are whole groups of four: the pass-by-pass columns left over run in float. The
// tall picture splits into bands of columns, the last with a part group.
TEST(DomainTransform, WideFilterGivesTheBytesOfThePassByPassOne)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no AVX2 on this processor";
    ImageProcessor processor;
    const cv::Size sizes[] = {{4, 1}, {8, 4}, {12, 5}, {16, 16}, {20, 33}, {252, 3}, {4, 250}, {204, 77}, {76, 8200}};
    int seed = 100;
    for (const cv::Size size : sizes) {
        for (const auto& [radius, edge] : {std::pair{3, 0.02}, std::pair{40, 0.5}}) {
            const cv::Mat input = testPicture(size, ++seed);
            limitDomainTransform(DomainTransformPath::FixedPoint);
            const cv::Mat passByPass = processor.simplifyShapes(input, radius, edge)->clone();
            limitDomainTransform(DomainTransformPath::Wide);
            const cv::Mat wide = *processor.simplifyShapes(input, radius, edge);
            EXPECT_EQ(cv::norm(wide, passByPass, cv::NORM_INF), 0) << size << " radius " << radius;
        }
    }
}

TEST(DomainTransform, SmoothsWithinAreasAndKeepsEdges)
{
    // Left half dark with grain, right half light with grain.
    cv::Mat input(40, 80, CV_8UC4);
    cv::RNG rng(3);
    rng.fill(input, cv::RNG::UNIFORM, 0, 20);
    input(cv::Rect(40, 0, 40, 40)) += cv::Scalar(200, 200, 200, 0);
    cv::Mat alpha(input.size(), CV_8UC1, cv::Scalar(255));
    cv::insertChannel(alpha, input, 3);

    ImageProcessor processor;
    const cv::Mat result = *processor.simplifyShapes(input, 30, 0.3);
    cv::Scalar meanIn, grainIn, meanOut, grainOut;
    cv::meanStdDev(input(cv::Rect(5, 5, 30, 30)), meanIn, grainIn);
    cv::meanStdDev(result(cv::Rect(5, 5, 30, 30)), meanOut, grainOut);
    EXPECT_LT(grainOut[0], grainIn[0] / 3) << "grain inside an area is smoothed";
    EXPECT_LT(result.at<cv::Vec4b>(20, 38)[0], 40) << "the dark side stays dark next to the edge";
    EXPECT_GT(result.at<cv::Vec4b>(20, 41)[0], 180) << "the light side stays light next to the edge";
}

TEST(DomainTransform, RadiusBelowOneLeavesThePictureAsItIs)
{
    ImageProcessor processor;
    const cv::Mat input = testPicture({9, 6}, 1);
    for (int radius : {0, -3}) {
        const auto result = processor.simplifyShapes(input, radius, 0.3);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->data, input.data);
    }
}

TEST(DomainTransform, ScheduleHalvesTheSpreadWithAFloorOfOnePixel)
{
    const struct
    {
        int radius;
        double edge;
        float sigmaS[3];
        float sigmaR;
    } cases[] = {
        {30, 0.3, {26.19, 13.09, 6.55}, 0.3f},
        {5, 0.5, {4.36, 2.18, 1.09}, 0.5f},
        {1, 0.01, {1, 1, 1}, 0.01f},
        {30, 0.0, {26.19, 13.09, 6.55}, 0.01f},
        {30, 1.0, {26.19, 13.09, 6.55}, 1.0f},
    };
    for (const auto& c : cases) {
        const auto schedule = ImageProcessor::domainTransformSchedule({7, 5}, c.radius, c.edge);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(schedule[i].sigmaS, c.sigmaS[i], 0.01) << "radius " << c.radius << " iteration " << i;
            EXPECT_FLOAT_EQ(schedule[i].sigmaR, c.sigmaR);
            EXPECT_EQ(schedule[i].width, 7u);
            EXPECT_EQ(schedule[i].height, 5u);
        }
    }
}

} // namespace
} // namespace quillmere
