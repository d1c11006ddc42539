/*
 * Decides when the tutorial prompt is offered and tracks whether its sheet is open. The prompt
 * depends on a stored "seen" flag and on the main controller's active tool, so that controller's
 * state signal is passed on as this object's own change signal. Closing the prompt or the sheet
 * sets the flag for good.
 */
#include "tools/heads/ControlTutorialController.h"

#include "editor/MainScreenController.h"

#include <QSettings>

namespace quillmere::app {

ControlTutorialController::ControlTutorialController(QObject* parent)
    : QObject(parent)
    , m_hasSeen(QSettings().value(hasSeenKey, false).toBool())
{
}

void ControlTutorialController::setController(MainScreenController* controller)
{
    if (m_controller == controller)
        return;
    // Without this the previous controller's state changes would still be passed on after the
    // switch.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (controller)
        connect(controller, &MainScreenController::stateChanged, this, &ControlTutorialController::changed);
    Q_EMIT controllerChanged();
    Q_EMIT changed();
}

bool ControlTutorialController::showsPrompt() const
{
    // A head takes the gestures exactly while its control is selected, unlocked and on.
    return !m_hasSeen && m_controller && m_controller->interactiveTool() == InteractiveTool::head;
}

QVariantList ControlTutorialController::steps() const
{
    const auto step = [](const char* image, const QString& text) {
        return QVariantMap{{QStringLiteral("image"), QString::fromLatin1(image)}, {QStringLiteral("text"), text}};
    };
    return {
        step("drag-one-finger", tr("Drag with one finger to rotate the model.")),
        step("drag-two-fingers", tr("Drag the model with two fingers to move it around.")),
        step("rotate-two-fingers", tr("Pivot two fingers on the model to rotate it.")),
        step("pinch-two-fingers", tr("Pinch to zoom in or out.")),
        step("double-tap-one-finger", tr("Double tap to reset the view.")),
    };
}

void ControlTutorialController::toggleSheet()
{
    // The seen flag is left alone, so opening the sheet does not yet withdraw the prompt.
    m_sheetVisible = !m_sheetVisible;
    Q_EMIT changed();
}

void ControlTutorialController::closePrompt()
{
    markSeen();
}

void ControlTutorialController::sheetClosed()
{
    // Cleared before `markSeen`, whose signal then announces both the hidden sheet and the
    // withdrawn prompt.
    m_sheetVisible = false;
    markSeen();
}

void ControlTutorialController::markSeen()
{
    m_hasSeen = true;
    QSettings().setValue(hasSeenKey, true);
    Q_EMIT changed();
}

} // namespace quillmere::app
