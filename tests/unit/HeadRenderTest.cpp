/*
 * Renders the head models into pictures and checks single pixels or mean brightness. The first
 * test turns each head through the five angles and expects a transparent corner every time; the
 * others measure how opacity, light position and light intensity show in the pixels. Two routes
 * are covered: a one-off render straight from a model, and a live view that is sized, updated and
 * given a camera state before its frames are drawn. Setting QUILLMERE_HEAD_VIEWS also saves the
 * first test's pictures, without changing what is checked.
 */
#include "head3d/PortraitProportionsSceneView.h"
#include "head3d/SimplifiedPortraitSceneView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <array>

using namespace quillmere;
using namespace quillmere::head3d;

namespace {

// The five angles a painter checks a head from: yaw and pitch of the rig, in radians.
struct Angle
{
    const char* name;
    float yaw;
    float pitch;
};
// The profile's 1.5708 is a quarter turn, pi / 2; 0.75 is about 43 degrees and 0.6 about 34. The
// sheets are 5 * 300 wide, so a sixth angle would need a wider sheet.
constexpr Angle fiveAngles[] = {
    {"front", 0, 0}, {"three-quarter", 0.75f, 0}, {"profile", 1.5708f, 0}, {"below", 0.5f, 0.6f}, {"above", -0.5f, -0.6f},
};

// Works for both model types, which only need setYaw and setPitch. The two turns are set as
// separate quaternions and combined elsewhere.
template <class Model>
void pose(Model& model, const Angle& angle)
{
    model.setYaw(toSCNVector4(glm::angleAxis(angle.yaw, glm::vec3(0, 1, 0))));
    model.setPitch(toSCNVector4(glm::angleAxis(angle.pitch, glm::vec3(1, 0, 0))));
}

// With QUILLMERE_HEAD_VIEWS set, the renders are written there (on grey) for looking at.
void keep(const QImage& image, const QString& name, QImage& sheet, int column)
{
    const QString out = qEnvironmentVariable("QUILLMERE_HEAD_VIEWS");
    if (out.isEmpty())
        return;
    QDir().mkpath(out);
    QImage shown(image.size(), QImage::Format_ARGB32);
    shown.fill(QColor(120, 140, 160));
    QPainter(&shown).drawImage(0, 0, image);
    shown.save(QStringLiteral("%1/%2.png").arg(out, name));
    // Renders of 600 x 800 shrink to cells of 300 x 400; column 4 covers x from 1200 to 1499, the
    // end of the sheet.
    QPainter(&sheet).drawImage(QRect(300 * column, 0, 300, 400), shown);
}

void saveSheet(const QImage& sheet, const QString& name)
{
    if (const QString out = qEnvironmentVariable("QUILLMERE_HEAD_VIEWS"); !out.isEmpty())
        sheet.save(QStringLiteral("%1/sheet-%2.png").arg(out, name));
}

} // namespace

TEST(HeadRender, FiveAnglesOfEveryHead)
{
    for (auto head : {PortraitSimplification3DModel::simple, PortraitSimplification3DModel::detailed}) {
        const QString name = head == PortraitSimplification3DModel::simple ? QStringLiteral("simple") : QStringLiteral("detailed");
        // A new QImage has undefined pixels; the five cells cover all of it when the pictures are
        // kept, and otherwise it is not saved.
        QImage sheet(5 * 300, 400, QImage::Format_ARGB32);
        int column = 0;
        for (const auto& angle : fiveAngles) {
            PortraitSimplificationModel model;
            model.setModel(head);
            model.setTextureOpacity(1);
            model.setLightIntensity(1000);
            model.setOutlineColor(Colour{0.1, 0.1, 0.1, 1});
            pose(model, angle);
            const auto image = SimplifiedPortraitSceneView::render(model, QSize(600, 800), 2);
            ASSERT_TRUE(image);
            EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0) << "background stays transparent";
            EXPECT_GT(qAlpha(image->pixel(300, 400)), 200) << "the head is in the middle";
            keep(*image, name + QLatin1Char('-') + QLatin1String(angle.name), sheet, column++);
        }
        saveSheet(sheet, name);
    }
    // The live view's frame (smoothed outline, drawn in place in a reused picture).
    {
        PortraitSimplificationModel model;
        pose(model, fiveAngles[1]);
        SimplifiedPortraitSceneView view(&model);
        view.setSize(QSizeF(600, 800));
        view.update(true);
        view.applyCameraState(model.pitch(), model.yaw(), model.roll(), model.cameraPosition(), std::nullopt);
        // The first frame is thrown away so that the pixels checked come from a second draw into
        // the reused picture.
        view.renderFrame(QSize(600, 800), 2);
        const QImage frame = view.renderFrame(QSize(600, 800), 2);
        EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
        EXPECT_GT(qAlpha(frame.pixel(300, 400)), 200);
        QImage unused(300, 400, QImage::Format_ARGB32);
        keep(frame, QStringLiteral("live-three-quarter"), unused, 0);
    }
    QImage sheet(5 * 300, 400, QImage::Format_ARGB32);
    int column = 0;
    for (const auto& angle : fiveAngles) {
        PortraitProportionsModel model;
        model.setColor(Colour{0.1, 0.1, 0.1, 1});
        pose(model, angle);
        const auto image = PortraitProportionsSceneView::render(model, QSize(600, 800), 2);
        ASSERT_TRUE(image);
        EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);
        keep(*image, QStringLiteral("proportions-") + QLatin1String(angle.name), sheet, column++);
    }
    saveSheet(sheet, QStringLiteral("proportions"));
}

