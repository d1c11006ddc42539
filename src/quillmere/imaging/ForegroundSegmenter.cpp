#include "imaging/ForegroundSegmenter.h"

#include "models/DiagnosticLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <opencv2/imgproc.hpp>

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

bool ForegroundSegmenter::ensureLoaded()
{
    if (m_loadAttempted)
        return m_loaded;
    m_loadAttempted = true;
    if (!m_modelPath) {
        diagnosticLog(QStringLiteral("Background removal unavailable: the segmentation model %1 is not installed "
                                     "(scripts/setup installs it)")
                          .arg(QLatin1String(modelFileName)));
        return false;
    }
    try {
        m_net = cv::dnn::readNetFromONNX(m_modelPath->toStdString());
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
    const cv::Size inputSize(networkSize, networkSize);
    cv::Mat rgb;
    cv::cvtColor(picture, rgb, cv::COLOR_RGBA2RGB);
    // Shrinking by area keeps fine detail from aliasing; the network sees the whole picture
    // stretched to its square input, as it was trained.
    const bool shrinks = rgb.cols > networkSize || rgb.rows > networkSize;
    cv::resize(rgb, rgb, inputSize, 0, 0, shrinks ? cv::INTER_AREA : cv::INTER_LINEAR);
    const cv::Mat blob = cv::dnn::blobFromImage(rgb, inputScale, inputSize, cv::Scalar::all(inputMean), false, false);
    m_net.setInput(blob);
    const cv::Mat output = m_net.forward();
    ++m_runCount;
    if (output.total() != std::size_t(networkSize) * networkSize)
        throw cv::Exception(cv::Error::StsUnmatchedSizes, "unexpected network output size", __func__, __FILE__, __LINE__);
    // 1×1×H×W probabilities, stretched back to the picture with bilinear filtering so soft
    // edges stay soft.
    const cv::Mat probabilities(networkSize, networkSize, CV_32F, const_cast<uchar*>(output.ptr()));
    cv::Mat mask;
    probabilities.convertTo(mask, CV_8U, 255.0);
    cv::resize(mask, mask, picture.size(), 0, 0, cv::INTER_LINEAR);
    return mask;
}

MaybePicture ForegroundSegmenter::segment(const Picture& picture)
{
    if (picture.empty() || picture.type() != CV_8UC4)
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    if (!ensureLoaded())
        return std::nullopt;
    cv::Mat mask;
    try {
        mask = runNetwork(picture);
    } catch (const cv::Exception& error) {
        diagnosticLog(QStringLiteral("Background removal failed: %1").arg(QString::fromStdString(error.msg).simplified()));
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        diagnosticLog(QStringLiteral("Background removal failed: out of memory"));
        return std::nullopt;
    }
    return mask;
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
