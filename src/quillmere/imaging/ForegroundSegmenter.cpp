#include "imaging/ForegroundSegmenter.h"

#include "models/DiagnosticLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace quillmere {

namespace {

// The network's input: RGB scaled to 0…1, minus 0.5 (its training normalisation).
constexpr double inputScale = 1.0 / 255.0;
constexpr double inputMean = 0.5 * 255.0;
// A mask with no pixel at least this sure of a subject shows none.
constexpr uchar subjectThreshold = 128;

QString relativeModelPath()
{
    return QStringLiteral("quillmere/models/") + QLatin1String(ForegroundSegmenter::modelFileName);
}

} // namespace

ForegroundSegmenter::ForegroundSegmenter(std::optional<QString> modelPath) : m_modelPath(std::move(modelPath))
{
}

ForegroundSegmenter& ForegroundSegmenter::shared()
{
    static ForegroundSegmenter segmenter(installedModelPath());
    return segmenter;
}

std::optional<QString> ForegroundSegmenter::installedModelPath()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + relativeModelPath());
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        candidates << QDir(folder).filePath(relativeModelPath());
    // The setup's place, also when the data folders are redirected (as in tests).
    candidates << QStringLiteral("/usr/local/share/") + relativeModelPath()
               << QStringLiteral("/usr/share/") + relativeModelPath();
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return std::nullopt;
}

namespace {

// The model file fixes the network's size twice: in its declared input (1 × 3 × 1024 ×
// 1024) and in the output size of every upsampling step, each stored as a constant pair of
// 64-bit integers (32 × 32 up to 1024 × 1024; the only two-element integer tensors in the
// model). OpenCV reads both as they stand. To run the network at another size both are
// rewritten in the file's bytes before OpenCV reads them; the records keep their lengths,
// since the new sizes take as many bytes as the old. `size` is a multiple of 64, so every
// level of the network halves evenly. Whether the model had the expected records; nothing
// is changed when it had not.
bool declareInputSize(std::vector<char>& model, int size)
{
    if (size < 128 || size > 1024 || size % 64 != 0)
        return false;
    auto* const begin = reinterpret_cast<unsigned char*>(model.data());
    auto* const end = begin + model.size();
    static constexpr unsigned char name[] = {0x0a, 0x05, 'i', 'n', 'p', 'u', 't'};
    static constexpr unsigned char shape[] = {0x0a, 0x02, 0x08, 0x01, 0x0a, 0x02, 0x08, 0x03, 0x0a,
                                              0x03, 0x08, 0x80, 0x08, 0x0a, 0x03, 0x08, 0x80, 0x08};
    unsigned char* input = std::search(begin, end, std::begin(shape), std::end(shape));
    if (input == end || std::search(input + 1, end, std::begin(shape), std::end(shape)) != end)
        return false;
    const unsigned char* before = input - std::min<std::ptrdiff_t>(input - begin, 16);
    if (std::search(before, static_cast<const unsigned char*>(input), std::begin(name), std::end(name)) == input)
        return false;
    // An upsampling size: dims = [2], data type 7 (int64), 16 raw bytes.
    static constexpr unsigned char pair[] = {0x08, 0x02, 0x10, 0x07, 0x4a, 0x10};
    std::vector<unsigned char*> sizes;
    for (unsigned char* at = begin; (at = std::search(at, end, std::begin(pair), std::end(pair))) != end; ++at) {
        if (end - at < std::ptrdiff_t(sizeof pair + 16))
            return false;
        std::int64_t values[2];
        std::memcpy(values, at + sizeof pair, sizeof values);
        if (values[0] != values[1] || values[0] < 16 || values[0] > 1024 || values[0] * size % 1024 != 0)
            return false;
        sizes.push_back(at + sizeof pair);
    }
    if (sizes.empty())
        return false;
    for (unsigned char* at : sizes) {
        std::int64_t values[2];
        std::memcpy(values, at, sizeof values);
        values[0] = values[1] = values[0] * size / 1024;
        std::memcpy(at, values, sizeof values);
    }
    for (unsigned char* at : {input + 11, input + 16}) {
        at[0] = static_cast<unsigned char>(0x80 | (size & 0x7f));
        at[1] = static_cast<unsigned char>(size >> 7);
    }
    return true;
}

} // namespace

