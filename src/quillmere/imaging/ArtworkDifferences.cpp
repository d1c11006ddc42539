#include "imaging/ArtworkDifferences.h"

#include "imaging/ReducedGrey.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

constexpr int workingSide = 768;

// The artwork at the working size, as grey and as the mask of where the photo reaches.
void artworkAt(const QImage& artwork, cv::Size size, cv::Mat& grey, cv::Mat& covered)
{
    const QImage argb = artwork.convertToFormat(QImage::Format_ARGB32);
    const cv::Mat wrapped(argb.height(), argb.width(), CV_8UC4, const_cast<uchar*>(argb.constBits()),
                          size_t(argb.bytesPerLine()));
    cv::Mat reduced;
    cv::resize(wrapped, reduced, size, 0, 0, cv::INTER_AREA);
    cv::cvtColor(reduced, grey, cv::COLOR_BGRA2GRAY);
    cv::Mat alpha;
    cv::extractChannel(reduced, alpha, 3);
    covered = alpha > 250;
}

// The artwork's value as the reference's: a photo's light falls off across the sheet and its
// paper and darkest strokes are not the reference's white and black. Fits, robustly,
// artwork = reference × light(x, y) + base with a smooth (quadratic) light, and undoes it.
// The places that depart are the outliers of that fit, so they do not bend it.
cv::Mat evenedArtwork(const cv::Mat& reference, const cv::Mat& artwork, const cv::Mat& covered)
{
    const int rows = reference.rows;
    const int cols = reference.cols;
    const auto terms = [&](int x, int y, double r, double* t) {
        const double u = 2.0 * x / cols - 1;
        const double v = 2.0 * y / rows - 1;
        t[0] = r;
        t[1] = r * u;
        t[2] = r * v;
        t[3] = r * u * u;
        t[4] = r * v * v;
        t[5] = r * u * v;
        t[6] = 1;
    };
    cv::Mat params = (cv::Mat_<double>(7, 1) << 1, 0, 0, 0, 0, 0, 0);
    double spread = 1e9;
    for (int round = 0; round < 4; ++round) {
        cv::Mat normal = cv::Mat::zeros(7, 7, CV_64F);
        cv::Mat right = cv::Mat::zeros(7, 1, CV_64F);
        double sum = 0;
        double sumSq = 0;
        int n = 0;
        for (int y = 0; y < rows; y += 3) {
            for (int x = 0; x < cols; x += 3) {
                if (!covered.at<uchar>(y, x))
                    continue;
                double t[7];
                terms(x, y, reference.at<uchar>(y, x), t);
                double predicted = 0;
                for (int i = 0; i < 7; ++i)
                    predicted += t[i] * params.at<double>(i);
                const double residual = artwork.at<uchar>(y, x) - predicted;
                if (round > 0 && std::abs(residual) > 2 * spread)
                    continue;
                sum += residual;
                sumSq += residual * residual;
                ++n;
                for (int i = 0; i < 7; ++i) {
                    right.at<double>(i) += t[i] * artwork.at<uchar>(y, x);
                    for (int j = 0; j < 7; ++j)
                        normal.at<double>(i, j) += t[i] * t[j];
                }
            }
        }
        if (n < 50)
            break;
        cv::Mat solved;
        if (!cv::solve(normal, right, solved, cv::DECOMP_CHOLESKY))
            break;
        params = solved;
        spread = std::max(4.0, std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n))));
    }
    cv::Mat result(rows, cols, CV_8U);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            double t[7];
            terms(x, y, 1.0, t);
            double light = 0;
            for (int i = 0; i < 6; ++i)
                light += t[i] * params.at<double>(i);
            const double value = (artwork.at<uchar>(y, x) - params.at<double>(6)) / std::max(light, 0.05);
            result.at<uchar>(y, x) = cv::saturate_cast<uchar>(value);
        }
    }
    return result;
}

cv::Mat groupsOf(const cv::Mat& grey, const std::vector<double>& limits)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        table.at<uchar>(i) = uchar(std::count_if(limits.begin(), limits.end(), [&](double l) { return i / 255.0 >= l; }));
    cv::Mat groups;
    cv::LUT(grey, table, groups);
    return groups;
}

// Keeps the marks a teacher would point at: no thinner than `width`, no smaller than `area`.
cv::Mat cleaned(const cv::Mat& mask, int width, int area)
{
    cv::Mat opened;
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * width + 1, 2 * width + 1));
    cv::morphologyEx(mask, opened, cv::MORPH_OPEN, disc);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(opened, labels, stats, centroids, 8, CV_32S);
    cv::Mat kept = cv::Mat::zeros(mask.size(), CV_8U);
    for (int i = 1; i < count; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) >= area)
            kept.setTo(255, labels == i);
    return kept;
}

// Outline pixels of `outline` farther than `tolerance` from any of `other`, in pieces of at
// least `length` pixels.
cv::Mat unmatchedOutline(const cv::Mat& outline, const cv::Mat& other, double tolerance, int length)
{
    cv::Mat distance;
    cv::distanceTransform(other == 0, distance, cv::DIST_L2, 3);
    cv::Mat far = (distance > tolerance) & outline;
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(far, labels, stats, centroids, 8, CV_32S);
    cv::Mat kept = cv::Mat::zeros(outline.size(), CV_8U);
    for (int i = 1; i < count; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) >= length)
            kept.setTo(255, labels == i);
    return kept;
}

