#pragma once

#include "framework/tabs/AnimationEnd.h"

#include <QColor>

namespace Tessaly::Stitch::UI {

/// A tab button that stands alone, and hides its tab only once that has faded out.
class MenuTabOpener : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER Title NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* objTab MEMBER _objTab NOTIFY changed FINAL)
    /// What the template's fade follows, and what tells of its end; without that the tab hides at once.
    Q_PROPERTY(bool activate MEMBER _activate NOTIFY changed FINAL)
    Q_PROPERTY(AnimationEnd* animationEnd MEMBER _animationEnd NOTIFY changed FINAL)
    Q_PROPERTY(QColor colorButtonActive MEMBER _colorButtonActive NOTIFY changed FINAL)
    Q_PROPERTY(QColor colorButtonInactive MEMBER _colorButtonInactive NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonColor READ ButtonColor NOTIFY changed FINAL)

public:
    void SetActive(bool state, const std::function<void()>& callback);
    /// Keeps a hide that is under way from completing.
    Q_INVOKABLE void Interrupt();

    QColor ButtonColor() const { return _shown ? _colorButtonActive : _colorButtonInactive; }

    QString Title;

signals:
    void changed();

private:
    void Show(bool shown, const std::function<void()>& callback);

    QQuickItem* _objTab = nullptr;
    AnimationEnd* _animationEnd = nullptr;
    QColor _colorButtonActive;
    QColor _colorButtonInactive;
    bool _activate = false;
    bool _shown = false;
};

} // namespace Tessaly::Stitch::UI