namespace {

// Mean brightness of the head's opaque pixels in one half of the frame.
double meanBrightness(const QImage& image, bool leftHalf)
{
    // Pixels with alpha below 255 are skipped, so background and soft edges do not shift the mean;
    // a half without opaque pixels gives 0.
    double sum = 0;
    int count = 0;
    const int from = leftHalf ? 0 : image.width() / 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < from + image.width() / 2; ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255) {
                sum += qGray(p);
                ++count;
            }
    return count ? sum / count : 0;
}

} // namespace

TEST(HeadRender, TransparencyAndLightShowAsSet)
{
    PortraitSimplificationModel model;
    model.setTextureOpacity(0.5);
    const auto half = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    ASSERT_TRUE(half);
    // Most of the head is plane, not outline: its usual alpha is the slider's value, once.
    std::array<int, 256> alphas{};
    for (int y = 0; y < half->height(); ++y)
        for (int x = 0; x < half->width(); ++x)
            if (const int a = qAlpha(half->pixel(x, y)); a > 0 && a < 255)
                ++alphas[std::size_t(a)];
    // Alpha 0 was left out of the count, or the background could win. 0.5 * 255 is 127.5, hence
    // 128; planes blended twice would reach about 191 and miss the tolerance.
    const auto usual = int(std::max_element(alphas.begin(), alphas.end()) - alphas.begin());
    EXPECT_NEAR(usual, 128, 3);

    // A light from the painter's left lights the planes on the left, and the other way round.
    model.setTextureOpacity(1);
    model.setLightIntensity(1000);
    // An invisible outline keeps its colour out of the means, and the full opacity set above is
    // what lets planes count in meanBrightness at all.
    model.setOutlineColor(Colour{0, 0, 0, 0});
    model.setLightPosition(SCNVector3{-20, 0, 2});
    const auto fromLeft = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    model.setLightPosition(SCNVector3{20, 0, 2});
    const auto fromRight = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    ASSERT_TRUE(fromLeft && fromRight);
    EXPECT_GT(meanBrightness(*fromLeft, true), meanBrightness(*fromLeft, false) + 20);
    EXPECT_GT(meanBrightness(*fromRight, false), meanBrightness(*fromRight, true) + 20);
    // A dimmer light darkens the lit side.
    model.setLightIntensity(300);
    const auto dimmer = SimplifiedPortraitSceneView::render(model, QSize(300, 400), 2);
    ASSERT_TRUE(dimmer);
    // The light is still on the right, so this half differs from fromRight by the intensity alone,
    // 300 against 1000.
    EXPECT_LT(meanBrightness(*dimmer, false), meanBrightness(*fromRight, false) - 20);
}

TEST(HeadRender, MovingTheSpotlightRelightsTheLiveView)
{
    PortraitSimplificationModel model;
    model.setTextureOpacity(1);
    model.setLightIntensity(1000);
    model.setIsEditingLightingPosition(true);
    SimplifiedPortraitSceneView view(&model);
    view.setSize(QSizeF(300, 400));
    view.update(true);
    view.applyCameraState(model.pitch(), model.yaw(), model.roll(), model.cameraPosition(), std::nullopt);
    // The copy keeps this frame's pixels when the next renderFrame draws into the same picture.
    const QImage before = view.renderFrame(QSize(300, 400), 2).copy();
    view.moveSpotlight(QPointF(250, 0)); // the light goes 25 units to the painter's right
    const QImage after = view.renderFrame(QSize(300, 400), 2).copy();
    // Right minus left is compared before and after, so a difference the halves had from the start
    // cancels out; the gap must grow by more than 20.
    EXPECT_GT(meanBrightness(after, false) - meanBrightness(after, true),
              meanBrightness(before, false) - meanBrightness(before, true) + 20);
}
