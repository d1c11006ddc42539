#pragma once

#include "models/FieldTable.h"
#include "models/Observable.h"

namespace quillmere {

// Settings shared by the two armature guides (dynamic symmetry and harmonic armature):
// the armature's colour, and the lines the user added with their colour.
//
// Views read the added lines through `verticalLinePositions` and `horizontalLinePositions`,
// which are empty while the guide is off; the stored arrays keep the lines meanwhile.
// Changing a colour or the added lines switches the guide on.
class ArmatureModel : public QObject
{
    Q_OBJECT
    QM_FIELD(bool, isEnabled, setIsEnabled, false)
    QM_FIELD_WATCHED(quillmere::Colour, armatureColor, setArmatureColor, Colour::white())
    QM_FIELD_WATCHED(quillmere::Colour, horizontalVerticalLinesColour, setHorizontalVerticalLinesColour,
                     Colour::systemBlue())
    QM_FIELD(bool, areSettingsOpen, setAreSettingsOpen, false)
    QM_FIELD_WATCHED(QList<double>, _verticalLinePositions, set_verticalLinePositions)
    QM_FIELD_WATCHED(QList<double>, _horizontalLinePositions, set_horizontalLinePositions)

    Q_PROPERTY(QList<double> verticalLinePositions READ verticalLinePositions WRITE
                   setVerticalLinePositions NOTIFY verticalLinePositionsChanged FINAL)
    Q_PROPERTY(QList<double> horizontalLinePositions READ horizontalLinePositions WRITE
                   setHorizontalLinePositions NOTIFY horizontalLinePositionsChanged FINAL)

public:
    using Self = ArmatureModel;
    explicit ArmatureModel(QObject* parent = nullptr);

    QList<double> verticalLinePositions() const { return m_isEnabled ? m__verticalLinePositions : QList<double>{}; }
    QList<double> horizontalLinePositions() const { return m_isEnabled ? m__horizontalLinePositions : QList<double>{}; }
    void setVerticalLinePositions(const QList<double>& positions) { set_verticalLinePositions(positions); }
    void setHorizontalLinePositions(const QList<double>& positions) { set_horizontalLinePositions(positions); }

    static const auto& fields()
    {
        static const auto table = std::tuple{
            QM_REQUIRED(isEnabled),
            QM_REQUIRED(armatureColor),
            QM_REQUIRED(horizontalVerticalLinesColour),
            QM_NOT_STORED(areSettingsOpen),
            QM_REQUIRED(_verticalLinePositions),
            QM_REQUIRED(_horizontalLinePositions),
        };
        return table;
    }

Q_SIGNALS:
    void verticalLinePositionsChanged();
    void horizontalLinePositionsChanged();

private:
    void switchOn() { setIsEnabled(true); }
    void armatureColorWillChange(const Colour&) { switchOn(); }
    void horizontalVerticalLinesColourWillChange(const Colour&) { switchOn(); }
    void _verticalLinePositionsWillChange(const QList<double>&) { switchOn(); }
    void _horizontalLinePositionsWillChange(const QList<double>&) { switchOn(); }
};

// The two guides have identical settings; distinct types keep them apart in the document
// and in QML.
class DynamicSymmetryModel : public ArmatureModel
{
    Q_OBJECT
public:
    using ArmatureModel::ArmatureModel;
};

class ArmatureHarmonicModel : public ArmatureModel
{
    Q_OBJECT
public:
    using ArmatureModel::ArmatureModel;
};

} // namespace quillmere
