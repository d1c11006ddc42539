#pragma once

#include "screens/ControlRowTracker.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The control row's scrolling decisions (the engine's `ControlRowTracker`) for the row's QML: the cells report their frames,
// the row reports its scrolling, and this says where to rest and which control is selected.
class ControlRowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged FINAL)

public:
    using QObject::QObject;

    int count() const { return m_count; }
    void setCount(int count);

    // A cell's frame in the row's content coordinates.
    Q_INVOKABLE void setCellFrame(int index, double x, double width, double height);
    Q_INVOKABLE double restingOffset(double proposed) const;
    // Call on every scroll; emits `selectionChanged` and `tick` as the rules say.
    Q_INVOKABLE void didScroll(double contentX);
    Q_INVOKABLE void setHapticFeedbackEnabled(bool enabled) { m_tracker.setHapticFeedbackEnabled(enabled); }
    // The selection to restore when the row appears: the one scrolling made last.
    Q_INVOKABLE int restoredSelection() const;
    // The content offset that puts cell `index` in the middle.
    Q_INVOKABLE double offsetOfCell(int index) const;
    // The same once the row has settled with `openIndex` open at `openWidth`: where to
    // scroll while the cells still resize (the engine's rule).
    Q_INVOKABLE double settledOffsetOfCell(int index, int openIndex, double openWidth, double rowWidth) const;
    // Where a row that appears anew rests: on the tab's selected control, else on the one
    // scrolling chose last.
    Q_INVOKABLE double restoredOffset(int selectedIndex, double openWidth, double rowWidth) const;

Q_SIGNALS:
    void countChanged();
    void selectionChanged(int index);
    void tick();

private:
    ControlRowTracker m_tracker;
    int m_count = 0;
};

} // namespace quillmere::app
