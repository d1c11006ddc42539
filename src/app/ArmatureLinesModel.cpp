/*
 * Presents the added vertical and horizontal lines of one armature guide as positions, colour,
 * opacity and rectangles, and passes drags back to it. The document and the guide name together
 * select the armature, which is looked up afresh on each call, not stored. Edits reported by the
 * observer, a new document and a new guide all end in changed().
 */
#include "ArmatureLinesModel.h"

#include "DocumentObserver.h"
#include "guides/AddedLines.h"
#include "guides/PathAndColor.h"

namespace quillmere::app {

namespace {

LineDirection directionOf(bool vertical)
{
    return vertical ? LineDirection::vertical : LineDirection::horizontal;
}

} // namespace

ArmatureLinesModel::ArmatureLinesModel(QObject* parent)
    : QObject(parent)
    , m_observer(new DocumentObserver([this] { Q_EMIT changed(); }, this))
{
}

void ArmatureLinesModel::setDocument(MainScreenViewModel* document)
{
    if (m_document == document)
        return;
    m_document = document;
    // The observer moves to the new document before the signals go out, so a slot that reads the
    // lines back already works against it.
    m_observer->observe(document);
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void ArmatureLinesModel::setGuide(const QString& guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    // Another guide means another armature on the same document, so the same two signals are sent
    // as for a document switch.
    Q_EMIT documentChanged();
    Q_EMIT changed();
}

void ArmatureLinesModel::setPictureSize(QSizeF size)
{
    if (m_pictureSize == size)
        return;
    m_pictureSize = size;
    // Line positions are read without the picture size. Only lineRect() and drag() use it, so
    // changed() is not emitted.
    Q_EMIT pictureSizeChanged();
}

// Gives null for a missing document or any guide name other than these two; callers then fall back
// to empty lists, a transparent colour or zero opacity.
ArmatureModel* ArmatureLinesModel::armatureNamed(MainScreenViewModel* document, const QString& guide)
{
    if (!document)
        return nullptr;
    if (guide == QLatin1String("dynamicSymmetry"))
        return document->dynamicSymmetryModel();
    if (guide == QLatin1String("harmonicArmature"))
        return document->armatureHarmonicModel();
    return nullptr;
}

ArmatureModel* ArmatureLinesModel::model() const
{
    return armatureNamed(m_document, m_guide);
}

QList<double> ArmatureLinesModel::verticalLines() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::positions(*armature, LineDirection::vertical) : QList<double>{};
}

QList<double> ArmatureLinesModel::horizontalLines() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::positions(*armature, LineDirection::horizontal) : QList<double>{};
}

QColor ArmatureLinesModel::linesColour() const
{
    const ArmatureModel* armature = model();
    return armature ? toQColor(armature->horizontalVerticalLinesColour()) : QColor(Qt::transparent);
}

double ArmatureLinesModel::handleOpacity() const
{
    const ArmatureModel* armature = model();
    return armature ? AddedLines::handleOpacity(*armature) : 0.0;
}

QRectF ArmatureLinesModel::lineRect(bool vertical, double position) const
{
    return AddedLines::lineRect(directionOf(vertical), position, m_pictureSize);
}

bool ArmatureLinesModel::drag(bool vertical, int index, QPointF location)
{
    ArmatureModel* armature = model();
    // Without an armature this is false and nothing is dragged.
    return armature && AddedLines::applyDrag(*armature, directionOf(vertical), index, location, m_pictureSize);
}

} // namespace quillmere::app
