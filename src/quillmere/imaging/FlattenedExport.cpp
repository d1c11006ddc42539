/*
 * Flattens a document into one bitmap by painting layers bottom to top: the picture, the artwork
 * overlay when comparison is on, the composition guides, then the head guide renders. The canvas
 * size is settled first, because each layer is placed against it. The layers share one painter
 * whose mirroring is set before the first is drawn, so they stay aligned under a flip. An absent
 * picture or head render is skipped, and what lies below shows through.
 */
#include "imaging/FlattenedExport.h"

#include "adjust/CropGeometry.h"
#include "imaging/ArtworkOverlayLayer.h"
#include "guides/GuideLayer.h"
#include "head3d/HeadGuideSnapshots.h"
#include "models/MainScreenViewModel.h"

#include <QPainter>

namespace quillmere {

namespace {

void drawPictureLayer(QPainter& painter, const AdjustModel& adjust, const QImage& picture, QSizeF canvas)
{
    if (picture.isNull())
        return;
    const QRectF target = adjust.isCropEnabled()
                              ? CropGeometry::pictureRect(adjust, QSizeF(picture.size()), canvas, adjust.cropScale())
                              : QRectF(QPointF(0, 0), canvas);
    // The clip and the render hint hold for this layer only; without the matching restore the
    // overlay and guides would inherit them.
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), canvas), Qt::IntersectClip);
    // Pictures are scaled without interpolation, as on screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
    painter.restore();
}

void drawHeadGuides(QPainter& painter, const MainScreenViewModel& document, QSize canvas)
{
    const QRectF whole(QPointF(0, 0), QSizeF(canvas));
    if (document.portraitSimplificationModel()->isEnabled()) {
        if (const auto render = HeadGuideSnapshots::headSimplification(*document.portraitSimplificationModel(), canvas))
            painter.drawImage(whole, *render);
    }
    if (document.portraitProportionsModel()->isEnabled()) {
        if (const auto render = HeadGuideSnapshots::headProportions(*document.portraitProportionsModel(), canvas))
            painter.drawImage(whole, *render);
    }
}

} // namespace

QImage exportBasePicture(MainScreenViewModel& document)
{
    // The one place exports take their picture from.
    return document.processedImage();
}

QImage renderFlattened(MainScreenViewModel& document, const QImage& picture, QSizeF base, QSizeF display)
{
    const AdjustModel& adjust = *document.adjustModel();
    const QSize canvas = cropExportSize(adjust, base, QSizeF(picture.size()));
    QImage result(canvas, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result; // too large to allocate: no picture rather than a crash
    result.fill(Qt::transparent);

    QPainter painter(&result);
    // Flips mirror everything drawn after this: picture, guides and head guides alike.
    const bool horizontally = adjust.isFlippedHorizontally();
    const bool vertically = adjust.isFlippedVetically();
    // Points are scaled first and then moved, so mirrored content lands back on the canvas: with a
    // width of 100, x = 30 becomes -30 and then 70.
    painter.translate(horizontally ? canvas.width() : 0, vertically ? canvas.height() : 0);
    painter.scale(horizontally ? -1 : 1, vertically ? -1 : 1);

    drawPictureLayer(painter, adjust, picture, QSizeF(canvas));
    if (document.compareModel()->isEnabled())
        drawArtworkOverlay(painter, document.processedArtworkImage().value_or(QImage()), document, QSizeF(canvas),
                           display);
    drawGuideLayer(painter, document, QSizeF(canvas), display);
    drawHeadGuides(painter, document, canvas);
    // The painter has to let go of the image before it is returned; left to its destructor, it
    // would still be active at that point.
    painter.end();
    return result;
}

} // namespace quillmere
