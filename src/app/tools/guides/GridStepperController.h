#pragma once

#include "guides/GridStepper.h"
#include "models/MainScreenViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include <optional>

namespace quillmere::app {

class DocumentObserver;

// What one guide stepper shows and does: the grid's line counts or an armature guide's
// added lines, by `guide` (grid, dynamic symmetry, harmonic armature) and direction.
// The rules (limits, the new line's place, switching the guide on) are the engine's
// stepper actions; this follows the document so the value and buttons stay current.
class GridStepperController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(quillmere::GuideKind guide READ guide WRITE setGuide NOTIFY documentChanged FINAL)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY documentChanged FINAL)
    Q_PROPERTY(int value READ value NOTIFY changed FINAL)
    Q_PROPERTY(bool minusEnabled READ minusEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool plusEnabled READ plusEnabled NOTIFY changed FINAL)

public:
    explicit GridStepperController(QObject* parent = nullptr);

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);
    GuideKind guide() const { return m_guide; }
    void setGuide(GuideKind guide);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);

    int value() const;
    bool minusEnabled() const;
    bool plusEnabled() const;

    Q_INVOKABLE void decrement();
    Q_INVOKABLE void increment();

Q_SIGNALS:
    void documentChanged();
    void changed();

private:
    // The engine's stepper for the current guide and direction; none without a document or
    // for an unknown guide.
    std::optional<GridStepper> stepper() const;
    void watchModel();

    QPointer<MainScreenViewModel> m_document;
    GuideKind m_guide = GuideKind::grid;
    bool m_vertical = true;
    DocumentObserver* m_observer;
};

} // namespace quillmere::app
