#include "screens/CollectionActions.h"

namespace quillmere::CollectionActions {

std::optional<qsizetype> saveFromEditing(ModelFileManager& store, MainScreenViewModel& document)
{
    document.closeAllSettingsPanels();
    return store.save(document);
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
