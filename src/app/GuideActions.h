#pragma once

#include "models/GoldenSpiralModel.h"
#include "models/GoldenTriangleModel.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The buttons of the golden spiral's and golden triangle's settings panels, each one
// engine action on the model it is given.
class GuideActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void toggleGoldenTriangleFlip(quillmere::GoldenTriangleModel* model);
    Q_INVOKABLE void toggleSpiralHorizontalFlip(quillmere::GoldenSpiralModel* model);
    Q_INVOKABLE void toggleSpiralVerticalFlip(quillmere::GoldenSpiralModel* model);
    // A quarter turn clockwise.
    Q_INVOKABLE void rotateSpiral(quillmere::GoldenSpiralModel* model);
};

} // namespace quillmere::app
