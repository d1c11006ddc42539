#pragma once

// A painter's drawing of a reference and a phone photo of it, made here from the reference so
// the truth is known: the drawing is the reference in a few value groups on textured paper,
// with one region drawn wider than it should be; the photo sees it from an angle, a little
// turned, under light that falls off across the sheet, saved as JPEG.

#include <QBuffer>
#include <QImage>
#include <QRectF>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillmere::testing {

struct SimulatedPhotoOptions
{
    QSize photoSize{1200, 900};
    // Keystone: the top edge of the sheet is this share of its width narrower.
    double keystone = 0.12;
    double rotationDegrees = 3;
    // The region drawn too wide (in the reference's share of width and height), or none.
    QRectF changedShare{0.30, 0.25, 0.28, 0.28};
    double widening = 1.25;
    int valueGroups = 4;
    // The luminance limits between the drawing's value groups (0…1); empty: `valueGroups`
    // even steps.
    std::vector<double> groupLimits;
    int jpegQuality = 75;
};

struct SimulatedPhoto
{
    QImage drawing; // the drawing itself, in the reference's frame
    QImage photo;
    // Reference pixels to photo pixels.
    cv::Matx33d referenceToPhoto;
    // Where the drawing departs from the reference, in reference pixels.
    QRectF changedRegion;
};

inline cv::Mat bgraOf(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    return cv::Mat(argb.height(), argb.width(), CV_8UC4, const_cast<uchar*>(argb.constBits()),
                   size_t(argb.bytesPerLine()))
        .clone();
}

inline QImage imageOf(const cv::Mat& bgra)
{
    return QImage(bgra.data, bgra.cols, bgra.rows, int(bgra.step), QImage::Format_ARGB32).copy();
}

// Smooth noise in -1…1 with features about `grain` pixels across.
inline cv::Mat smoothNoise(cv::Size size, double grain, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat noise(size, CV_32F);
    rng.fill(noise, cv::RNG::UNIFORM, -1.0, 1.0);
    if (grain > 0.5)
        cv::GaussianBlur(noise, noise, cv::Size(), grain);
    double low, high;
    cv::minMaxLoc(noise, &low, &high);
    const double range = std::max(std::abs(low), std::abs(high));
    return range > 0 ? noise / range : noise;
}

