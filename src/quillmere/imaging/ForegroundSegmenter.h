#pragma once

#include "imaging/ImageFilterService.h"

#include <QString>
#include <opencv2/dnn.hpp>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillmere {

// Finds the foreground subjects of a picture with a segmentation network (ISNet, installed
// by the setup as data beside the program) run through OpenCV's DNN module. The network is
// loaded on first use (or `preload`) and may be released when unused, to be loaded again on
// the next use; a missing or unreadable model logs one line and from then on every picture
// simply has no mask. Nothing is ever downloaded here.
class ForegroundSegmenter
{
public:
    static constexpr const char* modelFileName = "isnet-medium-fp32.onnx";
    // The size the network was trained at, and the square input it is run at unless told
    // otherwise. Smaller inputs run in about (size / 1024)² of the time. At 768 a
    // 1500-pixel picture takes about 2 s on two cores instead of 3.5, and the masks of our
    // test portraits keep an intersection over union of at least 0.98 with the full-size
    // ones (bench/SegmentationProfile.cpp). On busy scenes the two sizes differ more, each
    // right in places: 768 keeps a hand-held camera the full size drops, and lets some
    // haze from a cluttered shelf in.
    static constexpr int trainedSize = 1024;
    static constexpr int defaultInputSize = 768;

    // A segmenter on the model at `modelPath`; nothing means no model.
    explicit ForegroundSegmenter(std::optional<QString> modelPath);

    // The process's segmenter on the installed model.
    static ForegroundSegmenter& shared();
    // The installed model: beside the program (../share/quillmere/models), in the data
    // folders (~/.local/share, /usr/local/share, /usr/share), or nothing when not installed.
    static std::optional<QString> installedModelPath();

    // The soft mask of `picture` (CV_8UC4 premultiplied RGBA): one channel of its size,
    // 255 = subject, 0 = background, in between at soft edges such as hair. Nothing when
    // there is no model or the network fails.
    MaybePicture segment(const Picture& picture);

    // Whether a mask shows any subject at all: some pixel at least half sure of one.
    static bool hasSubject(const Picture& mask);

    // Loads the network and runs it once on a blank picture, so that the first picture the
    // painter asks for pays only its own run: OpenCV sets each layer up on its first run.
    // Blocks; meant for a background thread when a document opens. Whether a network is
    // ready. Never runs the network twice for warming.
    bool preload();
    // Only reads the network (for profiling the two apart).
    bool load();
    // Whether the network is read and warmed, or being read or run right now: then there is
    // nothing to prepare. Never waits for a run (it is asked from the interface thread).
    bool isReadyOrBusy() const;

    // Lets the network go (a few hundred megabytes) when it has not been used, nor loaded,
    // for `idle` or longer; the next use reads it again. Whether it was let go. Never waits
    // for a run: a network in use is not idle.
    bool releaseIfIdle(std::chrono::milliseconds idle);

    // The square network input, a multiple of 64 from 128 to 1024.
    int inputSize() const;
    void setInputSize(int size);

    // How many times the network has run for a picture; lets tests and benchmarks see cache
    // hits (the warm-up run does not count).
    int runCount() const;

    // Where the last run's time went, for profiling: milliseconds of preparing the input,
    // of the network and of making the mask, and of the network per layer type.
    struct Profile
    {
        double prepareMs = 0, networkMs = 0, finishMs = 0;
        std::vector<std::pair<std::string, double>> layerTypesMs;
    };
    Profile lastProfile() const;

private:
    bool ensureLoaded();
    cv::Mat runNetwork(const Picture& picture);
    void recordLayerProfile();

    mutable std::mutex m_mutex;
    std::optional<QString> m_modelPath;
    bool m_loadAttempted = false;
    bool m_loaded = false;
    cv::dnn::Net m_net;
    int m_runCount = 0;
    int m_inputSize = defaultInputSize;
    int m_loadedSize = 0;
    bool m_warmed = false;
    Profile m_profile;
    std::chrono::steady_clock::time_point m_lastUse{};
};

} // namespace quillmere
