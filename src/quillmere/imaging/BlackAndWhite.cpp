#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"
#include "imaging/PixelRules.h"

namespace quillmere {

// The tonal black and white: each pixel becomes the grey of its luma. On premultiplied
// pixels the luma is premultiplied too, so the grey is stored as it is; opacity is kept.
MaybePicture ImageProcessor::blackAndWhite(const Picture& picture)
{
    return guarded(picture, [&]() -> MaybePicture {
        Picture result = newTexture(picture.size());
        cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* s = picture.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                for (int x = 0; x < picture.cols; ++x, s += 4, d += 4) {
                    const auto grey = uchar(lumaOf(s[0], s[1], s[2]));
                    d[0] = d[1] = d[2] = grey;
                    d[3] = s[3];
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
