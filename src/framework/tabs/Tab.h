#pragma once

#include "framework/audio/PlaySound.h"

/// The button of one page of a TabManager. The selected tab's button cannot be clicked.
class Tab : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// A term, for the template to translate.
    Q_PROPERTY(QString label MEMBER _label NOTIFY changed FINAL)
    Q_PROPERTY(bool clickable READ IsClickable NOTIFY changed FINAL)
    Q_PROPERTY(PlaySound* sound MEMBER _sound NOTIFY changed FINAL)

public:
    /// An empty label leaves the one that is there.
    void Init(const QString& buttonLabel, std::function<void()> onClick, bool state);
    void SetLelected(bool state);
    Q_INVOKABLE void Clicked();

    bool IsClickable() const { return _clickable; }

signals:
    void changed();

private:
    QString _label;
    bool _clickable = true;
    PlaySound* _sound = nullptr;
    std::function<void()> _onClick;
};
