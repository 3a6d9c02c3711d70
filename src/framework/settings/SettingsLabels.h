#pragma once

#include "engine/scene/Behaviour.h"

/// The line that names the app, its version, the system's language and the platform.
class AppVersionText : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text CONSTANT FINAL)

public:
    static QString Text();
};

/// Copies the text of the label that is its parent, or else its own, to the clipboard.
class CopyUIText : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hashtag MEMBER Hashtag NOTIFY changed FINAL)

public:
    Q_INVOKABLE void CopyText2ClipBoard();

    QString Hashtag;

signals:
    void changed();
    /// One of these two is also raised on activation, by what the clipboard holds.
    void copied();
    void notCopied();

protected:
    void OnActivated() override;

private:
    const QString& Text();
};
