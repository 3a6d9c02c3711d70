#pragma once

#include "engine/scene/Behaviour.h"

/// Turns the addresses in a label into links, and opens the one that is clicked.
class LinkInTextClick : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The label; the parent when it is not set.
    Q_PROPERTY(QQuickItem* textMessage MEMBER _textMessage FINAL)

public:
    /// The markup of a link, which shows a long address without its middle.
    static QString ShortLink(const QString& link);
    /// Rewrites the label's plain text; the rest of it is escaped.
    Q_INVOKABLE void CheckLinks();

protected:
    void OnCreated() override;

private slots:
    void OpenLink(const QString& link);

private:
    QPointer<QQuickItem> _textMessage;
    QString _linkedText;
};
