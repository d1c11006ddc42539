#pragma once

// The render pipeline's effects composed from plain OpenCV calls: the reference the imaging
// benchmarks measure the engine against. Each does about the same work as the engine's
// effect on a picture, without the engine's buffers, kernels or settings decoding.

#include "models/Hand.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>

#include <string>

namespace quillmere::bench {

// The grey a selected value step is painted with before the selection colour goes over it.
inline constexpr double selectedStepGrey = 0.2;
// The selection colour laid over the selected step, RGBA.
inline const cv::Scalar selectionRgba(255, 51, 26, 255);

// A grey level's value step (the hand nearest to it) and the grey that step is painted with.
struct ValueStepTables
{
    cv::Mat stepOf = cv::Mat(1, 256, CV_8U);
    cv::Mat greyOf = cv::Mat(1, 256, CV_8U);
};

inline ValueStepTables valueStepTables(const HandList& hands)
{
    ValueStepTables tables;
    for (int luma = 0; luma < 256; ++luma) {
        int nearest = 0;
        for (int i = 1; i < hands.size(); ++i)
            if (std::abs(hands[i].updatedInput - luma / 255.0) < std::abs(hands[nearest].updatedInput - luma / 255.0))
                nearest = i;
        tables.stepOf.at<uchar>(luma) = uchar(nearest);
        tables.greyOf.at<uchar>(luma) = uchar(hands[nearest].isSelected ? 255 * selectedStepGrey
                                                                         : hands[nearest].output * 255);
    }
    return tables;
}

// Decoded as the engine's stored pictures are, then made RGBA (the engine's working form).
inline cv::Mat decodedBgr(const std::string& path)
{
    return cv::imread(path, cv::IMREAD_COLOR);
}

inline cv::Mat rgbaFrom(const cv::Mat& bgr)
{
    cv::Mat rgba;
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// Shape simplification: the recursive domain transform filter.
inline void simplifyShapes(cv::Mat& rgba, double radius = 30, double edge = 0.3)
{
    cv::ximgproc::dtFilter(rgba, rgba, rgba, radius, edge * 255, cv::ximgproc::DTF_RF, 3);
}

inline void blur(cv::Mat& rgba, double radius)
{
    cv::GaussianBlur(rgba, rgba, cv::Size(0, 0), radius, radius, cv::BORDER_REPLICATE);
}

inline cv::Mat blackAndWhite(const cv::Mat& rgba)
{
    cv::Mat grey, result;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    cv::cvtColor(grey, result, cv::COLOR_GRAY2RGBA);
    return result;
}

// Values alone: grey, a light blur, a grey per step, the selected step (none when negative)
// in the selection colour.
inline cv::Mat values(const cv::Mat& rgba, const HandList& hands, int selectedStep)
{
    const ValueStepTables tables = valueStepTables(hands);
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    cv::GaussianBlur(grey, grey, cv::Size(0, 0), 1, 1, cv::BORDER_REPLICATE);
    cv::Mat steps, stepGreys, result;
    cv::LUT(grey, tables.stepOf, steps);
    cv::LUT(grey, tables.greyOf, stepGreys);
    cv::cvtColor(stepGreys, result, cv::COLOR_GRAY2RGBA);
    if (selectedStep >= 0)
        result.setTo(selectionRgba, steps == selectedStep);
    return result;
}

// Outline of the value steps: blur 5, a grey per step, edges, the selected step laid over
// them (none selected when `selectedStep` is negative). `rgba` is blurred in place and let go as soon as it is no longer needed.
inline cv::Mat outline(cv::Mat&& rgba, const HandList& hands, int selectedStep)
{
    cv::GaussianBlur(rgba, rgba, cv::Size(0, 0), 5, 5, cv::BORDER_REPLICATE);
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    rgba.release();
    const ValueStepTables tables = valueStepTables(hands);
    cv::Mat steps, stepGreys;
    cv::LUT(grey, tables.stepOf, steps);
    cv::LUT(grey, tables.greyOf, stepGreys);
    grey.release();
    cv::Mat gx, gy, magnitude, edges;
    cv::Sobel(stepGreys, gx, CV_32F, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(stepGreys, gy, CV_32F, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::magnitude(gx, gy, magnitude);
    gx.release();
    gy.release();
    magnitude.convertTo(edges, CV_8U, 10.0 / 4);
    magnitude.release();
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
    cv::Mat result;
    cv::cvtColor(edges, result, cv::COLOR_GRAY2RGBA);
    if (selectedStep >= 0)
        result.setTo(selectionRgba, steps == selectedStep);
    return result;
}

} // namespace quillmere::bench
