#pragma once

#include "models/ModelFileManager.h"

#include <Qt>

#include <functional>

namespace quillmere {

// The frame of the editing screens: it owns the open document while the five tabs show it
// and saves it whenever it is left or the application stops being in front.
class TabShell
{
public:
    TabShell(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved = {});

    const DocumentPtr& document() const { return m_document; }

    // Whether moving to this application state saves: becoming inactive or hidden does.
    static bool savesOn(Qt::ApplicationState state);

    // Closes every settings panel, writes a new gallery thumbnail, saves into the
    // collection, then calls `onSaved` (also after a failed save, which leaves the stored
    // collection as it was). Returns whether the collection was written.
    bool save();

private:
    ModelFileManager& m_store;
    DocumentPtr m_document;
    std::function<void()> m_onSaved;
};

} // namespace quillmere
