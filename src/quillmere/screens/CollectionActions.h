#pragma once

#include "models/ModelFileManager.h"

#include <optional>

namespace quillmere {

// The two ways a document reaches or leaves the collection, shared by the editing
// screens, the gallery and the command-line tool so they behave alike.
namespace CollectionActions {

// What leaving the editing screens does: close every settings panel, write a new gallery
// thumbnail, then save into the collection. Returns the document's index, or nothing when the save failed.
std::optional<qsizetype> saveFromEditing(ModelFileManager& store, MainScreenViewModel& document);

// What the gallery's delete does: remove the document from the collection, and only once
// that is written, delete its files. (Deleting the files first would leave the store
// nothing to match the document by.) Returns whether the collection was written.
bool deleteFromGallery(ModelFileManager& store, const MainScreenViewModel& document);

} // namespace CollectionActions

} // namespace quillmere
