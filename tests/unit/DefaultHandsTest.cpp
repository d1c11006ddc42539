/*
 * Checks the starting hands made for a picture and the luminance range they are spread over. The
 * range comes from sampled pixels or is given directly as a pair; positions divide 0 to 1 evenly,
 * inputs map them into the range, and outputs and greys run from dark to light. Expected lists are
 * compared one field at a time through two small helpers.
 */
#include "models/DefaultHands.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmere {
namespace {

std::vector<double> field(const HandList& hands, double Hand::*member)
{
    std::vector<double> values;
    for (const Hand& hand : hands)
        values.push_back(hand.*member);
    return values;
}

// The size check returns from this helper before an index can run past the shorter list, but the
// calling test goes on.
void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "element " << i;
}

TEST(DefaultHands, FourHandsOverTheFullRange)
{
    // Positions are (i + 0.5) / 4. The last input is also multiplied by 0.95: 0.875 * 0.95 =
    // 0.83125.
    const HandList hands = makeDefaultHands(std::pair{0.0, 1.0}, 4);
    expectNear(field(hands, &Hand::position), {0.125, 0.375, 0.625, 0.875});
    expectNear(field(hands, &Hand::initialPosition), {0.125, 0.375, 0.625, 0.875});
    expectNear(field(hands, &Hand::defaultInput), {0.125, 0.375, 0.625, 0.83125});
    expectNear(field(hands, &Hand::updatedInput), {0.125, 0.375, 0.625, 0.83125});
    expectNear(field(hands, &Hand::output), {0, 0.25, 0.75, 1});
    // Needed although the lists were compared above: a failure in the helper does not stop this
    // test, and the lines below index up to 3.
    ASSERT_EQ(hands.size(), 4);
    EXPECT_EQ(hands[1].color, Colour::grey(1.0 / 3));
    EXPECT_EQ(hands[3].color, Colour::white());
    EXPECT_FALSE(hands[2].isSelected);
    EXPECT_NE(hands[0].id, hands[1].id);
}

TEST(DefaultHands, InputsFollowThePictureRange)
{
    // The last hand is mapped first and lowered afterwards: 0.2 + 0.6 * 0.875 = 0.725, times 0.95
    // is 0.68875.
    expectNear(field(makeDefaultHands(std::pair{0.2, 0.8}, 4), &Hand::defaultInput), {0.275, 0.425, 0.575, 0.68875});
}

TEST(DefaultHands, OutputsSkipTheMiddleOfAnEvenSplit)
{
    // Outputs are multiples of 1 / 7 with 3 / 7 left out, so seven hands still reach both 0 and 1.
    expectNear(field(makeDefaultHands(std::pair{0.0, 1.0}, 7), &Hand::output),
               {0, 1.0 / 7, 2.0 / 7, 4.0 / 7, 5.0 / 7, 6.0 / 7, 1});
}

TEST(DefaultHands, CountsBelowTwoGiveNoHands)
{
    EXPECT_TRUE(makeDefaultHands(QImage(), 0).isEmpty());
    EXPECT_TRUE(makeDefaultHands(QImage(), 1).isEmpty());
    const HandList two = makeDefaultHands(QImage(), 2);
    expectNear(field(two, &Hand::position), {0.25, 0.75});
    expectNear(field(two, &Hand::defaultInput), {0.25, 0.7125});
    expectNear(field(two, &Hand::output), {0, 1});
}

TEST(DefaultHands, OnABrightPictureTheLastHandSortsBelowItsNeighbour)
{
    // Hand 10 gets 0.9 + 0.1 * 10.5 / 12 = 0.9875, but hand 11 gets about 0.9958 * 0.95 = 0.946.
    // Code using the hands cannot assume that list order is input order.
    const HandList hands = makeDefaultHands(std::pair{0.9, 1.0}, 12);
    EXPECT_LT(hands[11].defaultInput, hands[10].defaultInput);
    EXPECT_FALSE(std::is_sorted(hands.begin(), hands.end(),
                                [](const Hand& a, const Hand& b) { return a.defaultInput < b.defaultInput; }));
}

TEST(LuminanceRange, SamplesEveryFourthPixelInMemoryOrder)
{
    // Pixels 0 and 4 are sampled; the white pixel at 1 and the black one at 6 are not.
    QImage picture(8, 1, QImage::Format_RGB32);
    // Filling comes first because a new QImage holds uninitialised pixels.
    picture.fill(qRgb(128, 128, 128));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    picture.setPixel(6, 0, qRgb(0, 0, 0));
    picture.setPixel(4, 0, qRgb(255, 0, 0));
    const auto [mn, mx] = luminanceRange(picture);
    // Pure red at pixel 4 has luminance 0.299, below the grey's 128 / 255. Sampling pixels 1 and 6
    // would have given 0 and 1.
    EXPECT_NEAR(mn, 0.299, 1e-6);
    EXPECT_NEAR(mx, 128 / 255.0, 1e-6);
}

TEST(LuminanceRange, PictureWithoutPixelsSpansEverything)
{
    EXPECT_EQ(luminanceRange(QImage()), (std::pair{0.0, 1.0}));
    const HandList hands = makeDefaultHands(QImage(), 4);
    expectNear(field(hands, &Hand::defaultInput), {0.125, 0.375, 0.625, 0.83125});
}

// A picture smaller than the sampling step still has its first pixel read, so minimum and maximum
// are both green's weight.
TEST(LuminanceRange, OnePixelPicture)
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 255, 0));
    const auto [mn, mx] = luminanceRange(picture);
    EXPECT_NEAR(mn, 0.587, 1e-6);
    EXPECT_NEAR(mx, 0.587, 1e-6);
}

TEST(GreyRamp, RunsFromBlackToWhite)
{
    // Entry i is i / (n - 1), so three entries put 0.5 in the middle.
    EXPECT_EQ(greyRamp(3), (QList<Colour>{Colour::grey(0), Colour::grey(0.5), Colour::grey(1)}));
    EXPECT_TRUE(greyRamp(0).isEmpty());
}

} // namespace
} // namespace quillmere
