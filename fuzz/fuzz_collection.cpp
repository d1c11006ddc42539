// A whole collection file, as the store reads it. Whatever loads must write back into a
// file that loads again the same, must render and export without hanging or crashing
// (whatever numbers it holds), and a save of a loaded document must neither lose nor add
// documents.
#include "FuzzSupport.h"

#include "imaging/FlattenedExport.h"
#include "models/ModelFileManager.h"

#include <QFile>

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Environment& environment = fuzz::environment();
    ModelFileManager store(environment.folders);
    fuzz::writeFile(store.fileURL(), data, size);

    const ModelFileManager::Collection collection = store.load();
    if (collection.state != ModelFileManager::CollectionState::present)
        return 0;

    Json written = Json::array();
    for (const DocumentPtr& document : collection.documents)
        written.push_back(document->toJson());
    const std::string bytes = written.dump();
    fuzz::writeFile(store.fileURL(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const ModelFileManager::Collection reread = store.load();
    if (reread.state != ModelFileManager::CollectionState::present)
        fuzz::fail("a loaded collection, written again, does not load");
    Json rewritten = Json::array();
    for (const DocumentPtr& document : reread.documents)
        rewritten.push_back(document->toJson());
    if (rewritten != written)
        fuzz::fail("a loaded collection does not survive a write and read");

    for (const DocumentPtr& document : collection.documents) {
        if (document->imageFileName() != QLatin1String(fuzz::Environment::pictureName))
            continue;
        const QImage base = exportBasePicture(*document);
        renderFlattened(*document, base, QSizeF(base.size()), QSizeF(390, 520));
    }

    if (!collection.documents.isEmpty()) {
        if (!store.save(*collection.documents.back()))
            fuzz::fail("a loaded document cannot be saved");
        if (store.load().documents.size() != collection.documents.size())
            fuzz::fail("saving a stored document changed the number of documents");
    }
    QFile::remove(store.fileURL());
    return 0;
}
