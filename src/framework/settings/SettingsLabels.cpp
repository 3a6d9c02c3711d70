/*
 * Builds the version line and copies label text, with Hashtag as both the cache of the parent's
 * text and the fallback for it.
 */
#include "framework/settings/SettingsLabels.h"

#include "engine/core/App.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <QClipboard>
#include <QGuiApplication>

QString AppVersionText::Text()
{
    const auto& device = Platform::Get<Platform::IDevice>();
    return QStringList{Engine::App::ProductName(), Engine::App::Version(), device.SystemLanguage(),
                       device.PlatformName()}
        .join(' ');
}

void CopyUIText::CopyText2ClipBoard()
{
    if (Text().isEmpty())
        return;
    // Text() above has just refreshed Hashtag, so the field is current here.
    QGuiApplication::clipboard()->setText(Hashtag);
    emit copied();
}

void CopyUIText::OnActivated()
{
    // Text() must stay on the left, since it updates Hashtag before the comparison.
    if (!Text().isEmpty() && Hashtag == QGuiApplication::clipboard()->text())
        emit copied();
    else
        emit notCopied();
}

const QString& CopyUIText::Text()
{
    if (const QVariant shown = parentItem()->property("text"); shown.isValid())
        Hashtag = shown.toString();
    return Hashtag;
}
