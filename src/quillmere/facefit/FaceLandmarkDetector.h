#pragma once

// Faces in a picture and the 68 landmarks of each: dlib's HOG face detector and its
// 68-point shape predictor (the model file Debian's libdlib-data installs). The predictor's
// model is large (about 100 MB, a second or so to read): it is read on first use and kept
// for the life of the program. dlib itself stays inside the .cpp.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace quillmere::facefit {

// One face: the detector's box and the landmarks in the layout of the iBUG 300-W annotation
// (0–16 jaw, 17–26 brows, 27–35 nose, 36–47 eyes, 48–67 mouth; "right" is the sitter's
// right, on the picture's left), all in the picture's pixels.
struct DetectedFace
{
    static constexpr int landmarkCount = 68;
    QRectF box;
    double confidence = 0; // the detector's score: above 0, the higher the surer
    std::array<QPointF, landmarkCount> landmarks;

    // The face's width: from the jaw's first point to its last.
    double width() const;
};

class FaceLandmarkDetector
{
public:
    // Detection runs on the picture reduced (or enlarged) so its longer side is this long:
    // a portrait's face is then far above the detector's smallest face (80 pixels), and the
    // detector's time no longer grows with the photo's size. Landmarks are found on the
    // picture at full size. When nothing is found so, a larger picture is searched once more
    // at up to twice that size, for smaller faces.
    static constexpr int defaultDetectionSide = 800;
    // The largest face is always taken; another only when the detector is at least this
    // sure of it. A name tag or a pattern sometimes scores just above 0 (0.16 for the badge
    // of the astronaut's portrait), while faces facing the camera score 1 or more.
    static constexpr double secondaryFaceConfidence = 0.4;

    // Where the landmark model is read from: $QUILLMERE_FACE_LANDMARKS_MODEL when set, else
    // the file libdlib-data installs.
    static QString modelPath();

    // The one detector of the program, its model read on first use.
    static FaceLandmarkDetector& shared();

    explicit FaceLandmarkDetector(QString modelPath = FaceLandmarkDetector::modelPath());
    ~FaceLandmarkDetector();

    // Reads the landmark model unless it was read already; false, with one line in `error`,
    // when it cannot be read. Safe to call from any thread.
    bool ensureLoaded(QString* error = nullptr);
    bool isLoaded() const;
    // How long reading the model took (0 until it was read).
    double loadSeconds() const;

    // Every face found, largest first (see `secondaryFaceConfidence`), each with its landmarks. Loads the model when needed;
    // nothing when it cannot be loaded. Safe to call from any thread (one detection at a time).
    // `threshold` is added to the detector's own: the program keeps 0, as a lower one soon
    // finds faces where there are none (at −1.0, in most of scikit-image's sample pictures:
    // bricks, grass, text); only tests of drawn, non-photographic faces lower it.
    std::vector<DetectedFace> detect(const QImage& picture, int detectionSide = defaultDetectionSide,
                                     double threshold = 0);
    // The detector's boxes only (no landmarks, no model needed), largest first.
    std::vector<QRectF> detectBoxes(const QImage& picture, int detectionSide = defaultDetectionSide,
                                    double threshold = 0);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace quillmere::facefit
