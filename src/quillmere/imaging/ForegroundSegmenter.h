#pragma once

#include "imaging/ImageFilterService.h"

#include <QString>
#include <opencv2/dnn.hpp>

#include <mutex>
#include <optional>

namespace quillmere {

// Finds the foreground subjects of a picture with a segmentation network (ISNet, installed
// by the setup as data beside the program) run through OpenCV's DNN module. The network is
// loaded on first use, once; a missing or unreadable model logs one line and from then on
// every picture simply has no mask. Nothing is ever downloaded here.
class ForegroundSegmenter
{
public:
    static constexpr const char* modelFileName = "isnet-medium-fp32.onnx";
    static constexpr int networkSize = 1024;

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

    // How many times the network has run; lets tests and benchmarks see cache hits.
    int runCount() const;

private:
    bool ensureLoaded();
    cv::Mat runNetwork(const Picture& picture);

    mutable std::mutex m_mutex;
    std::optional<QString> m_modelPath;
    bool m_loadAttempted = false;
    bool m_loaded = false;
    cv::dnn::Net m_net;
    int m_runCount = 0;
};

} // namespace quillmere
