#include "head3d/HeadScene.h"
#include "head3d/SceneAssets.h"
#include "head3d/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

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
constexpr Angle fiveAngles[] = {
    {"front", 0, 0}, {"three-quarter", 0.75f, 0}, {"profile", 1.5708f, 0}, {"below", 0.5f, 0.6f}, {"above", -0.5f, -0.6f},
};

QImage renderAt(HeadScene& scene, const Angle& angle, QSize size, const RenderOptions& options)
{
    scene.rig.yaw->orientation = glm::angleAxis(angle.yaw, glm::vec3(0, 1, 0));
    scene.rig.pitch->orientation = glm::angleAxis(angle.pitch, glm::vec3(1, 0, 0));
    return SoftwareRenderer::render(scene.root, scene.cameraNode, size, options);
}

} // namespace

TEST(HeadRender, FiveAnglesOfEveryHead)
{
    const QString out = qEnvironmentVariable("QUILLMERE_HEAD_VIEWS");
    for (const char* name : {SceneAssets::simpleHeadScene, SceneAssets::detailedHeadScene, SceneAssets::proportionsScene}) {
        auto scene = HeadScene::build(QString::fromLatin1(name), 30, 1000);
        ASSERT_TRUE(scene) << name;
        RenderOptions options;
        options.outline = OutlineSettings{};
        options.outline->colour = {0.1f, 0.1f, 0.1f, 1};
        QImage sheet(5 * 300, 400, QImage::Format_ARGB32);
        sheet.fill(QColor(120, 140, 160));
        int column = 0;
        for (const auto& angle : fiveAngles) {
            const QImage image = renderAt(*scene, angle, QSize(600, 800), options);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "background stays transparent";
            if (!out.isEmpty()) {
                QDir().mkpath(out);
                QImage shown(image.size(), QImage::Format_ARGB32);
                shown.fill(QColor(120, 140, 160));
                QPainter(&shown).drawImage(0, 0, image);
                QPainter(&sheet).drawImage(QRect(300 * column++, 0, 300, 400), shown);
                shown.save(QStringLiteral("%1/%2-%3.png").arg(out, QString::fromLatin1(name).section('/', -1).section('.', 0, 0), QString::fromLatin1(angle.name)));
            }
        }
        if (!out.isEmpty())
            sheet.save(QStringLiteral("%1/sheet-%2.png").arg(out, QString::fromLatin1(name).section('/', -1).section('.', 0, 0)));
    }
}
