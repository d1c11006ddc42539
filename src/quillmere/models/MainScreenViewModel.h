#pragma once

#include "models/AdjustModel.h"
#include "models/AppFolders.h"
#include "models/ArmatureModel.h"
#include "models/BackgroundRemovalModel.h"
#include "models/BlurModel.h"
#include "models/CompareModel.h"
#include "models/Enumerations.h"
#include "models/GoldenSpiralModel.h"
#include "models/GoldenTriangleModel.h"
#include "models/GridModel.h"
#include "models/OneShotWatch.h"
#include "models/OutlineModel.h"
#include "models/PhiGridModel.h"
#include "models/PinchToZoomViewModel.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"
#include "models/ShapeSimplificationModel.h"
#include "models/ValuesModel.h"

#include <QImage>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace quillmere {

class ImageProcessor;

// A reference document: one reference picture and the settings of every tool applied to
// it. The pictures live in files beside the collection; the document holds their names.
// Screens, the render pipeline and the store share one instance while it is open.
class MainScreenViewModel : public QObject
{
    Q_OBJECT
    QM_FIELD(QString, imageFileName, setImageFileName)
    QM_FIELD(quillmere::GridModel*, gridModel, setGridModel, nullptr)
    QM_FIELD(quillmere::PhiGridModel*, phiGridModel, setPhiGridModel, nullptr)
    QM_FIELD(quillmere::DynamicSymmetryModel*, dynamicSymmetryModel, setDynamicSymmetryModel, nullptr)
    QM_FIELD(quillmere::ArmatureHarmonicModel*, armatureHarmonicModel, setArmatureHarmonicModel, nullptr)
    QM_FIELD(quillmere::GoldenSpiralModel*, goldenSpiralModel, setGoldenSpiralModel, nullptr)
    QM_FIELD(quillmere::GoldenTriangleModel*, goldenTriangleModel, setGoldenTriangleModel, nullptr)
    QM_FIELD(quillmere::PortraitSimplificationModel*, portraitSimplificationModel, setPortraitSimplificationModel, nullptr)
    QM_FIELD(quillmere::PortraitProportionsModel*, portraitProportionsModel, setPortraitProportionsModel, nullptr)
    QM_FIELD(quillmere::ValuesModel*, valuesModel, setValuesModel, nullptr)
    QM_FIELD(quillmere::OutlineModel*, outlineModel, setOutlineModel, nullptr)
    QM_FIELD(quillmere::BlurModel*, blurModel, setBlurModel, nullptr)
    QM_FIELD(quillmere::ShapeSimplificationModel*, shapeSimplificationModel, setShapeSimplificationModel, nullptr)
    QM_FIELD(quillmere::BackgroundRemovalModel*, backgroundRemovalModel, setBackgroundRemovalModel, nullptr)
    QM_FIELD(quillmere::AdjustModel*, adjustModel, setAdjustModel, nullptr)
    QM_FIELD(quillmere::CompareModel*, compareModel, setCompareModel, nullptr)
    // The editing screen's zoom of the picture: never stored, every opening starts unzoomed.
    QM_FIELD(quillmere::PinchToZoomViewModel*, globalPinchToZoomModel, setGlobalPinchToZoomModel, nullptr)
    // Placement and size of the artwork overlay: stored.
    QM_FIELD(quillmere::PinchToZoomViewModel*, artworkComparePinchToZoomViewModel,
             setArtworkComparePinchToZoomViewModel, nullptr)
    // Size in points at which the editing screen last laid out the picture.
    QM_FIELD(SizeF, galleryThumbnailDisplayImageSize, setGalleryThumbnailDisplayImageSize)
    QM_FIELD(std::optional<QString>, artworkFileName, setArtworkFileName)
    QM_FIELD(std::optional<QString>, galleryThumbnailFileName, setGalleryThumbnailFileName)

public:
    // A document with every tool at its defaults and no picture yet. Use `create` or
    // `fromJson` for real documents.
    explicit MainScreenViewModel(AppFolders folders, QObject* parent = nullptr);
    ~MainScreenViewModel() override;

    // A new document for a picture: the picture is copied into the documents folder as
    // JPEG under a fresh ".png" name, and default hands are fitted to it.
    static std::shared_ptr<MainScreenViewModel> create(const QImage& picture, const AppFolders& folders);

    // Reads a stored document; throws DecodeError with the path of the failing key.
    static std::shared_ptr<MainScreenViewModel> fromJson(const Json& object, const AppFolders& folders);
    Json toJson() const;

    const AppFolders& folders() const { return m_folders; }

    // The reference picture, read from its file each time; empty when it cannot be read.
    QImage image() const;
    std::optional<QString> imagePath() const;

    // The user's artwork: the one set in memory, else the one stored in its file (read once
    // and kept while the file stays the same).
    std::optional<QImage> artworkToCompareImage() const;
    bool hasArtwork() const { return artworkToCompareImage().has_value(); }
    void setArtworkToCompareImage(const std::optional<QImage>& artwork);

    Q_INVOKABLE void resetHands();
    Q_INVOKABLE void closeAllSettingsPanels();
    // Removes the artwork, thumbnail and reference picture files; fields stay as they are.
    void deleteFiles() const;

    // Writes the stored field `fieldKey` of the model stored under `modelKey` through its
    // setter, decoding `value` by the stored rules. False when there is no such field;
    // throws DecodeError for a value of the wrong form.
    bool setStoredValue(const std::string& modelKey, const std::string& fieldKey, const Json& value);

    // The processed pictures kept between requests; emptied when a setting that affects
    // them changes.
    std::optional<QImage> cachedImage(CacheKey key) const;
    void setCachedImage(CacheKey key, const QImage& picture);
    void removeCachedImage(CacheKey key);
    void clearCachedImages();

    // Arms the one-shot watch on the settings that change the processed pictures. When one
    // changes, a task queued on this document's thread rebuilds the hands if their number
    // no longer matches, empties the picture cache and arms the watch again.
    void watchEffectSettings();

    // The render pipeline's results (imaging/RenderPipeline), through the document's own
    // image processor.
    ImageProcessor& imageProcessingManager() { return *m_imageProcessingManager; }
    Q_INVOKABLE bool isAnyImageEffectEnabled() const;
    Q_INVOKABLE QImage processedImage();
    std::optional<QImage> processedArtworkImage();

    bool operator==(const MainScreenViewModel& other) const;
    std::size_t hash() const;

Q_SIGNALS:
    void cachedImagesChanged();
    // A setting that changes the processed pictures changed (after the cache was emptied).
    void effectSettingsChanged();

private:
    template <class Document, class F>
    static void forEachStoredModel(Document& document, F&& f);
    void applyEffectSettingsChange();
    void deleteArtworkFile();

    AppFolders m_folders;
    std::optional<QImage> m_artworkToCompareImage;
    // The stored artwork as last read, by its file's path, size and time; screens ask often.
    mutable std::mutex m_readArtworkMutex;
    mutable std::optional<std::pair<QString, std::optional<QImage>>> m_readArtwork;
    std::map<CacheKey, QImage> m_cachedImages;
    OneShotWatch m_effectWatch;
    std::unique_ptr<ImageProcessor> m_imageProcessingManager;
};

using DocumentPtr = std::shared_ptr<MainScreenViewModel>;

} // namespace quillmere