bool ForegroundSegmenter::ensureLoaded()
{
    if (m_loaded && m_loadedSize == m_inputSize)
        return true;
    if (m_loadAttempted && !m_loaded && m_loadedSize == m_inputSize)
        return false;
    m_loadAttempted = true;
    m_loadedSize = m_inputSize;
    m_loaded = false;
    m_warmed = false;
    if (!m_modelPath) {
        diagnosticLog(QStringLiteral("Background removal unavailable: the segmentation model %1 is not installed "
                                     "(scripts/setup installs it)")
                          .arg(QLatin1String(modelFileName)));
        return false;
    }
    try {
        if (m_inputSize == trainedSize) {
            m_net = cv::dnn::readNetFromONNX(m_modelPath->toStdString());
        } else {
            // Another size: the file's bytes are read and rewritten first (a second copy of
            // the model in memory while it is read).
            QFile file(*m_modelPath);
            std::vector<char> model;
            if (file.open(QIODevice::ReadOnly)) {
                model.resize(std::size_t(file.size()));
                if (file.read(model.data(), qint64(model.size())) != qint64(model.size()))
                    model.clear();
            }
            if (model.empty()) {
                diagnosticLog(QStringLiteral("Background removal unavailable: cannot read %1").arg(*m_modelPath));
                return false;
            }
            if (declareInputSize(model, m_inputSize)) {
                m_net = cv::dnn::readNetFromONNX(model.data(), model.size());
            } else { // another model file: run it as it comes
                m_inputSize = m_loadedSize = trainedSize;
                m_net = cv::dnn::readNetFromONNX(m_modelPath->toStdString());
            }
        }
        m_loaded = !m_net.empty();
    } catch (const cv::Exception& error) {
        diagnosticLog(QStringLiteral("Background removal unavailable: cannot load %1: %2")
                          .arg(*m_modelPath, QString::fromStdString(error.msg).simplified()));
        return false;
    }
    if (!m_loaded)
        diagnosticLog(QStringLiteral("Background removal unavailable: cannot load %1").arg(*m_modelPath));
    return m_loaded;
}

