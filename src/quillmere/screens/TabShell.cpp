/*
 * Saves the open document through CollectionActions and passes the outcome back as a bool.
 */
#include "screens/TabShell.h"

#include "screens/CollectionActions.h"

namespace quillmere {

TabShell::TabShell(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved)
    : m_store(store)
    , m_document(std::move(document))
    , m_onSaved(std::move(onSaved))
{
}

bool TabShell::savesOn(Qt::ApplicationState state)
{
    // Suspended counts too, which leaves ApplicationActive as the one state that doesn't save.
    return state == Qt::ApplicationInactive || state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

bool TabShell::save()
{
    const bool written = CollectionActions::saveFromEditing(m_store, *m_document).has_value();
    // The callback is empty by default, and calling an empty std::function throws.
    if (m_onSaved)
        m_onSaved();
    return written;
}

} // namespace quillmere
