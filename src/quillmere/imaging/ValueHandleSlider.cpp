/*
 * Turns drag gestures on a handle into a changed copy of the hand list. The first dragChanged of a
 * gesture stores the handle's position, and later calls add the whole translation so far to that
 * start. dragEnded has to close the gesture, or the next drag of the same handle would begin from
 * the old start.
 */
#include "imaging/ValueHandleSlider.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

bool ValueHandleSlider::isDrag(double translationX, double translationY)
{
    return std::hypot(translationX, translationY) >= minimumDragDistance;
}

std::optional<HandList> ValueHandleSlider::dragChanged(const HandList& hands, const QUuid& id, double translationX,
                                                       double trackWidth)
{
    // A track without width (not laid out yet) would make the position infinite or NaN.
    if (!(trackWidth > 0) || !std::isfinite(translationX))
        return std::nullopt;
    const auto found = std::find_if(hands.begin(), hands.end(), [&](const Hand& h) { return h.id == id; });
    if (found == hands.end())
        return std::nullopt;
    if (!m_draggedHandleId) {
        m_draggedHandleId = id;
        m_startPositions[id] = found->position;
    }
    const auto start = m_startPositions.find(id);
    // Start 0.4 moved 30 points on a track 200 wide proposes 0.4 + 0.15 = 0.55; with the next
    // handle at 0.5 the clamp below gives 0.5.
    const double proposed = (start != m_startPositions.end() ? start->second : found->position) + translationX / trackWidth;

    // The bounds are the neighbours in position order at this moment.
    HandList byPosition = hands;
    // Only the copy is sorted, so the returned list keeps its order. The stable sort leaves hands
    // at equal positions in list order, which settles who neighbours whom.
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [](const Hand& a, const Hand& b) { return a.position < b.position; });
    const auto place = std::find_if(byPosition.begin(), byPosition.end(), [&](const Hand& h) { return h.id == id; });
    const double lower = place == byPosition.begin() ? 0.0 : std::prev(place)->position;
    const double upper = std::next(place) == byPosition.end() ? 1.0 : std::next(place)->position;

    HandList updated = hands;
    Hand& hand = updated[found - hands.begin()];
    hand.position = std::min(std::max(proposed, lower), upper);
    for (Hand& h : updated)
        h.updatedInput = h.position - h.initialPosition + h.defaultInput;

    // A handle pressed against its bound gives the same numbers again and so reports nothing.
    const bool changed = !std::equal(updated.begin(), updated.end(), hands.begin(), hands.end(),
                                     [](const Hand& a, const Hand& b) {
                                         return a.position == b.position && a.updatedInput == b.updatedInput;
                                     });
    if (!changed)
        return std::nullopt;
    return updated;
}

void ValueHandleSlider::dragEnded(const QUuid& id)
{
    m_draggedHandleId.reset();
    m_startPositions.erase(id);
}

HandList ValueHandleSlider::tapped(HandList hands, qsizetype index)
{
    // An index outside the list gives it back unchanged.
    if (index >= 0 && index < hands.size())
        hands[index].isSelected = !hands[index].isSelected;
    return hands;
}

} // namespace quillmere
