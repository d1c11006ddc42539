#pragma once

// Photo-like test pictures for the imaging benchmarks: smooth colour areas with soft and
// hard edges and a little grain, CV_8UC4 premultiplied RGBA, opaque.

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace quillmere::bench {

inline cv::Mat photoLikePicture(cv::Size size)
{
    cv::Mat small(std::max(size.height / 64, 2), std::max(size.width / 64, 2), CV_8UC3);
    cv::RNG rng(7);
    rng.fill(small, cv::RNG::UNIFORM, 0, 256);
    cv::Mat rgb;
    cv::resize(small, rgb, size, 0, 0, cv::INTER_CUBIC);
    for (int i = 0; i < 40; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = rng.uniform(size.width / 40 + 1, size.width / 6 + 2);
        cv::circle(rgb, centre, radius, cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256)),
                   cv::FILLED, cv::LINE_AA);
    }
    cv::Mat grain(size, CV_8UC3);
    rng.fill(grain, cv::RNG::NORMAL, 0, 6);
    cv::add(rgb, grain, rgb);
    cv::Mat rgba;
    cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
    return rgba;
}

// The two sizes measured: about 1 MP and 12 MP, in the proportions of a phone photo.
inline cv::Size benchSize(int megapixels)
{
    return megapixels >= 12 ? cv::Size(4032, 3024) : cv::Size(1152, 864);
}

} // namespace quillmere::bench
