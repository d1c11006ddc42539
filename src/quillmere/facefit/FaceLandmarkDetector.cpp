/*
 * Finds the faces in a picture in two stages. A grey copy is resized for the box detector, whose
 * boxes are scaled back to the picture's pixels; the landmark predictor then runs inside each box
 * on the full-size grey. The predictor needs the model file, which is read on demand and kept,
 * while the box search alone does without it. One mutex covers loading and another the detector.
 * The predictor is used without a lock, because nothing writes to it once loading has succeeded.
 */
#include "facefit/FaceLandmarkDetector.h"

// The only file that sees dlib: its headers are heavy to compile.
#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv/cv_image.h>
#include <dlib/serialize.h>

#include <opencv2/imgproc.hpp>

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quillmere::facefit {

double DetectedFace::width() const
{
    // The straight distance between the two points, so a tilted head keeps its width: a span of
    // (30, 40) gives 50.
    const QPointF span = landmarks[16] - landmarks[0];
    return std::hypot(span.x(), span.y());
}

struct FaceLandmarkDetector::Private
{
    QString path;
    mutable std::mutex loadMutex;
    std::mutex detectMutex; // the detector keeps scratch space: one detection at a time
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    dlib::shape_predictor predictor;
    bool loaded = false;
    double loadSeconds = 0;
};

QString FaceLandmarkDetector::modelPath()
{
    const QString configured = qEnvironmentVariable("QUILLMERE_FACE_LANDMARKS_MODEL");
    return configured.isEmpty() ? QStringLiteral("/usr/share/dlib/shape_predictor_68_face_landmarks.dat") : configured;
}

FaceLandmarkDetector& FaceLandmarkDetector::shared()
{
    // Built on the first call, so the environment variable is read then and a later change to it
    // has no effect here.
    static FaceLandmarkDetector detector;
    return detector;
}

FaceLandmarkDetector::FaceLandmarkDetector(QString modelPath)
    : d(std::make_unique<Private>())
{
    d->path = std::move(modelPath);
}

// Defined here, where Private is complete, because the unique_ptr must be able to delete it.
FaceLandmarkDetector::~FaceLandmarkDetector() = default;

bool FaceLandmarkDetector::ensureLoaded(QString* error)
{
    // Held for the whole read: a second caller waits, then finds the model loaded. A failure
    // leaves `loaded` false, so the next call tries again.
    std::lock_guard lock(d->loadMutex);
    if (d->loaded)
        return true;
    if (!QFileInfo(d->path).isFile()) {
        if (error)
            *error = QStringLiteral("the face landmark model is missing: %1 (install libdlib-data)").arg(d->path);
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        dlib::deserialize(d->path.toStdString()) >> d->predictor;
    } catch (const std::exception&) {
        if (error)
            *error = QStringLiteral("the face landmark model cannot be read: %1").arg(d->path);
        // A read that threw may have filled part of the predictor, so an empty one replaces it.
        d->predictor = dlib::shape_predictor();
        return false;
    }
    // The landmark arrays have a fixed size and are indexed by number, so a model with another
    // count is refused.
    if (d->predictor.num_parts() != DetectedFace::landmarkCount) {
        if (error)
            *error = QStringLiteral("the face landmark model has %1 points, not 68: %2").arg(d->predictor.num_parts()).arg(d->path);
        d->predictor = dlib::shape_predictor();
        return false;
    }
    d->loadSeconds = clock.nsecsElapsed() / 1e9;
    d->loaded = true;
    return true;
}

bool FaceLandmarkDetector::isLoaded() const
{
    std::lock_guard lock(d->loadMutex);
    return d->loaded;
}

double FaceLandmarkDetector::loadSeconds() const
{
    std::lock_guard lock(d->loadMutex);
    return d->loadSeconds;
}

namespace {

// The picture as 8-bit grey, the detector's and the predictor's input.
QImage greyOf(const QImage& picture)
{
    return picture.format() == QImage::Format_Grayscale8 ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
}

cv::Mat wrap(const QImage& grey)
{
    // The Mat borrows the image's pixels, so the QImage must outlive it. QImage pads its rows to 4
    // bytes (801 pixels take 804), hence the explicit stride.
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()), size_t(grey.bytesPerLine()));
}

struct Found
{
    QRectF box;
    double confidence;
};

