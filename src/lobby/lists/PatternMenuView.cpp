#include "lobby/lists/PatternMenuView.h"

#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {

void PatternMenuView::Open(const PatternMetaPtr& meta, bool enableClear)
{
    Meta = meta;
    _enableClear = enableClear;
    _open = true;
    LoadPictures();
}

void PatternMenuView::Close()
{
    _open = false;
    emit changed();
}

void PatternMenuView::OnContinue()
{
    if (!Meta)
        return;
    MenuController::instance->OpenGame(Meta->PatternId, {}, _transformPattern, false);
    Close();
}

void PatternMenuView::OnRenew()
{
    OnClear();
    OnContinue();
}

void PatternMenuView::OnClear()
{
    if (!Meta)
        return;
    MenuController::instance->ClearPattern(Meta->PatternId);
    Close();
}

void PatternMenuView::OnShare()
{
    if (Meta)
        MenuController::instance->OpenShare(Meta->PatternId, _transformPattern);
    Close();
}

void PatternMenuView::OnSave()
{
    _share->SetType(PostShareAction::CameraRoll);
    _share->ShareScreenShot();
}

double PatternMenuView::Aspect() const
{
    return Meta && Meta->Height > 0 ? static_cast<double>(Meta->Width) / Meta->Height : 1;
}

} // namespace Tessaly::Stitch::UI
