#pragma once

#include "models/GoldenTriangleModel.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The golden triangle panel's flip button, an engine action on the model it is given (the
// spiral's buttons are its controller's).
class GuideActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void toggleGoldenTriangleFlip(quillmere::GoldenTriangleModel* model);
};

} // namespace quillmere::app
