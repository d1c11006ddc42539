#pragma once

#include "imaging/AlignArtwork.h"

#include <QImage>
#include <QSizeF>

namespace quillmere {

class MainScreenViewModel;

// What "Align Automatically" and "Straighten Photo" do to a document. The matching itself
// (imaging/AlignArtwork) runs anywhere; these write the document, on its thread.
namespace ArtworkAlignmentActions {

// The area the overlay's placement is stored in: the size the editing screen last laid the
// picture out at, else the reference's own pixels (a document never opened on screen).
QSizeF placementArea(const MainScreenViewModel& document, QSizeF referenceSize);

// Sets the overlay's placement to the alignment's rectangle; the painter can adjust it.
void applyAlignment(MainScreenViewModel& document, const ArtworkAlignment& alignment, QSizeF referenceSize,
                    QSizeF artworkSize);

// Replaces the artwork by its straightened copy (already warped into the reference's frame)
// and places it over the whole picture. The photo as taken stays in its file so the
// straightening can be undone; straightening again keeps that first photo. The opacity is
// kept. False when the artwork has no file to keep.
bool storeStraightened(MainScreenViewModel& document, const QImage& straightened);

bool canUndoStraighten(const MainScreenViewModel& document);

// Brings back the photo as taken (as a new artwork file), drops the straightened copy and the
// kept file, and resets the placement. False, changing nothing, when the kept photo cannot
// be read.
bool undoStraighten(MainScreenViewModel& document);

} // namespace ArtworkAlignmentActions

} // namespace quillmere
