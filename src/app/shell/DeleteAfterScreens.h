#pragma once

#include <QObject>
#include <QTimer>

namespace quillmere::app {

// Deletes an object the screens showed, once those screens are surely gone. A repeater
// hands its items to deleteLater, and the items of a repeater inside one go a round after
// their parent; until then their bindings still read what they showed. Deleting it at once
// (or with a plain deleteLater) would run those bindings against nothing. A second is far
// longer than those rounds take, and short enough that nothing heavy lingers.
inline void deleteAfterScreens(QObject* object)
{
    QTimer::singleShot(1000, object, &QObject::deleteLater);
}

} // namespace quillmere::app
