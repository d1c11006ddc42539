/*
 * Builds a document from a picture or from stored JSON, writes it back, and looks after its files,
 * cached pictures and effect settings. The settings live in child models; one list of them with
 * their keys serves reading, writing and setting a single value. Both factories finish by arming a
 * watch on the settings that affect the rendered picture. A watched change is handled later from
 * the event loop: the hands are matched to the number of values, the cache is emptied, the watch
 * is armed again and `effectSettingsChanged` is emitted.
 */
#include "models/MainScreenViewModel.h"

#include "models/DefaultHands.h"
#include "models/DiagnosticLog.h"
#include "models/PictureFiles.h"
#include "imaging/ImageProcessor.h"
#include "imaging/MaskCache.h"
#include "imaging/RenderPipeline.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace quillmere {

namespace {

constexpr int referenceJpegQuality = 100;

void writePicture(const QImage& picture, const std::optional<QString>& path)
{
    // A failed write leaves a document whose picture reads as empty; it is still usable.
    if (path)
        PictureFiles::writeJpeg(PictureFiles::laidOnWhite(picture), *path, referenceJpegQuality);
}

// Does nothing without a path. A failed removal is logged and not raised, so callers go on to the
// next file.
void deleteLogged(const std::optional<QString>& path)
{
    if (!path)
        return;
    if (const auto error = PictureFiles::remove(*path))
        diagnosticLog(QStringLiteral("Error deleting file: ") + *error);
}

// `decodeFields` has already put the field's key on the error; this adds the model's key, so the
// error names both levels.
template <class M>
void decodeModel(M& model, const Json& object, const char* key)
{
    try {
        decodeFields(model, object);
    } catch (const DecodeError& error) {
        throw error.under(key);
    }
}

// Treats an absent key and a stored null alike, returning nullptr for both. The pointer refers
// into `object` and must not outlive it.
const Json* member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace

// The stored models in stored order, each with its key. The zoom state of the artwork
// overlay is stored after the file names and is handled on its own.
template <class Document, class F>
void MainScreenViewModel::forEachStoredModel(Document& d, F&& f)
{
    // `Document` can be const or not, so `toJson`, `fromJson` and `setStoredValue` share this list
    // and cannot disagree about a key. A model added here becomes required when a document is
    // read, unless `fromJson` makes an exception for its key.
    f("gridModel", *d.m_gridModel);
    f("phiGridModel", *d.m_phiGridModel);
    f("dynamicSymmetryModel", *d.m_dynamicSymmetryModel);
    f("armatureHarmonicModel", *d.m_armatureHarmonicModel);
    f("goldenSpiralModel", *d.m_goldenSpiralModel);
    f("goldenTriangleModel", *d.m_goldenTriangleModel);
    f("portraitSimplificationModel", *d.m_portraitSimplificationModel);
    f("portraitProportionsModel", *d.m_portraitProportionsModel);
    f("valuesModel", *d.m_valuesModel);
    f("outlineModel", *d.m_outlineModel);
    f("blurModel", *d.m_blurModel);
    f("shapeSimplificationModel", *d.m_shapeSimplificationModel);
    f("backgroundRemovalModel", *d.m_backgroundRemovalModel);
    f("adjustModel", *d.m_adjustModel);
    f("compareModel", *d.m_compareModel);
}

MainScreenViewModel::MainScreenViewModel(AppFolders folders, QObject* parent)
    : QObject(parent)
    , m_folders(std::move(folders))
    , m_imageProcessingManager(std::make_unique<ImageProcessor>())
{
    // Uses the member because the `folders` parameter has been moved from by now.
    m_imageProcessingManager->setMaskFolder(MaskCache::folderIn(m_folders));
    // Each model is a child of the document, so Qt deletes it along with the document. The methods
    // below dereference these pointers without a check, so every one must be set here.
    setGridModel(new GridModel(this));
    setPhiGridModel(new PhiGridModel(this));
    setDynamicSymmetryModel(new DynamicSymmetryModel(this));
    setArmatureHarmonicModel(new ArmatureHarmonicModel(this));
    setGoldenSpiralModel(new GoldenSpiralModel(this));
    setGoldenTriangleModel(new GoldenTriangleModel(this));
    setPortraitSimplificationModel(new PortraitSimplificationModel(this));
    setPortraitProportionsModel(new PortraitProportionsModel(this));
    setValuesModel(new ValuesModel(this));
    setOutlineModel(new OutlineModel(this));
    setBlurModel(new BlurModel(this));
    setShapeSimplificationModel(new ShapeSimplificationModel(this));
    setBackgroundRemovalModel(new BackgroundRemovalModel(this));
    setAdjustModel(new AdjustModel(this));
    setCompareModel(new CompareModel(this));
    setGlobalPinchToZoomModel(new PinchToZoomViewModel(this));
    setArtworkComparePinchToZoomViewModel(new PinchToZoomViewModel(this));
}

// Defined where ImageProcessor.h is included, since a `std::unique_ptr` can delete only a complete
// type.
MainScreenViewModel::~MainScreenViewModel() = default;

std::shared_ptr<MainScreenViewModel> MainScreenViewModel::create(const QImage& picture,
                                                                 const AppFolders& folders)
{
    auto document = std::make_shared<MainScreenViewModel>(folders);
    // The order matters: `imagePath()` is worked out from the file name, and `resetHands()` reads
    // the picture back from that file, so the name comes first, then the file, then the hands.
    document->m_imageFileName = PictureFiles::newFileName(QStringLiteral(".png"));
    writePicture(picture, document->imagePath());
    if (document->m_valuesModel->hands().isEmpty())
        document->resetHands();
    // Armed last, so that filling in the default hands does not count as a change of settings.
    document->watchEffectSettings();
    return document;
}

// Builds a default document and overwrites it from `object`. Any DecodeError leaves through here
// and the partly read document is dropped, so a caller gets a complete document or none.
std::shared_ptr<MainScreenViewModel> MainScreenViewModel::fromJson(const Json& object,
                                                                   const AppFolders& folders)
{
    if (!object.is_object())
        throw DecodeError(std::string("Expected to decode Dictionary but found ") + object.type_name()
                          + " instead.");
    auto document = std::make_shared<MainScreenViewModel>(folders);
    MainScreenViewModel& d = *document;

    // Looked up directly and not through `member`, so only an absent key gives this message; a
    // null goes on to the string codec.
    const auto name = object.find("imageFileName");
    if (name == object.end())
        throw DecodeError("No value associated with key \"imageFileName\".");
    try {
        d.m_imageFileName = Codec<QString>::decode(*name);
    } catch (const DecodeError& error) {
        throw error.under("imageFileName");
    }

    // Every model is required except the compare model, which reads as a default one.
    forEachStoredModel(d, [&](const char* key, auto& model) {
        const Json* stored = member(object, key);
        if (!stored) {
            if (std::string_view(key) == "compareModel")
                return;
            throw DecodeError(std::string("No value associated with key \"") + key + "\".");
        }
        decodeModel(model, *stored, key);
    });

    // Both names are optional: an absent or null entry leaves the field as the constructor made
    // it, while a value of the wrong type still throws.
    for (auto [key, field] : {std::pair{"artworkFileName", &MainScreenViewModel::m_artworkFileName},
                              std::pair{"galleryThumbnailFileName",
                                        &MainScreenViewModel::m_galleryThumbnailFileName}}) {
        if (const Json* stored = member(object, key)) {
            try {
                d.*field = Codec<QString>::decode(*stored);
            } catch (const DecodeError& error) {
                throw error.under(key);
            }
        }
    }
    if (const Json* stored = member(object, "artworkComparePinchToZoomViewModel"))
        decodeModel(*d.m_artworkComparePinchToZoomViewModel, *stored, "artworkComparePinchToZoomViewModel");

    // Needs the picture's file name and the number of values, so it has to follow the decoding of
    // both.
    if (d.m_valuesModel->hands().isEmpty())
        d.resetHands();
    // `decodeFields` bypasses the setters but `resetHands` does not, so the watch starts only when
    // both are done.
    d.watchEffectSettings();
    return document;
}

Json MainScreenViewModel::toJson() const
{
    Json object = Json::object();
    object["imageFileName"] = Codec<QString>::encode(m_imageFileName);
    forEachStoredModel(*this, [&](const char* key, const auto& model) { object[key] = encodeFields(model); });
    // These two keys are written even when there is no file name, unlike an empty optional in a
    // model's table, which `encodeFields` leaves out.
    object["artworkFileName"] = Codec<std::optional<QString>>::encode(m_artworkFileName);
    object["galleryThumbnailFileName"] = Codec<std::optional<QString>>::encode(m_galleryThumbnailFileName);
    object["artworkComparePinchToZoomViewModel"] = encodeFields(*m_artworkComparePinchToZoomViewModel);
    return object;
}

std::optional<QString> MainScreenViewModel::imagePath() const
{
    return m_folders.documentFile(m_imageFileName);
}

// Goes to the file on each call and keeps no copy in the document, so code that needs the picture
// several times should hold on to the result. A null image is returned when the name gives no
// path.
QImage MainScreenViewModel::image() const
{
    const auto path = imagePath();
    return path ? PictureFiles::read(*path) : QImage();
}

// A picture set in this session wins over the stored file. Without one, the file named by
// `m_artworkFileName` is read and remembered until its stamp changes.
std::optional<QImage> MainScreenViewModel::artworkToCompareImage() const
{
    if (m_artworkToCompareImage)
        return m_artworkToCompareImage;
    if (!m_artworkFileName)
        return std::nullopt;
    const auto path = m_folders.documentFile(*m_artworkFileName);
    if (!path)
        return std::nullopt;
    // Read again only when the file changed (or went): a look at its size and time costs
    // far less than decoding it.
    const QFileInfo file(*path);
    // Path, size and modification time joined by bars, such as `/a/b.png|2048|1700000000000`. A
    // missing file has size -1, so its later appearance, even as an empty file, changes the stamp.
    const QString stamp = *path + QLatin1Char('|') + QString::number(file.exists() ? file.size() : -1)
                          + QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
    // Guards `m_readArtwork`. Decoding happens under the lock, so a second thread asking at the
    // same time waits and takes the first one's result instead of decoding again.
    const std::lock_guard guard(m_readArtworkMutex);
    if (!m_readArtwork || m_readArtwork->first != stamp) {
        QImage artwork = file.exists() ? PictureFiles::read(*path) : QImage();
        // A file that cannot be decoded is remembered as having no picture, so it is not tried
        // again until its stamp changes.
        m_readArtwork.emplace(stamp, artwork.isNull() ? std::nullopt : std::optional<QImage>(artwork));
    }
    return m_readArtwork->second;
}

// Clears the name even when the removal fails, so the document stops referring to the file either
// way. The picture held in memory is left alone.
void MainScreenViewModel::deleteArtworkFile()
{
    if (!m_artworkFileName)
        return;
    deleteLogged(m_folders.documentFile(*m_artworkFileName));
    setArtworkFileName(std::nullopt);
}

// Replaces the artwork, or removes it when given nothing. The old file must go before the new name
// is set, because `deleteArtworkFile` finds it by the current name.
void MainScreenViewModel::setArtworkToCompareImage(const std::optional<QImage>& artwork)
{
    m_artworkToCompareImage = artwork;
    deleteArtworkFile();
    // A photo kept for undoing a straightening belongs to the artwork being replaced.
    if (const std::optional<QString> original = m_compareModel->originalArtworkFileName()) {
        deleteLogged(m_folders.documentFile(*original));
        m_compareModel->setOriginalArtworkFileName(std::nullopt);
    }
    // The cached rendering was made from the previous artwork and would otherwise still be shown.
    removeCachedImage(CacheKey::artwork);
    if (artwork) {
        const QString name = PictureFiles::newFileName(QStringLiteral(".png"));
        setArtworkFileName(name);
        writePicture(*artwork, m_folders.documentFile(name));
    }
    // Setting or removing the artwork shows the comparison at its usual opacity.
    m_compareModel->setIsEnabled(true);
    m_compareModel->setArtworkOpacity(0.6);
}

// Discards the current hands and makes as many as the number of values asks for, based on the
// picture as read from its file.
void MainScreenViewModel::resetHands()
{
    m_valuesModel->setHands(makeDefaultHands(image(), m_valuesModel->numberOfValues()));
}

// The flag goes by another name in the last four models, so the calls are written out one by one
// and a new panel needs its own line.
void MainScreenViewModel::closeAllSettingsPanels()
{
    m_gridModel->setAreSettingsOpen(false);
    m_phiGridModel->setAreSettingsOpen(false);
    m_dynamicSymmetryModel->setAreSettingsOpen(false);
    m_armatureHarmonicModel->setAreSettingsOpen(false);
    m_goldenSpiralModel->setAreSettingsOpen(false);
    m_goldenTriangleModel->setAreSettingsOpen(false);
    m_portraitSimplificationModel->setAreSettingsOpen(false);
    m_portraitProportionsModel->setAreSettingsOpen(false);
    m_compareModel->setAreSettingsOpen(false);
    m_valuesModel->setAreValuesSettingsOpen(false);
    m_shapeSimplificationModel->setAreShapeSimplificationSettingsOpen(false);
    m_blurModel->setAreBlurSettingsOpen(false);
    m_adjustModel->setAreCropSettingsOpen(false);
}

// Removes the files but keeps the names, so the document must not be used for pictures afterwards.
// A missing name or path skips that file only.
void MainScreenViewModel::deleteFiles() const
{
    if (m_artworkFileName)
        deleteLogged(m_folders.documentFile(*m_artworkFileName));
    if (const std::optional<QString> original = m_compareModel->originalArtworkFileName())
        deleteLogged(m_folders.documentFile(*original));
    if (m_galleryThumbnailFileName) {
        if (const auto path = m_folders.thumbnailFile(*m_galleryThumbnailFileName))
            PictureFiles::remove(*path);
    }
    // The kept foreground mask is found by the picture's content, so before the picture goes.
    if (const auto path = imagePath())
        MaskCache::removeMaskOf(m_folders, *path);
    deleteLogged(imagePath());
}

// Returns false when either key is unknown. A value that cannot be decoded throws DecodeError.
// Since bounds apply as in reading, `gridModel`, `verticalLinesCount` and 500 sets the count to
// 100.
bool MainScreenViewModel::setStoredValue(const std::string& modelKey, const std::string& fieldKey,
                                         const Json& value)
{
    bool written = false;
    auto write = [&](const char* key, auto& model) {
        // The model keys differ, so at most one model is tried; `written` stays false if that
        // model has no such stored field.
        if (!written && modelKey == key)
            written = writeStoredField(model, fieldKey, value);
    };
    forEachStoredModel(*this, write);
    write("artworkComparePinchToZoomViewModel", *m_artworkComparePinchToZoomViewModel);
    return written;
}

// Nothing means that no picture is stored under the key, which differs from a stored null image.
std::optional<QImage> MainScreenViewModel::cachedImage(CacheKey key) const
{
    const auto found = m_cachedImages.find(key);
    if (found == m_cachedImages.end())
        return std::nullopt;
    return found->second;
}

// Replaces any earlier picture under the key and signals each time, even if the picture is the
// same.
void MainScreenViewModel::setCachedImage(CacheKey key, const QImage& picture)
{
    m_cachedImages[key] = picture;
    Q_EMIT cachedImagesChanged();
}

void MainScreenViewModel::removeCachedImage(CacheKey key)
{
    // `erase` returns the number of entries removed, so removing an absent key sends no signal.
    if (m_cachedImages.erase(key))
        Q_EMIT cachedImagesChanged();
}

void MainScreenViewModel::clearCachedImages()
{
    // An empty cache sends no signal, so repeated clearing does not make listeners redraw.
    if (m_cachedImages.empty())
        return;
    m_cachedImages.clear();
    Q_EMIT cachedImagesChanged();
}

// Called by both factories and again after each handled change. Watching anew also picks up the
// current model objects, since a whole model may have been replaced since the last time.
void MainScreenViewModel::watchEffectSettings()
{
    m_effectWatch.arm([this] {
        // Runs after the change is stored and after any other change of the same turn.
        QTimer::singleShot(0, this, [document = QPointer(this)] {
            if (document)
                document->applyEffectSettingsChange();
        });
    });
    auto& w = m_effectWatch;
    // These signals report that a whole model was swapped; the ones further down report a single
    // setting inside a model.
    w.watch(this, &MainScreenViewModel::valuesModelChanged);
    w.watch(this, &MainScreenViewModel::outlineModelChanged);
    w.watch(this, &MainScreenViewModel::blurModelChanged);
    w.watch(this, &MainScreenViewModel::backgroundRemovalModelChanged);
    w.watch(this, &MainScreenViewModel::shapeSimplificationModelChanged);
    w.watch(this, &MainScreenViewModel::adjustModelChanged);
    w.watch(this, &MainScreenViewModel::compareModelChanged);
    w.watch(m_valuesModel, &ValuesModel::isValueVisualisationEnabledChanged);
    w.watch(m_valuesModel, &ValuesModel::numberOfValuesChanged);
    w.watch(m_valuesModel, &ValuesModel::selectionColorChanged);
    w.watch(m_valuesModel, &ValuesModel::handsChanged);
    w.watch(m_outlineModel, &OutlineModel::isOutlineEnabledChanged);
    w.watch(m_blurModel, &BlurModel::isBlurEnabledChanged);
    w.watch(m_blurModel, &BlurModel::blurRadiusChanged);
    w.watch(m_backgroundRemovalModel, &BackgroundRemovalModel::isRemoveBackgroundEnabledChanged);
    w.watch(m_shapeSimplificationModel, &ShapeSimplificationModel::isShapeSimplificationEnabledChanged);
    w.watch(m_shapeSimplificationModel, &ShapeSimplificationModel::shapeSimplificationRadiusChanged);
    w.watch(m_shapeSimplificationModel, &ShapeSimplificationModel::shapeSimplificationEdgeThresholdChanged);
    w.watch(m_adjustModel, &AdjustModel::isFlippedVeticallyChanged);
    w.watch(m_adjustModel, &AdjustModel::isFlippedHorizontallyChanged);
    w.watch(m_adjustModel, &AdjustModel::isBlackAndWhiteChanged);
    // The only setting of the compare model watched here, so a change of artwork opacity alone
    // does not empty the cache.
    w.watch(m_compareModel, &CompareModel::isBlackAndWhiteChanged);
}

bool MainScreenViewModel::isAnyImageEffectEnabled() const
{
    return RenderPipeline::isAnyImageEffectEnabled(*this);
}

// Makes a pipeline for this one call, while the ImageProcessor is the document's own and is shared
// by all such calls.
QImage MainScreenViewModel::processedImage()
{
    return RenderPipeline(*this, *m_imageProcessingManager).processedImage();
}

std::optional<QImage> MainScreenViewModel::processedArtworkImage()
{
    return RenderPipeline(*this, *m_imageProcessingManager).processedArtworkImage();
}

// The order matters: hands are corrected before the watch is armed again, and the cache is emptied
// before the signal, so a listener that asks for a picture does not get one made with the old
// settings.
void MainScreenViewModel::applyEffectSettingsChange()
{
    // With 5 values and 3 hands, all hands are replaced by 5 default ones, losing dragged
    // positions. When the counts agree, the hands are kept.
    if (m_valuesModel->numberOfValues() != m_valuesModel->hands().size())
        m_valuesModel->setHands(makeDefaultHands(image(), m_valuesModel->numberOfValues()));
    clearCachedImages();
    watchEffectSettings();
    Q_EMIT effectSettingsChanged();
}

bool MainScreenViewModel::operator==(const MainScreenViewModel& o) const
{
    // The outline, blur, shape simplification and background removal settings, the zoom
    // states, the artwork and thumbnail names and the cache take no part.
    return m_imageFileName == o.m_imageFileName && *m_gridModel == *o.m_gridModel
           && *m_phiGridModel == *o.m_phiGridModel && *m_dynamicSymmetryModel == *o.m_dynamicSymmetryModel
           && *m_armatureHarmonicModel == *o.m_armatureHarmonicModel
           && *m_goldenSpiralModel == *o.m_goldenSpiralModel && *m_goldenTriangleModel == *o.m_goldenTriangleModel
           && *m_portraitSimplificationModel == *o.m_portraitSimplificationModel
           && *m_portraitProportionsModel == *o.m_portraitProportionsModel
           && *m_valuesModel == *o.m_valuesModel && *m_adjustModel == *o.m_adjustModel
           && *m_compareModel == *o.m_compareModel;
}

// Uses exactly the members that `operator==` compares, so equal documents have equal hashes. A
// member added here must be added there too. `combine` depends on order, so swapping two models in
// the list changes the result.
std::size_t MainScreenViewModel::hash() const
{
    std::size_t seed = qHash(m_imageFileName);
    for (std::size_t h : {hashValue(*m_gridModel), hashValue(*m_phiGridModel),
                          hashValue(*m_dynamicSymmetryModel), hashValue(*m_armatureHarmonicModel),
                          hashValue(*m_goldenSpiralModel), hashValue(*m_goldenTriangleModel),
                          hashValue(*m_portraitSimplificationModel), hashValue(*m_portraitProportionsModel),
                          hashValue(*m_valuesModel), hashValue(*m_adjustModel), hashValue(*m_compareModel)})
        hashing::combine(seed, h);
    return seed;
}

} // namespace quillmere
