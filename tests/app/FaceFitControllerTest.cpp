// "Fit to Face" in the head panels: the fit runs on a worker and comes back to store the
// pose; a picture without a face leaves one line and the document as it was.

#include "models/MainScreenViewModel.h"
#include "models/PortraitProportionsModel.h"
#include "models/PortraitSimplificationModel.h"
#include "support/TestSupport.h"
#include "tools/heads/FaceFitController.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmere::test {

TEST(FaceFitController, FitsOnAWorkerAndStoresThePoseOrSaysThereIsNoFace)
{
    DataFolder data;
    const auto portrait = MainScreenViewModel::create(QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg")),
                                                      data.folders());
    app::FaceFitController fit;
    fit.setDocument(portrait.get());
    fit.setGuide(app::FaceFitController::Proportions);
    QSignalSpy finished(&fit, &app::FaceFitController::finished);
    fit.fitToFace();
    EXPECT_TRUE(fit.running());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(fit.running());
    EXPECT_FALSE(fit.busy());
    EXPECT_TRUE(fit.message().isEmpty());
    EXPECT_FALSE(fit.hasNextFace()); // one face
    const auto& head = *portrait->portraitProportionsModel();
    ASSERT_TRUE(head.cameraPosition());
    EXPECT_NE(*head.cameraPosition(), (SCNVector3{0, 0, 30}));
    // The other guide is not touched.
    EXPECT_EQ(portrait->portraitSimplificationModel()->cameraPosition(), (SCNVector3{0, 0, 30}));

    const auto coffee = MainScreenViewModel::create(QImage(QStringLiteral(QUILLMERE_TEST_DATA "/coffee-150x100.png")),
                                                    data.folders());
    const Json before = coffee->toJson();
    fit.setDocument(coffee.get());
    fit.fitToFace();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(fit.message(), facefit::FaceFitJob::noFaceMessage);
    EXPECT_EQ(coffee->toJson(), before);
}

TEST(FaceFitController, NextFaceMovesTheHeadToTheSmallerFace)
{
    // The portrait's head twice, the second copy smaller: two faces, the larger fitted first.
    const QImage head = QImage(QStringLiteral(QUILLMERE_TEST_DATA "/portrait-astronaut-512.jpg")).copy(127, 32, 200, 220);
    QImage two(760, 460, QImage::Format_RGB32);
    two.fill(Qt::gray);
    QPainter painter(&two);
    painter.drawImage(QRect(0, 0, 400, 440), head);
    painter.drawImage(QRect(440, 80, 300, 330), head);
    painter.end();
    DataFolder data;
    const auto document = MainScreenViewModel::create(two, data.folders());
    app::FaceFitController fit;
    fit.setDocument(document.get());
    QSignalSpy finished(&fit, &app::FaceFitController::finished);
    fit.fitToFace();
    ASSERT_TRUE(finished.wait(60000));
    ASSERT_TRUE(fit.hasNextFace());
    EXPECT_EQ(fit.faceText(), QStringLiteral("Face 1 of 2"));
    const auto& guide = *document->portraitSimplificationModel();
    const SCNVector3 first = *guide.cameraPosition();
    fit.nextFace();
    EXPECT_FALSE(fit.hasNextFace());
    EXPECT_EQ(fit.faceText(), QStringLiteral("Face 2 of 2"));
    // The smaller face, to the right: the camera moves left of it and farther away.
    EXPECT_LT(guide.cameraPosition()->x, first.x);
    EXPECT_GT(guide.cameraPosition()->z, first.z);
}

} // namespace quillmere::test
