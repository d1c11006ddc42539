/*
 * Drives the slider through drags and taps, passing hand lists in and reading changed lists back.
 * A drag's translation is divided by the track width and added to the position where that drag
 * began, then clamped between the neighbouring hands. The slider remembers the drag between calls,
 * so dragEnded must come before a new drag that should start from the current place.
 */
#include "imaging/ValueHandleSlider.h"
#include "models/DefaultHands.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// With this width a translation of 40 moves a hand by 0.1.
constexpr double width = 400;

// Four default hands on a full-range picture: positions 0.125, 0.375, 0.625, 0.875.
HandList fourHands()
{
    return makeDefaultHands({0.0, 1.0}, 4);
}

TEST(ValueHandleSlider, ClampsBetweenNeighboursAndTheTrackEnds)
{
    const struct
    {
        int hand;
        double translation;
        double expected;
    } cases[] = {
        {0, -1000, 0.0},   // the first stops at 0
        {3, +1000, 1.0},   // the last stops at 1
        {1, +1000, 0.625}, // reaches, but does not pass, its right neighbour
        {2, -1000, 0.375}, // and its left one
        {1, +40, 0.475},   // moves freely in between
    };
    for (const auto& c : cases) {
        // A fresh slider for each case keeps the previous case's drag start from leaking in.
        ValueHandleSlider slider;
        const HandList hands = fourHands();
        const auto updated = slider.dragChanged(hands, hands[c.hand].id, c.translation, width);
        ASSERT_TRUE(updated);
        EXPECT_DOUBLE_EQ((*updated)[c.hand].position, c.expected) << "hand " << c.hand;
        // Hands that were not dragged must satisfy the formula as well.
        for (const Hand& h : *updated)
            EXPECT_DOUBLE_EQ(h.updatedInput, h.position - h.initialPosition + h.defaultInput)
                << "every hand's input follows its position";
    }
}

TEST(ValueHandleSlider, TranslationCountsFromWhereTheDragBegan)
{
    ValueHandleSlider slider;
    HandList hands = fourHands();
    const QUuid id = hands[1].id;
    hands = *slider.dragChanged(hands, id, 20, width);
    // The list passed in already has the hand at 0.425, yet the result is 0.475 because 40 is the
    // total since the drag began.
    hands = *slider.dragChanged(hands, id, 40, width);
    EXPECT_DOUBLE_EQ(hands[1].position, 0.375 + 0.1) << "not 0.375 + 0.05 + 0.1";
    EXPECT_DOUBLE_EQ(hands[1].updatedInput, 0.475);
    slider.dragEnded(id);
    EXPECT_FALSE(slider.draggedHandleId());
    hands = *slider.dragChanged(hands, id, -40, width);
    EXPECT_DOUBLE_EQ(hands[1].position, 0.375) << "a new drag starts from the new place";
}

TEST(ValueHandleSlider, HandsOnTheSamePlaceOnlyMoveApart)
{
    ValueHandleSlider slider;
    HandList hands = fourHands();
    // 1000 / 400 would move the hand by 2.5, so it is clamped onto hand 2 at 0.625.
    hands = *slider.dragChanged(hands, hands[1].id, 1000, width);
    slider.dragEnded(hands[1].id);
    ASSERT_DOUBLE_EQ(hands[1].position, hands[2].position);

    // Hand 1 now sorts before hand 2 (stable order); it may go left, not right.
    EXPECT_FALSE(slider.dragChanged(hands, hands[1].id, 30, width)) << "unchanged: nothing to write";
    // Ends the drag even though it changed nothing, so the next translation is measured afresh.
    slider.dragEnded(hands[1].id);
    const auto left = slider.dragChanged(hands, hands[1].id, -30, width);
    ASSERT_TRUE(left);
    EXPECT_LT((*left)[1].position, 0.625);
    slider.dragEnded(hands[1].id);
    // Starts from hands, not from left, so both hands still share 0.625 and hand 2 has room to go
    // right.
    const auto right = slider.dragChanged(hands, hands[2].id, 30, width);
    ASSERT_TRUE(right);
    EXPECT_GT((*right)[2].position, 0.625);
}

TEST(ValueHandleSlider, ShortMovementsAreTapsThatToggleTheSelection)
{
    // A movement of (3, 4) has length 5 and counts as a drag; (3, 3.9) is about 4.92 long and
    // remains a tap.
    EXPECT_FALSE(ValueHandleSlider::isDrag(3, 3.9));
    EXPECT_TRUE(ValueHandleSlider::isDrag(3, 4));
    HandList hands = ValueHandleSlider::tapped(fourHands(), 2);
    EXPECT_TRUE(hands[2].isSelected);
    EXPECT_FALSE(hands[1].isSelected);
    hands = ValueHandleSlider::tapped(hands, 2);
    EXPECT_FALSE(hands[2].isSelected);
    EXPECT_EQ(ValueHandleSlider::tapped(hands, 9).size(), 4) << "a stale index changes nothing";
}

TEST(ValueHandleSlider, IgnoresDragsItCannotPlace)
{
    ValueHandleSlider slider;
    const HandList hands = fourHands();
    // A zero width gives no scale for turning a translation into a position, so the result is
    // empty.
    EXPECT_FALSE(slider.dragChanged(hands, hands[0].id, 10, 0)) << "a track not laid out yet";
    EXPECT_FALSE(slider.dragChanged(hands, QUuid::createUuid(), 10, width)) << "a hand that is gone";
}

} // namespace
} // namespace quillmere
