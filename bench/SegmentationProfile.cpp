// Where background removal's time goes, and what a smaller network input costs in mask
// quality. For each input size: the first run after setting up that size (the warm-up the
// application does in the background when a document opens), then one run per picture
// with its time split into preparing the input, the network and making the mask, and the
// intersection over union of its mask (threshold one half) with the full 1024-pixel one.
// The network's time per layer type is printed for the full size and the default size.
// Pictures are scaled to 1500 pixels on their long side, as a painter's reference is.
//
//   build/bench/quillmere_segmentation_profile [--threads=2] [--sizes=1024,768,...] [--masks=FOLDER] PICTURE...
//
// Without pictures it uses tests/data/portrait-astronaut.jpg and mirrored and cropped
// versions of it. --masks writes every mask to FOLDER for a look. Needs the model installed
// by scripts/setup.

#include "imaging/ForegroundSegmenter.h"

#include <QCoreApplication>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace quillmere;

namespace {

constexpr int longSide = 1500;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

struct Named
{
    std::string name;
    cv::Mat rgba;
};

cv::Mat scaledRgba(const cv::Mat& bgr)
{
    const double scale = double(longSide) / std::max(bgr.cols, bgr.rows);
    cv::Mat resized, rgba;
    cv::resize(bgr, resized, cv::Size(), scale, scale, scale > 1 ? cv::INTER_CUBIC : cv::INTER_AREA);
    cv::cvtColor(resized, rgba, resized.channels() == 1 ? cv::COLOR_GRAY2RGBA : cv::COLOR_BGR2RGBA);
    return rgba;
}

std::vector<Named> pictures(const std::vector<std::string>& paths)
{
    std::vector<Named> result;
    for (const std::string& path : paths) {
        const cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR);
        if (bgr.empty()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            continue;
        }
        result.push_back({path.substr(path.find_last_of('/') + 1), scaledRgba(bgr)});
        if (paths.size() == 1) {
            cv::Mat mirrored;
            cv::flip(bgr, mirrored, 1);
            result.push_back({"mirrored", scaledRgba(mirrored)});
            const cv::Rect tight(bgr.cols / 8, 0, bgr.cols * 3 / 4, bgr.rows * 3 / 4);
            result.push_back({"cropped", scaledRgba(bgr(tight).clone())});
        }
    }
    return result;
}

double intersectionOverUnion(const cv::Mat& a, const cv::Mat& b)
{
    const cv::Mat x = a >= 128, y = b >= 128;
    const double both = cv::countNonZero(x & y), either = cv::countNonZero(x | y);
    return either == 0 ? 1.0 : both / either;
}

void printLayers(ForegroundSegmenter& segmenter, int size)
{
    const auto profile = segmenter.lastProfile();
    double total = 0;
    for (const auto& [type, ms] : profile.layerTypesMs)
        total += ms;
    std::printf("  network at %d by layer type (sum %.0f ms):", size, total);
    for (const auto& [type, ms] : profile.layerTypesMs) {
        if (ms >= 0.01 * total)
            std::printf(" %s %.0f (%.0f%%)", type.c_str(), ms, 100 * ms / total);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int threads = 2;
    std::vector<int> sizes{1024, 896, 832, 768, 704, 640, 512};
    std::vector<std::string> paths;
    std::string maskFolder;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--masks=", 8) == 0) {
            maskFolder = argv[i] + 8;
        } else if (std::strncmp(argv[i], "--threads=", 10) == 0) {
            threads = std::atoi(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            sizes.clear();
            for (const char* p = argv[i] + 8; *p;) {
                sizes.push_back(std::atoi(p));
                while (*p && *p != ',')
                    ++p;
                if (*p == ',')
                    ++p;
            }
        } else {
            paths.emplace_back(argv[i]);
        }
    }
    if (paths.empty())
        paths.emplace_back(QUILLMERE_TEST_DATA "/portrait-astronaut.jpg");
    cv::setNumThreads(threads);
    const std::vector<Named> inputs = pictures(paths);
    if (inputs.empty())
        return 1;

    ForegroundSegmenter segmenter(ForegroundSegmenter::installedModelPath());
    cv::TickMeter clock;
    // Loading alone: reading the model at the first size; its warm-up is measured below.
    segmenter.setInputSize(sizes.front());
    double cpu = processCpuSeconds();
    clock.start();
    if (!segmenter.load()) {
        std::fprintf(stderr, "no model: run scripts/setup\n");
        return 1;
    }
    clock.stop();
    std::printf("%d threads; loading the model: %.0f ms (cpu %.0f ms)\n", threads, clock.getTimeMilli(),
                1e3 * (processCpuSeconds() - cpu));

    std::vector<cv::Mat> reference;
    for (int size : sizes) {
        segmenter.setInputSize(size);
        clock.reset();
        cpu = processCpuSeconds();
        clock.start();
        segmenter.preload();
        clock.stop();
        std::printf("input %4d: first run (warm-up) %6.0f ms (cpu %6.0f)\n", size, clock.getTimeMilli(),
                    1e3 * (processCpuSeconds() - cpu));
        double worstIoU = 1;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            clock.reset();
            cpu = processCpuSeconds();
            clock.start();
            const auto mask = segmenter.segment(inputs[i].rgba);
            clock.stop();
            if (!mask) {
                std::printf("  the network does not run at this input size\n");
                worstIoU = 0;
                break;
            }
            const auto profile = segmenter.lastProfile();
            if (reference.size() <= i)
                reference.push_back(*mask);
            const double iou = intersectionOverUnion(*mask, reference[i]);
            if (!maskFolder.empty())
                cv::imwrite(maskFolder + "/" + std::to_string(size) + "-" + inputs[i].name + ".png", *mask);
            worstIoU = std::min(worstIoU, iou);
            std::printf("  %-22s %6.0f ms (cpu %6.0f): prepare %4.0f, network %6.0f, mask %4.0f; IoU with 1024: %.4f\n",
                        inputs[i].name.c_str(), clock.getTimeMilli(), 1e3 * (processCpuSeconds() - cpu),
                        profile.prepareMs, profile.networkMs, profile.finishMs, iou);
        }
        std::printf("  worst IoU %.4f\n", worstIoU);
        if (size == ForegroundSegmenter::trainedSize || size == ForegroundSegmenter::defaultInputSize)
            printLayers(segmenter, size);
    }
    return 0;
}
