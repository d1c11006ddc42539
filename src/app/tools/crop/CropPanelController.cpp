/*
 * Builds the crop panel's titles and option lists from the adjust model and passes the user's
 * choices to `AdjustActions`. Nothing is stored here but the model pointer: the lists are built
 * anew on each read, and the model's orientation and preset signals are relayed as `changed` so
 * that QML reads them again. Without a model the panel still lists its options, and the actions do
 * nothing.
 */
#include "tools/crop/CropPanelController.h"

#include "adjust/AdjustActions.h"
#include "adjust/CropAspectRatio.h"
#include "models/AdjustModel.h"

namespace quillmere::app {

CropPanelController::CropPanelController(QObject* parent)
    : QObject(parent)
{
}

void CropPanelController::setModel(AdjustModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &AdjustModel::cropOrientationChanged, this, &CropPanelController::changed);
        connect(m_model, &AdjustModel::cropAspectRatioPresetChanged, this, &CropPanelController::changed);
    }
    // Both signals are needed: the orientation and option properties notify through `changed`, not
    // `modelChanged`.
    Q_EMIT modelChanged();
    Q_EMIT changed();
}

bool CropPanelController::isLandscape() const
{
    return m_model && m_model->cropOrientation() == CropOrientation::landscape;
}

QString CropPanelController::portraitTitle() const
{
    return CropAspectRatio::orientationTitle(CropOrientation::portrait).toUpper();
}

QString CropPanelController::landscapeTitle() const
{
    return CropAspectRatio::orientationTitle(CropOrientation::landscape).toUpper();
}

// Shared by both sections, which differ only in the presets they loop over. Without a model the
// labels are those for portrait and no entry is selected. The `preset` number is the enum's value,
// which QML hands back to `choosePreset()`.
QVariantList CropPanelController::options(bool aSizes) const
{
    QVariantList list;
    const CropOrientation orientation = m_model ? m_model->cropOrientation() : CropOrientation::portrait;
    for (CropAspectRatioPreset preset : aSizes ? CropAspectRatio::aSizeOptions() : CropAspectRatio::canvasOptions())
        list.push_back(QVariantMap{{QStringLiteral("preset"), int(preset)},
                                   {QStringLiteral("title"), CropAspectRatio::title(preset)},
                                   {QStringLiteral("label"), CropAspectRatio::label(preset, orientation)},
                                   {QStringLiteral("selected"),
                                    m_model && AdjustActions::isPresetSelected(*m_model, preset)}});
    return list;
}

QVariantList CropPanelController::aSizeOptions() const
{
    return options(true);
}

QVariantList CropPanelController::canvasOptions() const
{
    return options(false);
}

void CropPanelController::chooseOrientation(bool landscape)
{
    if (m_model)
        AdjustActions::chooseOrientation(*m_model, landscape ? CropOrientation::landscape : CropOrientation::portrait);
}

void CropPanelController::choosePreset(int preset)
{
    // The number comes from QML, so it is checked before the cast; -1, for example, is ignored.
    // The upper bound names one enumerator, so a preset added after `canvas24x30` would be refused
    // until this line is changed.
    if (m_model && preset >= 0 && preset <= int(CropAspectRatioPreset::canvas24x30))
        AdjustActions::choosePreset(*m_model, CropAspectRatioPreset(preset));
}

void CropPanelController::resetCrop()
{
    if (m_model)
        AdjustActions::resetCrop(*m_model);
}

} // namespace quillmere::app
