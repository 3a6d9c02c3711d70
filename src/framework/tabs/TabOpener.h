#pragma once

#include "engine/scene/Behaviour.h"

#include <QColor>

namespace Tessaly::UI {

/// The button of a tab: it shows or hides the tab's item and gives the button its colour.
class TabOpener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objTab MEMBER ObjTab NOTIFY openerChanged FINAL)
    Q_PROPERTY(bool controlTab MEMBER ControlTab NOTIFY openerChanged FINAL)
    Q_PROPERTY(QColor colorButtonActive MEMBER ColorButtonActive NOTIFY openerChanged FINAL)
    Q_PROPERTY(QColor colorButtonInactive MEMBER ColorButtonInactive NOTIFY openerChanged FINAL)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openerChanged FINAL)
    /// The colour for the button's graphic.
    Q_PROPERTY(QColor buttonColor READ ButtonColor NOTIFY openerChanged FINAL)

public:
    virtual void SetActive(bool state, std::function<void()> callback);

    bool IsOpen() const { return _open; }
    QColor ButtonColor() const { return _open ? ColorButtonActive : ColorButtonInactive; }
    QQuickItem* TransformButton() { return this; }
    QQuickItem* Tab() const { return ObjTab; }

    QQuickItem* ObjTab = nullptr;
    /// Off leaves the showing and hiding of the tab's item to someone else.
    bool ControlTab = true;
    QColor ColorButtonActive;
    QColor ColorButtonInactive;

signals:
    void openerChanged();

private:
    bool _open = false;
};

} // namespace Tessaly::UI
