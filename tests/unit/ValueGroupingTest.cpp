/*
 * Checks how posterize maps pixels to hands and how isolateColors then hides the unselected ones.
 * Helpers build a row of greys and hands with chosen inputs and outputs; posterize picks a hand
 * for a pixel by its brightness and writes that hand's output grey, or the selection colour. The
 * isolation test feeds posterize's result into isolateColors, so that order matters there.
 */
#include "imaging/ImageProcessor.h"
#include "models/DefaultHands.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

const Colour red{1, 0, 0, 1};

// One row of opaque greys.
cv::Mat greys(std::initializer_list<int> levels)
{
    // The four 8-bit channels must match the cv::Vec4b used by at(), and levels must stay within 0
    // to 255.
    cv::Mat row(1, int(levels.size()), CV_8UC4);
    int x = 0;
    for (int level : levels)
        row.at<cv::Vec4b>(0, x++) = cv::Vec4b(level, level, level, 255);
    return row;
}

// Reads channel 0 of the first row, which is enough for greys. Selected red and white both give
// 255 here, so colour tests compare whole pixels instead.
std::vector<int> reds(const cv::Mat& row)
{
    std::vector<int> values;
    for (int x = 0; x < row.cols; ++x)
        values.push_back(row.at<cv::Vec4b>(0, x)[0]);
    return values;
}

Hand hand(double input, double output, bool selected = false)
{
    Hand h;
    h.id = QUuid::createUuid();
    // Equal inputs mean a hand that has not been dragged.
    h.defaultInput = h.updatedInput = input;
    h.output = output;
    h.isSelected = selected;
    return h;
}

TEST(ValueGrouping, EachLumaTakesTheGreyOfTheNearestStep)
{
    ImageProcessor processor;
    // Four default hands on a full range: inputs 0.125, 0.375, 0.625, 0.83125; outputs 0, 0.25, 0.75, 1.
    const HandList hands = makeDefaultHands({0.0, 1.0}, 4);
    const cv::Mat row = greys({0, 63, 64, 127, 128, 185, 186, 255});
    // Boundaries halfway between inputs: 0.25 (63.75), 0.5 (127.5), 0.728 (185.7).
    EXPECT_EQ(reds(*processor.posterize(row, hands, red)), (std::vector<int>{0, 0, 64, 64, 191, 191, 255, 255}));
}

TEST(ValueGrouping, StepsFollowDraggedInputsAndSortByDefaultInput)
{
    ImageProcessor processor;
    // Listed out of order: the rule works on the order of default inputs.
    HandList hands{hand(0.8, 1.0), hand(0.2, 0.0)};
    EXPECT_EQ(reds(*processor.posterize(greys({100, 130}), hands, red)), (std::vector<int>{0, 255}));
    // The boundary moves from 0.5 to (0.7 + 0.8) / 2 = 0.75, about level 191, so 190 now falls to
    // the dark step.
    hands[1].updatedInput = 0.7; // dragged up: its step takes more of the light pixels
    EXPECT_EQ(reds(*processor.posterize(greys({100, 130, 190}), hands, red)), (std::vector<int>{0, 0, 0}));
    // Equal default inputs keep list order, and the first of a tie wins.
    const HandList tied{hand(0.5, 0.2), hand(0.5, 0.8)};
    EXPECT_EQ(reds(*processor.posterize(greys({128}), tied, red)), (std::vector<int>{51}));
}

TEST(ValueGrouping, SelectedStepsShowTheSelectionColourAndOpacityIsKept)
{
    ImageProcessor processor;
    const HandList hands{hand(0.25, 0.0), hand(0.75, 1.0, true)};
    cv::Mat row = greys({10, 240});
    // Colour is premultiplied by alpha: 120 / 128 is about 0.94, nearest to the selected hand at
    // 0.75. The red written back is scaled the same way, giving 128 rather than 255.
    row.push_back(cv::Mat(1, 2, CV_8UC4, cv::Scalar(120, 120, 120, 128))); // 240 at half opacity
    const cv::Mat out = *processor.posterize(row, hands, red);
    EXPECT_EQ(out.at<cv::Vec4b>(0, 0), cv::Vec4b(0, 0, 0, 255));
    EXPECT_EQ(out.at<cv::Vec4b>(0, 1), cv::Vec4b(255, 0, 0, 255));
    EXPECT_EQ(out.at<cv::Vec4b>(1, 0), cv::Vec4b(128, 0, 0, 128));

    EXPECT_EQ(reds(*processor.posterize(greys({10, 240}), {}, red)), (std::vector<int>{10, 240}))
        << "no hands: unchanged";
}

TEST(ValueGrouping, IsolationLeavesOnlyTheSelectedStepsVisible)
{
    ImageProcessor processor;
    const HandList hands{hand(0.25, 0.0), hand(0.75, 1.0, true)};
    const cv::Mat values = *processor.posterize(greys({10, 240, 250}), hands, red);
    // White is the selected hand's output grey, though posterize has already painted those pixels
    // red.
    const std::vector<Float4> selected{Colour::white().toFloats()};
    const cv::Mat isolated = *processor.isolateColors(values, selected, red.toFloats());
    EXPECT_EQ(isolated.at<cv::Vec4b>(0, 0), cv::Vec4b(0, 0, 0, 0)) << "not selected: fully transparent";
    EXPECT_EQ(isolated.at<cv::Vec4b>(0, 1), cv::Vec4b(255, 0, 0, 255));
    EXPECT_EQ(isolated.at<cv::Vec4b>(0, 2), cv::Vec4b(255, 0, 0, 255));
    const cv::Mat none = *processor.isolateColors(values, {}, red.toFloats());
    // countNonZero needs a single channel, so reshape spreads the four channels out and alpha is
    // checked too.
    EXPECT_EQ(cv::countNonZero(none.reshape(1)), 0) << "nothing selected: nothing shows";
}

} // namespace
} // namespace quillmere
