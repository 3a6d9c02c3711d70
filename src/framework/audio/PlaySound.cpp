/*
 * Passes its parent's appearance, disappearance and clicks to AudioManager as effects.
 */
#include "framework/audio/PlaySound.h"

#include "framework/audio/AudioManager.h"

void PlaySound::ClickSound() const
{
    AudioManager::PlayFx(_clickSound);
}

void PlaySound::OnCreated()
{
    // The signal is looked up at run time, so a parent without a parameterless clicked() is simply
    // left unconnected.
    if (parentItem() && parentItem()->metaObject()->indexOfSignal("clicked()") >= 0)
        connect(parentItem(), SIGNAL(clicked()), this, SLOT(ClickSound()));
}

void PlaySound::OnActivated()
{
    AudioManager::PlayFx(_enableSound);
}

void PlaySound::OnDeactivated()
{
    AudioManager::PlayFx(_disableSound);
}
