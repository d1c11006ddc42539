#pragma once

#include "imaging/ValueHandleSlider.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqml.h>

namespace quillmere {
class ValuesModel;
}

namespace quillmere::app {

// The values panel's C++: the value slider (`MultiHandleSlider`) draws the handles listed
// here and reports each gesture; the rules class `ValueHandleSlider` decides where a
// dragged handle may go, and the new hands are written to the model at every step, so the
// picture follows the drag. Also the "Number of values" stepper (2…12, and a change
// switches values on).
class ValueSliderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::ValuesModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
    // One entry per hand, in list order: { position (0…1), color, selected }.
    Q_PROPERTY(QVariantList handles READ handles NOTIFY handsChanged FINAL)
    // How many hands; changes only when hands are added or removed, so the handles (and a
    // drag in progress) stay while the hands move.
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(int draggedIndex READ draggedIndex NOTIFY draggedIndexChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor NOTIFY selectionColorChanged FINAL)
    Q_PROPERTY(int numberOfValues READ numberOfValues NOTIFY numberOfValuesChanged FINAL)
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY numberOfValuesChanged FINAL)
    Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY numberOfValuesChanged FINAL)
    // A movement shorter than this (points) is a tap.
    Q_PROPERTY(double minimumDragDistance READ minimumDragDistance CONSTANT FINAL)

public:
    explicit ValueSliderController(QObject* parent = nullptr);

    ValuesModel* model() const { return m_model; }
    void setModel(ValuesModel* model);
    QVariantList handles() const;
    int count() const { return m_count; }
    int draggedIndex() const { return m_draggedIndex; }
    QColor selectionColor() const;
    int numberOfValues() const;
    bool canDecrease() const;
    bool canIncrease() const;
    double minimumDragDistance() const { return ValueHandleSlider::minimumDragDistance; }

    // The handle at `index` has moved `translationX` points since its drag began, on a
    // track `trackWidth` wide.
    Q_INVOKABLE void drag(int index, double translationX, double trackWidth);
    Q_INVOKABLE void endDrag();
    // A tap on the handle at `index` toggles its step's selection.
    Q_INVOKABLE void tap(int index);

    Q_INVOKABLE void decrease();
    Q_INVOKABLE void increase();

Q_SIGNALS:
    void modelChanged();
    void handsChanged();
    void countChanged();
    void draggedIndexChanged();
    void selectionColorChanged();
    void numberOfValuesChanged();

private:
    void step(bool up);
    void setDraggedIndex(int index);
    void updateCount();

    QPointer<ValuesModel> m_model;
    ValueHandleSlider m_slider;
    std::optional<QUuid> m_draggedId;
    int m_draggedIndex = -1;
    int m_count = 0;
};

} // namespace quillmere::app
