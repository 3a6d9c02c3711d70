#include "game/completion/Congratulations.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/promos/PromoManager.h"
#include "framework/audio/AudioManager.h"

namespace Tessaly::Stitch::UI {

void Congratulations::ShowWindow(const PatternMeta& meta, const PatternDataPtr& pattern,
                                 const PatternHistoryPtr& history)
{
    if (UserManager::Info().scriptData.newPlayer_SEG == "firstSession") {
        GSServer::ChangeFirstSessionSegment();
        GLOBAL::SetRestricted(false);
    }
    _drawingAnimation->AnimationEndAction = OnAnimationEnd;
    _drawingAnimation->StartHistoryAnimation(meta, pattern, history);
    _hashTag = GeneralGameConfig::Instance().Value().shareHashTag;
    emit changed();
}

void Congratulations::OnAnimationEnd()
{
    AudioManager::PlayFx(SoundsTypes::victory_1);
    PromoManager::CheckPlacement("PatternComplete");
}

void Congratulations::Close()
{
    if (UserManager::instance)
        UserManager::instance->UpdateData();
    emit onClose();
}

bool Congratulations::OnBackKey()
{
    Close();
    return true;
}

} // namespace Tessaly::Stitch::UI
