#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace quillmere::app {

// Haptic feedback: this platform has none, so every call does nothing. The screens call it
// where a touch device would play one, so one can be added here.
class Haptics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE void impact(const QString& style = QStringLiteral("medium")) { (void)style; }
    Q_INVOKABLE void notifySuccess() {}
};

} // namespace quillmere::app
