#pragma once

#include <QImage>
#include <QSizeF>

namespace quillmere {

class MainScreenViewModel;

// The picture every export starts from: the document's processed picture.
QImage exportBasePicture(MainScreenViewModel& document);

// The document as the painter sees it, as one bitmap: `picture` (the processed picture)
// narrowed to the crop and placed as on screen, flipped, with the artwork overlay, the
// composition guides and the head guide renders drawn in. The canvas is `cropExportSize` of `base` (of the
// picture's own size when `base` is not positive), transparent where nothing is drawn.
// `display` is the size the editing screen shows the picture at; it only sets how thick
// the guide lines are (1 point when it is 0 × 0). A null picture when the canvas cannot be
// allocated.
QImage renderFlattened(MainScreenViewModel& document, const QImage& picture, QSizeF base, QSizeF display);

} // namespace quillmere