// The detector's boxes in the picture's pixels, largest first: the largest face, and the
// others the detector is sure enough of.
std::vector<Found> findBoxes(dlib::frontal_face_detector& detector, const cv::Mat& grey, int detectionSide, double threshold)
{
    const int longer = std::max(grey.cols, grey.rows);
    if (longer <= 0)
        return {};
    const double scale = detectionSide > 0 ? double(detectionSide) / longer : 1.0;
    cv::Mat scaled = grey;
    if (std::abs(scale - 1) > 1e-3) {
        // At least 1 pixel each way: a 4000 × 2 strip reduced to 800 would otherwise round to a
        // height of 0.
        const cv::Size size(std::max(1, int(std::lround(grey.cols * scale))), std::max(1, int(std::lround(grey.rows * scale))));
        cv::resize(grey, scaled, size, 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    }
    const dlib::cv_image<unsigned char> image(scaled);
    std::vector<dlib::rect_detection> found;
    detector(image, found, threshold);
    std::vector<Found> boxes;
    // Taken from the rounded size, one factor per axis: 1001 × 333 reduced to 800 × 266 gives
    // 1.2513 across and 1.2519 down.
    const double sx = double(grey.cols) / scaled.cols, sy = double(grey.rows) / scaled.rows;
    for (const dlib::rect_detection& detection : found) {
        const dlib::rectangle& r = detection.rect;
        boxes.push_back({QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy), detection.detection_confidence});
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const Found& a, const Found& b) {
        return a.box.width() * a.box.height() > b.box.width() * b.box.height();
    });
    // The first box stays whatever its score. The check for an empty list keeps `begin() + 1`
    // valid.
    if (!boxes.empty())
        boxes.erase(std::remove_if(boxes.begin() + 1, boxes.end(),
                                   [](const Found& f) { return f.confidence < FaceLandmarkDetector::secondaryFaceConfidence; }),
                    boxes.end());
    return boxes;
}

} // namespace

std::vector<QRectF> FaceLandmarkDetector::detectBoxes(const QImage& picture, int detectionSide, double threshold)
{
    if (picture.isNull())
        return {};
    const QImage grey = greyOf(picture);
    std::lock_guard lock(d->detectMutex);
    std::vector<QRectF> boxes;
    for (const Found& found : findBoxes(d->detector, wrap(grey), detectionSide, threshold))
        boxes.push_back(found.box);
    return boxes;
}

std::vector<DetectedFace> FaceLandmarkDetector::detect(const QImage& picture, int detectionSide, double threshold)
{
    // The reason for a failed load is dropped here, so the result looks the same as a picture
    // without faces; `ensureLoaded` gives the reason.
    if (picture.isNull() || !ensureLoaded())
        return {};
    const QImage grey = greyOf(picture);
    const cv::Mat full = wrap(grey);
    std::vector<Found> boxes;
    {
        std::lock_guard lock(d->detectMutex);
        boxes = findBoxes(d->detector, full, detectionSide, threshold);
        // Nothing at the reduced size: a small face (a group, a figure in a room) may be found
        // larger, once more; that costs time only when the picture seems to have no face.
        const int longer = std::max(full.cols, full.rows);
        // With a side of 800, pictures up to 1000 pixels are not searched again, as little would
        // be gained; one of 1200 is searched at 1200, one of 4000 at 1600.
        if (boxes.empty() && detectionSide > 0 && longer > detectionSide * 5 / 4)
            boxes = findBoxes(d->detector, full, std::min(longer, 2 * detectionSide), threshold);
    }
    // The predictor only reads its model: it may run on several threads at once.
    const dlib::cv_image<unsigned char> image(full);
    std::vector<DetectedFace> faces;
    for (const Found& found : boxes) {
        const QRectF& box = found.box;
        // dlib's right and bottom edges belong to the rectangle, QRectF's lie just past it: left
        // 100 and width 50 end at 150 in Qt, at 149 in dlib.
        const dlib::rectangle rect(long(std::lround(box.left())), long(std::lround(box.top())),
                                   long(std::lround(box.right())) - 1, long(std::lround(box.bottom())) - 1);
        const dlib::full_object_detection shape = d->predictor(image, rect);
        DetectedFace face;
        face.box = box;
        face.confidence = found.confidence;
        for (int i = 0; i < DetectedFace::landmarkCount; ++i)
            face.landmarks[i] = QPointF(shape.part(i).x(), shape.part(i).y());
        faces.push_back(face);
    }
    return faces;
}

} // namespace quillmere::facefit
