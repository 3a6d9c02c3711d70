#pragma once

#include "platform/ILinkOpener.h"

#include <QStringList>

/// A link opener that only notes the addresses, and answers that they opened unless told otherwise.
struct RecordingOpener : Platform::ILinkOpener
{
    void Open(const QString& address) override { opened.append(address); }
    bool TryOpen(const QString& address) override
    {
        opened.append(address);
        return opens;
    }

    QStringList opened;
    bool opens = true;
};
