#pragma once

#include "models/MainScreenViewModel.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

namespace quillmere::app {

// The composition guides drawn over the shown picture, the same way an export draws them
// for a picture of the item's size: so what the painter sees is what the export holds.
// Repaints whenever a setting of the document changes.
class GuideLinesItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmere::MainScreenViewModel* document READ document WRITE setDocument NOTIFY documentChanged FINAL)

public:
    explicit GuideLinesItem(QQuickItem* parent = nullptr);

    MainScreenViewModel* document() const { return m_document; }
    void setDocument(MainScreenViewModel* document);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void documentChanged();

private:
    QPointer<MainScreenViewModel> m_document;
    class DocumentObserver* m_observer;
};

} // namespace quillmere::app