// The borders between value groups, after the groups are rid of specks.
cv::Mat groupOutline(const cv::Mat& groups, int speck)
{
    cv::Mat smooth;
    cv::medianBlur(groups, smooth, speck | 1);
    cv::Mat gradient;
    cv::morphologyEx(smooth, gradient, cv::MORPH_GRADIENT, cv::Mat::ones(3, 3, CV_8U));
    return gradient > 0;
}

} // namespace

ArtworkDifferences artworkDifferences(const QImage& reference, const QImage& artwork,
                                      const std::vector<double>& groupLimits)
{
    ArtworkDifferences result;
    const cv::Mat referenceGrey = reducedGrey(reference, workingSide);
    if (referenceGrey.empty() || artwork.isNull())
        return result;
    const cv::Size size = referenceGrey.size();
    const double diagonal = std::hypot(size.width, size.height);
    cv::Mat artworkGrey;
    cv::Mat covered;
    artworkAt(artwork, size, artworkGrey, covered);
    // Nothing is marked along the photo's own edge.
    const int margin = std::max(2, int(diagonal * 0.01));
    cv::erode(covered, covered, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * margin + 1, 2 * margin + 1)));
    // Nor along the picture's border: a straightened photo ends there, with the sheet's edge.
    const cv::Rect inner(2 * margin, 2 * margin, size.width - 4 * margin, size.height - 4 * margin);
    cv::Mat inside = cv::Mat::zeros(size, CV_8U);
    if (inner.width > 0 && inner.height > 0)
        inside(inner).setTo(255);
    covered &= inside;

    // Paper texture, grain and hatching are finer than this.
    const double texture = std::max(1.0, diagonal * 0.004);
    cv::Mat r, a;
    cv::medianBlur(referenceGrey, r, 5);
    cv::medianBlur(artworkGrey, a, 5);
    cv::GaussianBlur(r, r, cv::Size(), texture);
    cv::GaussianBlur(a, a, cv::Size(), texture);
    a = evenedArtwork(r, a, covered);

    std::vector<double> limits = groupLimits;
    std::sort(limits.begin(), limits.end());
    const cv::Mat referenceGroups = groupsOf(r, limits);
    const cv::Mat artworkGroups = groupsOf(a, limits);

    // Values: another group and clearly another value, in pieces wider than an edge that is
    // off by a little.
    cv::Mat difference;
    cv::subtract(a, r, difference, cv::noArray(), CV_16S);
    const int clearly = 18;
    const int width = std::max(2, int(diagonal * 0.008));
    const int area = int(size.area() * 0.0015);
    result.lighter = cleaned((artworkGroups > referenceGroups) & (difference > clearly) & covered, width, area);
    result.darker = cleaned((artworkGroups < referenceGroups) & (difference < -clearly) & covered, width, area);

    // Shapes: each picture's clear edges where the other has neither an edge nor a border
    // between value groups near. A border alone is not an outline: where the reference's
    // value passes slowly from one group to the next, a little more light moves it far.
    const int speck = std::max(3, int(diagonal * 0.008));
    const cv::Mat referenceBorders = groupOutline(referenceGroups, speck);
    const cv::Mat artworkBorders = groupOutline(artworkGroups, speck);
    cv::Mat referenceEdges, artworkEdges;
    cv::Canny(r, referenceEdges, 20, 45);
    cv::Canny(a, artworkEdges, 20, 45);
    const double tolerance = diagonal * 0.012;
    const int length = std::max(8, int(diagonal * 0.03));
    result.referenceOutline =
        unmatchedOutline(referenceEdges & covered, artworkEdges | artworkBorders, tolerance, length);
    result.artworkOutline = unmatchedOutline(artworkEdges & covered, referenceEdges | referenceBorders, tolerance, length);

    QImage picture(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const auto paint = [&](const cv::Mat& mask, QColor colour, double opacity) {
        const QRgb premultiplied = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), int(255 * opacity)));
        for (int y = 0; y < size.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const uchar* m = mask.ptr<uchar>(y);
            for (int x = 0; x < size.width; ++x)
                if (m[x])
                    line[x] = premultiplied;
        }
    };
    paint(result.lighter, ArtworkDifferences::lighterColour(), 0.45);
    paint(result.darker, ArtworkDifferences::darkerColour(), 0.45);
    // Outlines two pixels wide, so they read at a glance over the map.
    const cv::Mat thick = cv::Mat::ones(2, 2, CV_8U);
    cv::Mat line;
    cv::dilate(result.referenceOutline, line, thick);
    paint(line, ArtworkDifferences::referenceOutlineColour(), 1.0);
    cv::dilate(result.artworkOutline, line, thick);
    paint(line, ArtworkDifferences::artworkOutlineColour(), 1.0);
    result.picture = picture;
    return result;
}

} // namespace quillmere