inline SimulatedPhoto simulateArtworkPhoto(const QImage& reference, const SimulatedPhotoOptions& o = {})
{
    SimulatedPhoto result;
    const cv::Mat source = bgraOf(reference);
    const int w = source.cols;
    const int h = source.rows;

    // The drawing: grey, softened, in value groups.
    cv::Mat grey;
    cv::cvtColor(source, grey, cv::COLOR_BGRA2GRAY);
    cv::GaussianBlur(grey, grey, cv::Size(), 1.5);
    if (!o.changedShare.isEmpty()) {
        const cv::Rect box(int(o.changedShare.x() * w), int(o.changedShare.y() * h), int(o.changedShare.width() * w),
                           int(o.changedShare.height() * h));
        cv::Mat wide;
        cv::resize(grey(box), wide, cv::Size(int(box.width * o.widening), box.height), 0, 0, cv::INTER_LINEAR);
        const int cut = (wide.cols - box.width) / 2;
        wide(cv::Rect(cut, 0, box.width, box.height)).copyTo(grey(box));
        result.changedRegion = QRectF(box.x, box.y, box.width, box.height);
    }
    cv::Mat drawing(h, w, CV_32F);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int value = grey.at<uchar>(y, x);
            const int groups = o.groupLimits.empty() ? o.valueGroups : int(o.groupLimits.size()) + 1;
            const int group = o.groupLimits.empty()
                                  ? std::min(groups - 1, value * groups / 256)
                                  : int(std::count_if(o.groupLimits.begin(), o.groupLimits.end(),
                                                      [&](double l) { return value / 255.0 >= l; }));
            // Graphite on paper: the darkest group is not black, the lightest is the paper;
            // each group drawn at the middle of its range.
            const double low = group == 0 ? 0.0 : (o.groupLimits.empty() ? double(group) / groups : o.groupLimits[size_t(group - 1)]);
            const double high = group == groups - 1 ? 1.0 : (o.groupLimits.empty() ? double(group + 1) / groups : o.groupLimits[size_t(group)]);
            drawing.at<float>(y, x) = float(0.12 + 0.83 * (low + high) / 2);
        }
    // Paper: a coarse tooth and a fine grain.
    drawing = drawing.mul(1.0 + 0.05 * smoothNoise(drawing.size(), 6, 7) + 0.04 * smoothNoise(drawing.size(), 0, 8));
    cv::Mat paper(h, w, CV_8UC4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = std::clamp(drawing.at<float>(y, x), 0.0f, 1.0f);
            // A warm paper: blue lowest.
            paper.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(v * 225), uchar(v * 238), uchar(v * 246), 255);
        }
    result.drawing = imageOf(paper);

    // The photo: the sheet on a dark table, seen from an angle.
    const double W = o.photoSize.width();
    const double H = o.photoSize.height();
    const double fit = 0.78 * std::min(W / w, H / h);
    const double sw = w * fit;
    const double sh = h * fit;
    std::vector<cv::Point2f> corners{{float(-sw / 2 * (1 - o.keystone)), float(-sh / 2)},
                                     {float(sw / 2 * (1 - o.keystone)), float(-sh / 2)},
                                     {float(sw / 2), float(sh / 2)},
                                     {float(-sw / 2), float(sh / 2)}};
    const double a = o.rotationDegrees * M_PI / 180;
    for (cv::Point2f& c : corners)
        c = cv::Point2f(float(W / 2 + 0.03 * W + c.x * std::cos(a) - c.y * std::sin(a)),
                        float(H / 2 - 0.02 * H + c.x * std::sin(a) + c.y * std::cos(a)));
    const std::vector<cv::Point2f> sheet{{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    const cv::Mat warp = cv::getPerspectiveTransform(sheet, corners);
    result.referenceToPhoto = cv::Matx33d(warp.ptr<double>());

    cv::Mat photo(o.photoSize.height(), o.photoSize.width(), CV_8UC4, cv::Scalar(38, 52, 70, 255));
    const cv::Mat table = smoothNoise(photo.size(), 3, 9);
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x) {
            const float t = table.at<float>(y, x) * 12;
            cv::Vec4b& p = photo.at<cv::Vec4b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = cv::saturate_cast<uchar>(p[c] + t);
        }
    cv::warpPerspective(paper, photo, warp, photo.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    // Light falling off from the top left.
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x) {
            const double light = 1.08 - 0.3 * (double(x) / photo.cols * 0.6 + double(y) / photo.rows * 0.4);
            cv::Vec4b& p = photo.at<cv::Vec4b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = cv::saturate_cast<uchar>(p[c] * light);
        }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    imageOf(photo).convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", o.jpegQuality);
    result.photo = QImage::fromData(jpeg, "JPEG");
    return result;
}

// A photo of something else: soft blobs and strokes that share nothing with any reference.
inline QImage unrelatedPhoto(QSize size, unsigned seed = 21)
{
    cv::Mat photo(size.height(), size.width(), CV_8UC4, cv::Scalar(200, 205, 210, 255));
    cv::RNG rng(seed);
    for (int i = 0; i < 60; ++i) {
        const cv::Point centre(rng.uniform(0, size.width()), rng.uniform(0, size.height()));
        const cv::Size axes(rng.uniform(5, size.width() / 6), rng.uniform(5, size.height() / 6));
        const int shade = rng.uniform(20, 240);
        cv::ellipse(photo, centre, axes, rng.uniform(0, 180), 0, 360, cv::Scalar(shade, shade, shade, 255), -1,
                    cv::LINE_AA);
    }
    cv::GaussianBlur(photo, photo, cv::Size(), 1.0);
    return imageOf(photo);
}

} // namespace quillmere::testing