cv::Mat ForegroundSegmenter::runNetwork(const Picture& picture)
{
    cv::TickMeter clock;
    clock.start();
    const int size = m_inputSize;
    const cv::Size inputSize(size, size);
    // Shrinking by area keeps fine detail from aliasing; the network sees the whole picture
    // stretched to its square input, as it was trained. Shrinking the four-channel picture
    // first leaves only a small one to convert.
    const bool shrinks = picture.cols > size || picture.rows > size;
    cv::Mat small;
    cv::resize(picture, small, inputSize, 0, 0, shrinks ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat rgb;
    cv::cvtColor(small, rgb, cv::COLOR_RGBA2RGB);
    const cv::Mat blob = cv::dnn::blobFromImage(rgb, inputScale, inputSize, cv::Scalar::all(inputMean), false, false);
    clock.stop();
    m_profile.prepareMs = clock.getTimeMilli();
    clock.reset();
    clock.start();
    m_net.setInput(blob);
    const cv::Mat output = m_net.forward();
    clock.stop();
    m_profile.networkMs = clock.getTimeMilli();
    clock.reset();
    clock.start();
    if (output.total() != std::size_t(size) * size)
        throw cv::Exception(cv::Error::StsUnmatchedSizes, "unexpected network output size", __func__, __FILE__, __LINE__);
    // 1×1×H×W probabilities, stretched back to the picture with bilinear filtering so soft
    // edges stay soft.
    const cv::Mat probabilities(size, size, CV_32F, const_cast<uchar*>(output.ptr()));
    cv::Mat mask;
    probabilities.convertTo(mask, CV_8U, 255.0);
    cv::resize(mask, mask, picture.size(), 0, 0, cv::INTER_LINEAR);
    clock.stop();
    m_profile.finishMs = clock.getTimeMilli();
    return mask;
}

void ForegroundSegmenter::recordLayerProfile()
{
    std::vector<double> ticks;
    m_net.getPerfProfile(ticks);
    const std::vector<cv::String> names = m_net.getLayerNames();
    std::map<std::string, double> byType;
    for (std::size_t i = 0; i < ticks.size() && i < names.size(); ++i) {
        const auto layer = m_net.getLayer(names[i]);
        byType[layer ? layer->type : std::string("?")] += ticks[i] * 1000.0 / cv::getTickFrequency();
    }
    m_profile.layerTypesMs.assign(byType.begin(), byType.end());
    std::sort(m_profile.layerTypesMs.begin(), m_profile.layerTypesMs.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
}

MaybePicture ForegroundSegmenter::segment(const Picture& picture)
{
    if (picture.empty() || picture.type() != CV_8UC4)
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    m_lastUse = std::chrono::steady_clock::now();
    if (!ensureLoaded())
        return std::nullopt;
    cv::Mat mask;
    try {
        mask = runNetwork(picture);
        ++m_runCount;
    } catch (const cv::Exception& error) {
        diagnosticLog(QStringLiteral("Background removal failed: %1").arg(QString::fromStdString(error.msg).simplified()));
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        diagnosticLog(QStringLiteral("Background removal failed: out of memory"));
        return std::nullopt;
    }
    return mask;
}

bool ForegroundSegmenter::preload()
{
    const std::lock_guard lock(m_mutex);
    m_lastUse = std::chrono::steady_clock::now();
    if (!ensureLoaded())
        return false;
    if (m_warmed)
        return true;
    m_warmed = true;
    try {
        runNetwork(Picture(m_inputSize, m_inputSize, CV_8UC4, cv::Scalar::all(128)));
    } catch (const cv::Exception& error) {
        diagnosticLog(QStringLiteral("Background removal: warming the network failed: %1")
                          .arg(QString::fromStdString(error.msg).simplified()));
    } catch (const std::bad_alloc&) {
        diagnosticLog(QStringLiteral("Background removal: warming the network failed: out of memory"));
    }
    return true;
}

bool ForegroundSegmenter::load()
{
    const std::lock_guard lock(m_mutex);
    m_lastUse = std::chrono::steady_clock::now();
    return ensureLoaded();
}

bool ForegroundSegmenter::isReadyOrBusy() const
{
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    return !lock.owns_lock() || (m_loaded && m_warmed && m_loadedSize == m_inputSize);
}

bool ForegroundSegmenter::releaseIfIdle(std::chrono::milliseconds idle)
{
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock() || !m_loaded || std::chrono::steady_clock::now() - m_lastUse < idle)
        return false;
    m_net = cv::dnn::Net();
    m_loaded = false;
    m_warmed = false;
    m_loadAttempted = false;
    m_loadedSize = 0;
    return true;
}

int ForegroundSegmenter::inputSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_inputSize;
}

void ForegroundSegmenter::setInputSize(int size)
{
    const std::lock_guard lock(m_mutex);
    // The network is read anew for another size on its next use.
    m_inputSize = std::clamp((size + 32) / 64 * 64, 128, trainedSize);
}

ForegroundSegmenter::Profile ForegroundSegmenter::lastProfile() const
{
    const std::lock_guard lock(m_mutex);
    Profile profile = m_profile;
    if (m_loaded) {
        auto* self = const_cast<ForegroundSegmenter*>(this);
        self->recordLayerProfile();
        profile.layerTypesMs = self->m_profile.layerTypesMs;
    }
    return profile;
}

bool ForegroundSegmenter::hasSubject(const Picture& mask)
{
    if (mask.empty() || mask.type() != CV_8UC1)
        return false;
    double highest = 0;
    cv::minMaxLoc(mask, nullptr, &highest);
    return highest >= subjectThreshold;
}

int ForegroundSegmenter::runCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_runCount;
}

} // namespace quillmere
