#include "imaging/FilterGuard.h"
#include "imaging/ImageProcessor.h"

#include <cstring>

namespace quillmere {

// Lays `input` over `background`: result = input + background × (1 − input's alpha), on
// premultiplied pixels. Pictures of different sizes give nothing.
MaybePicture ImageProcessor::sourceOver(const Picture& input, const Picture& background)
{
    if (!isWorkingPicture(background) || background.size() != input.size())
        return std::nullopt;
    return guarded(input, [&]() -> MaybePicture {
        Picture result = newTexture(input.size());
        cv::parallel_for_(cv::Range(0, input.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* top = input.ptr<uchar>(y);
                const uchar* bottom = background.ptr<uchar>(y);
                uchar* d = result.ptr<uchar>(y);
                for (int i = 0; i < 4 * input.cols; i += 4) {
                    // Most pixels are fully covered or not covered at all.
                    if (top[i + 3] == 255 || top[i + 3] == 0) {
                        std::memcpy(d + i, top[i + 3] ? top + i : bottom + i, 4);
                        continue;
                    }
                    const int uncovered = 255 - top[i + 3];
                    for (int c = 0; c < 4; ++c)
                        d[i + c] = uchar(std::min(255, top[i + c] + (bottom[i + c] * uncovered + 127) / 255));
                }
            }
        });
        return result;
    });
}

} // namespace quillmere
