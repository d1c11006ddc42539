#pragma once

#include "screens/ControlRowTracker.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The control row's scrolling decisions for the row's QML: the cells report their frames,
// the row reports its scrolling, and this says where to rest and which control is selected.
class ControlRowModel : public QObject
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
    // The same once the row has settled with `openIndex` open at `openWidth` (every other
    // cell `cellWidth` wide, `spacing` apart): where to scroll while the cells still resize.
    // An open cell whose capsule would run past the row's right edge on a narrow window is
    // moved left just enough to show it whole, never so far that it stops being selected.
    Q_INVOKABLE double settledOffsetOfCell(int index, int openIndex, double openWidth, double rowWidth,
                                           double cellWidth = 50, double spacing = 20) const;

Q_SIGNALS:
    void countChanged();
    void selectionChanged(int index);
    void tick();

private:
    ControlRowTracker m_tracker;
    int m_count = 0;
};

} // namespace quillmere::app
