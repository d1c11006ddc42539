#include "screens/CollectionActions.h"

#include "imaging/GalleryThumbnail.h"

namespace quillmere::CollectionActions {

std::optional<qsizetype> saveFromEditing(ModelFileManager& store, MainScreenViewModel& document)
{
    document.closeAllSettingsPanels();
    // The new thumbnail is written before the save so the stored document names it; the
    // old one is deleted only once the save succeeded, and a failed save puts the old name
    // back, so the collection never names a deleted thumbnail.
    const std::optional<QString> previousThumbnail = GalleryThumbnail::write(document);
    const std::optional<qsizetype> index = store.save(document);
    if (index) {
        if (previousThumbnail != document.galleryThumbnailFileName())
            GalleryThumbnail::remove(document.folders(), previousThumbnail);
    } else {
        GalleryThumbnail::remove(document.folders(), document.galleryThumbnailFileName());
        document.setGalleryThumbnailFileName(previousThumbnail);
    }
    return index;
}

bool deleteFromGallery(ModelFileManager& store, const MainScreenViewModel& document)
{
    const auto deletion = store.deleteDocument(document);
    if (!deletion.written)
        return false;
    document.deleteFiles();
    return true;
}

} // namespace quillmere::CollectionActions
