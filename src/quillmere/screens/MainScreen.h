#pragma once

#include "models/Enumerations.h"
#include "screens/Controls.h"

#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quillmere {

class MainScreenViewModel;

// The decisions of one editing screen (one tab) on a document: which tool owns the
// picture, the effects menu's "All Effects" / "Enable Previous Effects", the help button,
// and the picture size written back into the document. Each tab keeps its own.
class MainScreen
{
public:
    MainScreen(ControlsType controlsType, MainScreenViewModel& document);

    ControlsType controlsType() const { return m_controlsType; }
    MainScreenViewModel& document() const { return m_document; }

    QList<Control> controls() const { return makeControls(m_controlsType, m_document); }

    // The control selected in the row; none for none.
    std::optional<ControlID> selectedControl() const { return m_selectedControl; }
    void setSelectedControl(std::optional<ControlID> control) { m_selectedControl = control; }

    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }

    // Any effect, guide, flip, crop or compare flag is on: the overlays are built.
    static bool isAnyEffectEnabled(const MainScreenViewModel& document);
    bool isAnyEffectEnabled() const { return isAnyEffectEnabled(m_document); }
    // Remembers which effects are on (replacing what was remembered), then switches all off.
    void disableAllEffects();
    bool canEnablePreviousEffects() const;
    void enablePreviousEffects();
    const QSet<QString>& previousEnabledEffectIDs() const { return m_previousEnabledEffectIDs; }

    // A tool that takes gestures owns the picture, so pinch-to-zoom is off.
    bool isInteractiveModeActive() const;
    // Which tool that is; none while zoom and pan have the picture.
    InteractiveTool interactiveTool() const;
    bool is3DInteractionActive() const;
    bool isCropInteractive() const;

    // The help topic of the selected control while it is unread.
    std::optional<ToolHelpTopicID> unseenHelpTopic() const;
    void setSeenHelpTopicIDs(QSet<ToolHelpTopicID> seen) { m_seenHelpTopicIDs = std::move(seen); }

    // The laid-out picture size goes into the document (for its thumbnail's line widths),
    // never an empty one. Returns whether it was written.
    bool setImageFrameSize(QSizeF size);

private:
    bool isSelected(ControlID control) const { return m_selectedControl == control; }

    ControlsType m_controlsType;
    MainScreenViewModel& m_document;
    std::optional<ControlID> m_selectedControl;
    bool m_isVisible = false;
    QSet<QString> m_previousEnabledEffectIDs;
    QSet<ToolHelpTopicID> m_seenHelpTopicIDs;
};

} // namespace quillmere
