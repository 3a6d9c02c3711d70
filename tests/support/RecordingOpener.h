#pragma once

#include "platform/ILinkOpener.h"

#include <QStringList>

/// A link opener that only notes the addresses.
struct RecordingOpener : Platform::ILinkOpener
{
    void Open(const QString& address) override { opened.append(address); }

    QStringList opened;
};
