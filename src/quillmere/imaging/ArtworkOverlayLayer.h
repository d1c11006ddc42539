#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;

namespace quillmere {

class MainScreenViewModel;

// Draws the processed artwork where the compare overlay shows it on screen, at its opacity
// and without interpolation: the placement is stored in the picture area's points, so it is
// scaled from `display` (the size the area was shown at) to `canvas`. Nothing when
// comparison is off or there is no artwork. With the differences shown, their map and its
// legend cover the canvas instead.
void drawArtworkOverlay(QPainter& painter, const QImage& artwork, const MainScreenViewModel& document, QSizeF canvas,
                        QSizeF display);

} // namespace quillmere
