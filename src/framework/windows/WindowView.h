#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/windows/CallObject.h"

#include <optional>

/// The data of a message that asks before work is thrown away: its confirm button says what is lost and looks
/// like a warning.
struct DestructiveConfirm
{
    /// A text of the context "Terms".
    QString confirmText;
};

/// The base of every queued window, and by itself a message with a confirm and a decline button.
class WindowView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString messageText MEMBER _messageText NOTIFY requestChanged FINAL)
    Q_PROPERTY(bool canDecline MEMBER _canDecline NOTIFY requestChanged FINAL)
    /// The name of the header's picture.
    Q_PROPERTY(QString topArt MEMBER _topArt NOTIFY requestChanged FINAL)
    /// The header's picture for each priority.
    Q_PROPERTY(QStringList topColrs MEMBER _topColrs FINAL)
    /// Empty for the usual confirm button.
    Q_PROPERTY(QString confirmText MEMBER _confirmText NOTIFY requestChanged FINAL)
    Q_PROPERTY(bool destructive MEMBER _destructive NOTIFY requestChanged FINAL)

public:
    /// An override keeps the request in `data`, by itself or by calling this.
    virtual void SetData(const CallObject& request);

    /// Runs the agree action and closes.
    Q_INVOKABLE virtual void Confirm();
    /// Runs the cancel action, or the agree action when there is none, and closes.
    Q_INVOKABLE void Close();

    bool OnBackKey() override;

signals:
    void requestChanged();

protected:
    std::optional<CallObject> data;

private:
    void CloseAfter(const std::function<void()>& action);

    QString _messageText;
    bool _canDecline = false;
    QString _topArt;
    QStringList _topColrs;
    QString _confirmText;
    bool _destructive = false;
};
