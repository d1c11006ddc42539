#pragma once

#include "models/PortraitSimplificationModel.h"

#include <QPointer>

namespace quillmere {

// The head simplification panel's four screens and what moving between them does to the
// guide: the sculpt screen switches the head to vertex editing with its undo history, and
// leaving it (or closing the panel) returns to orbiting.
class HeadSimplificationSettings
{
public:
    enum class Screen { root, lighting, customizeModel, morph };

    explicit HeadSimplificationSettings(PortraitSimplificationModel* model);

    Screen currentScreen() const { return m_currentScreen; }
    // Which way the last change slides: forward (the new screen comes from the right).
    bool isForwardTransition() const { return m_isForwardTransition; }

    void goForward(Screen screen);
    // To the customize screen from the sculpt screen, to the root from the others.
    void goBack();
    // The panel closed: the light is no longer moved, the head orbits, the history closes.
    void panelClosed();

    // The "More settings" hint of the customize screen, until its list is dragged.
    bool showsMoreSettingsHint() const { return !m_hasDraggedCustomizeModelScroll; }
    // The customize list was dragged this far (points) since the drag began.
    void customizeListDragged(double distance);
    static constexpr double hintDragDistance = 6;

private:
    void leaveSculpting();

    QPointer<PortraitSimplificationModel> m_model;
    Screen m_currentScreen = Screen::root;
    bool m_isForwardTransition = true;
    bool m_hasDraggedCustomizeModelScroll = false;
};

} // namespace quillmere
