// A picture file imported as a new document, then rendered and exported the way the CLI
// does. The first two bytes choose the settings (effects, flips, crop, grid); the rest is
// the file. Anything read must render without crashing; anything refused reads as null.
#include "FuzzSupport.h"

#include "imaging/FlattenedExport.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"

#include <QImageReader>

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Environment& environment = fuzz::environment();
    if (size < 2)
        return 0;
    const std::uint8_t flags = data[0];
    const std::uint8_t numbers = data[1];
    const QString path = environment.scratchFile(QStringLiteral("input"));
    fuzz::writeFile(path, data + 2, size - 2);

    // Large pictures are legitimate but only slow the search down; the pixel limit
    // itself has its own tests.
    const QSize declared = QImageReader(path).size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > 1'000'000)
        return 0;
    const QImage picture = PictureFiles::read(path);
    if (picture.isNull())
        return 0;
    if (qint64(picture.width()) * picture.height() > 4'000'000)
        return 0;

    const DocumentPtr document = MainScreenViewModel::create(picture, environment.folders);
    document->valuesModel()->setIsValueVisualisationEnabled(flags & 1);
    document->valuesModel()->setNumberOfValues(2 + numbers % 11);
    document->resetHands();
    document->blurModel()->setIsBlurEnabled(flags & 2);
    document->blurModel()->setBlurRadius(numbers % 7);
    document->outlineModel()->setIsOutlineEnabled(flags & 4);
    document->shapeSimplificationModel()->setIsShapeSimplificationEnabled(flags & 8);
    document->shapeSimplificationModel()->setShapeSimplificationRadius(1 + numbers % 40);
    document->adjustModel()->setIsBlackAndWhite(flags & 16);
    document->adjustModel()->setIsFlippedHorizontally(flags & 32);
    document->adjustModel()->setIsCropEnabled(flags & 64);
    document->gridModel()->setIsEnabled(flags & 128);
    document->gridModel()->setVerticalLinesCount(numbers % 11);

    const QImage processed = document->processedImage();
    if (!processed.isNull()) {
        const QImage base = exportBasePicture(*document);
        renderFlattened(*document, base, QSizeF(base.size()), QSizeF(390, 520));
    }
    document->deleteFiles();
    return 0;
}
