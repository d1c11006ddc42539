#pragma once

#include "models/Hand.h"

#include <QUuid>

#include <map>
#include <optional>

namespace quillmere {

// The drag and tap rules of the value slider, one handle per value step. The QML slider
// reports its gestures here and writes back the hand list it is given.
//
// A handle moves with the finger from where its drag began, but never past its
// neighbours in position order (it may reach their position) nor out of 0…1. Every hand's
// `updatedInput` follows its position one to one: position − initialPosition + defaultInput.
class ValueHandleSlider
{
public:
    // A movement shorter than this (in points) is a tap, not a drag.
    static constexpr double minimumDragDistance = 5;
    static bool isDrag(double translationX, double translationY);

    // A drag of the hand `id` moved by `translationX` points on a track `trackWidth` wide.
    // Gives the new list, or nothing when it is unchanged (or the hand is gone, or the track
    // has no width).
    std::optional<HandList> dragChanged(const HandList& hands, const QUuid& id, double translationX,
                                        double trackWidth);
    void dragEnded(const QUuid& id);

    // A tap on the handle at `index` toggles its step's selection.
    static HandList tapped(HandList hands, qsizetype index);

    std::optional<QUuid> draggedHandleId() const { return m_draggedHandleId; }

private:
    std::optional<QUuid> m_draggedHandleId;
    std::map<QUuid, double> m_startPositions;
};

} // namespace quillmere
