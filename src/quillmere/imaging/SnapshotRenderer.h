#pragma once

#include "imaging/ImageProcessor.h"
#include "imaging/StageMemo.h"
#include "models/AppFolders.h"
#include "models/ValueCodecs.h"

#include <QImage>
#include <QString>

namespace quillmere {

// Makes a document's processed picture from a copy of its stored settings, so the work can
// run on a worker thread while the screens keep the live document. One renderer serves one
// thread at a time; it keeps the decoded stored picture and its processor's buffers
// between renders, and the results of the last render's steps, so following a slider
// re-runs only the steps after the setting it changes.
class SnapshotRenderer
{
public:
    explicit SnapshotRenderer(AppFolders folders);

    // The processed picture for `settings` (the document's stored form): the upright stored
    // picture when no effect is on; empty when the picture cannot be read or the settings
    // cannot be decoded.
    QImage render(const Json& settings);

    // Whether rendering `settings` will run background removal without a kept mask.
    static bool removesBackground(const Json& settings);

    // Lets the kept step results go, so the next render runs every step.
    void forgetSteps() { m_memo.forget(); }

private:
    const QImage& uprightPicture(const QString& path);

    AppFolders m_folders;
    ImageProcessor m_processor;
    QString m_picturePath;
    QImage m_picture;
    StageMemo m_memo;
};

} // namespace quillmere
