#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqml.h>

namespace quillmere {
class AdjustModel;
}

namespace quillmere::app {

// What the crop settings panel shows and does: the orientation pair, the two sections of
// ratio options with their titles, labels for the current orientation and which one is
// selected, and "Reset Crop". The rules are the engine's `AdjustActions` and
// `CropAspectRatio`.
class CropPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::AdjustModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(bool landscape READ isLandscape NOTIFY changed FINAL)
    // The orientation buttons' texts: "PORTRAIT", "LANDSCAPE".
    Q_PROPERTY(QString portraitTitle READ portraitTitle CONSTANT FINAL)
    Q_PROPERTY(QString landscapeTitle READ landscapeTitle CONSTANT FINAL)
    // Each option: { preset (int), title, label, selected }.
    Q_PROPERTY(QVariantList aSizeOptions READ aSizeOptions NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList canvasOptions READ canvasOptions NOTIFY changed FINAL)

public:
    explicit CropPanelController(QObject* parent = nullptr);

    AdjustModel* model() const { return m_model; }
    void setModel(AdjustModel* model);
    bool isLandscape() const;
    QString portraitTitle() const;
    QString landscapeTitle() const;
    QVariantList aSizeOptions() const;
    QVariantList canvasOptions() const;

    Q_INVOKABLE void chooseOrientation(bool landscape);
    // Selects the option and turns crop on.
    Q_INVOKABLE void choosePreset(int preset);
    Q_INVOKABLE void resetCrop();

Q_SIGNALS:
    void modelChanged();
    void changed();

private:
    QVariantList options(bool aSizes) const;

    QPointer<AdjustModel> m_model;
};

} // namespace quillmere::app
