/*
 * Answers the overlay's questions about the added lines of one armature, chosen by the current
 * tool and document. Every getter goes through `model()`, which is null for other tools or without
 * a document, and then returns an empty or invisible result. A `DocumentObserver` follows that
 * same model and turns its edits into `changed`, so the observer must be pointed anew whenever the
 * tool or document changes.
 */
#include "tools/guides/ArmatureLinesController.h"

#include "editor/DocumentObserver.h"
#include "guides/AddedLines.h"
#include "guides/PathAndColor.h"

namespace quillmere::app {

namespace {

LineDirection directionOf(bool vertical)
{
    return vertical ? LineDirection::vertical : LineDirection::horizontal;
}

} // namespace

// The observer is a child of this object, so Qt deletes it along with the controller whose `this`
// its callback captures.
ArmatureLinesController::ArmatureLinesController(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { Q_EMIT changed(); }, this))
{
}

void ArmatureLinesController::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    watchModel();
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void ArmatureLinesController::setTool(InteractiveTool tool)
{
    if (m_tool == tool)
        return;
    m_tool = tool;
    // The tool decides which armature `model()` returns; without this call edits would still be
    // reported from the previous one.
    watchModel();
    // The tool and `active` properties notify through `documentChanged` too, so it is emitted
    // although the document is the same.
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void ArmatureLinesController::setPictureSize(QSizeF size)
{
    if (m_pictureSize == size)
        return;
    // `changed` is not emitted because the line positions are read without the size; only
    // `lineRect()` and `drag()` use it, taking the current value at each call.
    m_pictureSize = size;
    Q_EMIT pictureSizeChanged();
}

ArmatureModel* ArmatureLinesController::armatureFor(MainScreenViewModel* document, GuideKind guide)
{
    if (!document)
        return nullptr;
    switch (guide) {
    case GuideKind::dynamicSymmetry:
        return document->dynamicSymmetryModel();
    case GuideKind::harmonicArmature:
        return document->armatureHarmonicModel();
    // Other guide kinds have no armature, and callers must expect null.
    default:
        return nullptr;
    }
}

ArmatureModel* ArmatureLinesController::model() const
{
    switch (m_tool) {
    case InteractiveTool::dynamicSymmetry:
        return armatureFor(m_document, GuideKind::dynamicSymmetry);
    case InteractiveTool::harmonicArmature:
        return armatureFor(m_document, GuideKind::harmonicArmature);
    default:
        return nullptr;
    }
}

// Only the shown armature's own fields move its lines and handles.
void ArmatureLinesController::watchModel()
{
    m_observer->observe({model()});
}

QList<double> ArmatureLinesController::verticalLines() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::positions(*armature, LineDirection::vertical) : QList<double>{};
}

QList<double> ArmatureLinesController::horizontalLines() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::positions(*armature, LineDirection::horizontal) : QList<double>{};
}

QColor ArmatureLinesController::linesColour() const
{
    const ArmatureModel* armature = model();
    return armature ? toQColor(armature->horizontalVerticalLinesColour()) : QColor(Qt::transparent);
}

// Zero without an armature also makes `handlesEnabled()` false, so hidden handles take no drags.
double ArmatureLinesController::handleOpacity() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::handleOpacity(*armature) : 0.0;
}

QRectF ArmatureLinesController::lineRect(bool vertical, double position) const
{
    return AddedLines::lineRect(directionOf(vertical), position, m_pictureSize);
}

bool ArmatureLinesController::drag(bool vertical, int index, QPointF location)
{
    ArmatureModel* armature = model();
    // Without an armature this returns false before `applyDrag` is reached. No signal is emitted
    // here; the overlay hears of a moved line through the observer on the model.
    return armature && AddedLines::applyDrag(*armature, directionOf(vertical), index, location, m_pictureSize);
}

} // namespace quillmere::app
