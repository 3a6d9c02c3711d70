#pragma once

#include "engine/scene/Behaviour.h"

/// A control that switches one play mode and shows it, also when something else has switched it.
class ModeButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool btnState MEMBER _btnState NOTIFY btnStateChanged FINAL)

public:
    Q_INVOKABLE void ChangeState();
    void SetBtn();

signals:
    void btnStateChanged();

protected:
    virtual bool IsOn() const = 0;
    virtual void Switch(bool on) = 0;

    void OnActivated() override { SetBtn(); }
    void OnFrame() override { SetBtn(); }

private:
    bool _btnState = false;
};

/// Easy mode, in which wrong colours are refused. It is not stored.
class EasyModeBtn : public ModeButton
{
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsOn() const override;
    void Switch(bool on) override;
};

/// Hold to draw: a moving finger pans the board, and one that is held still starts to stitch.
class HoldToDrawBTN : public ModeButton
{
    Q_OBJECT
    QML_ELEMENT

protected:
    bool IsOn() const override;
    void Switch(bool on) override;
};

/// Restricted mode, in which the board does not glide to cells off screen, and the notice about it.
class RestrictedModeBTN : public ModeButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString restrictedText MEMBER _restrictedText NOTIFY restrictedTextChanged FINAL)

public:
    /// The mode is "ON" or "OFF"; an empty one repeats the last notice.
    Q_INVOKABLE void ShowInfoField(const QString& mode);

signals:
    void restrictedTextChanged();
    /// The notice is to be played from its start.
    void noticeRequested();

protected:
    bool IsOn() const override;
    void Switch(bool on) override;

private:
    QString _restrictedText;
    bool _show = false;
};
