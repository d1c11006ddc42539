#include "imaging/ReducedGrey.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace quillmere {

cv::Mat reducedGrey(const QImage& picture, int longSide, double* scale)
{
    if (scale)
        *scale = 1.0;
    if (picture.isNull() || longSide <= 0)
        return {};
    // Reduce the colour picture first: a phone photo has 12 million pixels and the grey is
    // wanted at a few hundred thousand, so converting after the reduction is the cheap order.
    QImage source = picture;
    const QImage::Format format = source.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_Grayscale8)
        source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool grey = source.format() == QImage::Format_Grayscale8;
    const cv::Mat wrapped(source.height(), source.width(), grey ? CV_8UC1 : CV_8UC4,
                          const_cast<uchar*>(source.constBits()), size_t(source.bytesPerLine()));
    const double factor = std::min(1.0, double(longSide) / std::max(source.width(), source.height()));
    cv::Mat reduced;
    if (factor < 1.0) {
        const cv::Size size(std::max(1, int(std::lround(source.width() * factor))),
                            std::max(1, int(std::lround(source.height() * factor))));
        cv::resize(wrapped, reduced, size, 0, 0, cv::INTER_AREA);
    } else {
        reduced = wrapped.clone();
    }
    cv::Mat result;
    if (grey)
        result = reduced;
    else
        cv::cvtColor(reduced, result, cv::COLOR_BGRA2GRAY);
    if (scale)
        *scale = double(result.cols) / source.width();
    return result;
}

} // namespace quillmere
