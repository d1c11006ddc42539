#pragma once

#include "models/BlurModel.h"
#include "models/FieldBounds.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The ranges the settings panels offer, taken from the models' field tables so a panel
// never offers what a stored document could not hold.
class SettingLimits : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double blurRadiusMin READ blurRadiusMin CONSTANT FINAL)
    Q_PROPERTY(double blurRadiusMax READ blurRadiusMax CONSTANT FINAL)

public:
    using QObject::QObject;

    static double blurRadiusMin() { return blurRadius().first; }
    static double blurRadiusMax() { return blurRadius().second; }

private:
    static std::pair<double, double> blurRadius()
    {
        static const auto bounds = fieldBounds<BlurModel, double>("blurRadius");
        return bounds;
    }
};

} // namespace quillmere::app
