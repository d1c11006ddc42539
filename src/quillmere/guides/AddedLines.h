#pragma once

#include "guides/LineDirection.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quillmere {

class ArmatureModel;

// The vertical and horizontal lines the painter adds to an armature guide and drags into
// place. Positions are in points of the picture as laid out on screen.
namespace AddedLines {

// Added with the plus button, 15 points from the left (or top) edge.
inline constexpr double newLinePosition = 15.0;

// The list as every screen reads it: empty while the guide is off.
QList<double> positions(const ArmatureModel& model, LineDirection direction);

// The on-screen line: 1 point wide and as long as the picture, centred on its position.
QRectF lineRect(LineDirection direction, double position, QSizeF picture);

// The chevrons beside each line are shown only while the guide's settings are open.
double handleOpacity(const ArmatureModel& model);

// One change of a drag of line `index` to `location` (picture coordinates): the new list,
// or nothing when the location lies outside the picture along the line's axis (the line
// then stays where the last accepted change put it) or there is no such line.
std::optional<QList<double>> dragged(const QList<double>& positions, qsizetype index, double location,
                                     double pictureExtent);

// Applies one drag change to the model; ignored while the settings are closed (the handles
// are disabled then). Returns whether the list was written.
bool applyDrag(ArmatureModel& model, LineDirection direction, qsizetype index, QPointF location, QSizeF picture);

} // namespace AddedLines

} // namespace quillmere
