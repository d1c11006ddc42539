/*
 * Gives the geometry of the added lines and moves them: a drag step reads the model's list, has
 * `dragged` check it and build a changed copy, and writes that back only when it was accepted.
 */
#include "guides/AddedLines.h"

#include "models/ArmatureModel.h"

namespace quillmere::AddedLines {

QList<double> positions(const ArmatureModel& model, LineDirection direction)
{
    return direction == LineDirection::vertical ? model.verticalLinePositions() : model.horizontalLinePositions();
}

QRectF lineRect(LineDirection direction, double position, QSizeF picture)
{
    // Position 15 covers 14.5 to 15.5.
    if (direction == LineDirection::vertical)
        return {position - 0.5, 0, 1, picture.height()};
    return {0, position - 0.5, picture.width(), 1};
}

double handleOpacity(const ArmatureModel& model)
{
    return model.areSettingsOpen() ? 1.0 : 0.0;
}

std::optional<QList<double>> dragged(const QList<double>& positions, qsizetype index, double location,
                                     double pictureExtent)
{
    if (index < 0 || index >= positions.size())
        return std::nullopt;
    // Both edges are accepted, and the negated test also refuses NaN.
    if (!(location >= 0 && location <= pictureExtent))
        return std::nullopt;
    QList<double> result = positions;
    result[index] = location;
    return result;
}

bool applyDrag(ArmatureModel& model, LineDirection direction, qsizetype index, QPointF location, QSizeF picture)
{
    if (!model.areSettingsOpen())
        return false;
    const bool vertical = direction == LineDirection::vertical;
    // A vertical line moves sideways, so only x and the picture's width count for it; a horizontal
    // one uses y and the height.
    const auto result = dragged(positions(model, direction), index, vertical ? location.x() : location.y(),
                                vertical ? picture.width() : picture.height());
    if (!result)
        return false;
    if (vertical)
        model.setVerticalLinePositions(*result);
    else
        model.setHorizontalLinePositions(*result);
    return true;
}

} // namespace quillmere::AddedLines
