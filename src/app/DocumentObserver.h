#pragma once

#include "models/MainScreenViewModel.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace quillmere::app {

// Calls a function whenever any field of a document or of one of its tool models changes.
// Screens whose look depends on many fields redraw from it instead of listening to each.
// Belongs to (and dies with) its parent.
class DocumentObserver : public QObject
{
    Q_OBJECT

public:
    DocumentObserver(std::function<void()> changed, QObject* parent);

    // Observes `document` (none: nothing) instead of the one observed before.
    void observe(MainScreenViewModel* document);

private Q_SLOTS:
    void fire();

private:
    void observeObject(QObject* object);

    std::function<void()> m_changed;
    QPointer<MainScreenViewModel> m_document;
};

} // namespace quillmere::app
