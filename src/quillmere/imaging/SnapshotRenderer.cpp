#include "imaging/SnapshotRenderer.h"

#include "imaging/RenderPipeline.h"
#include "models/MainScreenViewModel.h"
#include "models/PictureFiles.h"

namespace quillmere {

SnapshotRenderer::SnapshotRenderer(AppFolders folders)
    : m_folders(std::move(folders))
{
    m_processor.setMaskFolder(MaskCache::folderIn(m_folders));
}

const QImage& SnapshotRenderer::uprightPicture(const QString& path)
{
    // Stored pictures are never rewritten under the same name, so the name is the key.
    if (path != m_picturePath) {
        // Kept in the pipeline's working form, so each render shares it instead of making a
        // converted full-size copy first.
        m_picture = ImageProcessor::normalizedOrientation(PictureFiles::read(path))
                        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        m_picturePath = path;
        m_memo.forget();
    }
    return m_picture;
}

QImage SnapshotRenderer::render(const Json& settings)
{
    std::shared_ptr<MainScreenViewModel> copy;
    try {
        copy = MainScreenViewModel::fromJson(settings, m_folders);
    } catch (const DecodeError&) {
        return {};
    }
    const auto path = copy->imagePath();
    if (!path)
        return {};
    return RenderPipeline(*copy, m_processor, &m_memo).render(uprightPicture(*path));
}

bool SnapshotRenderer::removesBackground(const Json& settings)
{
    const auto model = settings.find("backgroundRemovalModel");
    if (model == settings.end() || !model->is_object())
        return false;
    const auto flag = model->find("isRemoveBackgroundEnabled");
    return flag != model->end() && flag->is_boolean() && flag->get<bool>();
}

} // namespace quillmere
