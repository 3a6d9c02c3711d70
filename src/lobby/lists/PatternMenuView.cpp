/*
 * Acts on the pattern in Meta, which Open sets and Close leaves in place. Continuing, erasing and
 * sharing are handed to MenuController by pattern id, and the two erasing actions pass through
 * AskBeforeErasing first. Saving goes to the share object instead and leaves the menu open.
 */
#include "lobby/lists/PatternMenuView.h"

#include "engine/scene/Items.h"
#include "framework/windows/PopUpManager.h"
#include "framework/windows/WindowView.h"
#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {

void PatternMenuView::Open(const PatternMetaPtr& meta, bool enableClear)
{
    Meta = meta;
    _enableClear = enableClear;
    _open = true;
    // This emits changed, which also announces _open and _enableClear, so both are set before it.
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
    // QT_TRANSLATE_NOOP only marks the texts for translation, so they are passed on in their
    // source language.
    AskBeforeErasing(kRenewKey,
                     QT_TRANSLATE_NOOP("Terms", "Erase every stitch of this picture and start it over? This "
                                                "cannot be undone."),
                     QT_TRANSLATE_NOOP("Terms", "Start over"), [this] {
                         // Erasing comes first so that the game opens on an empty picture. It
                         // closes the menu but keeps Meta, which OnContinue still needs.
                         Clear();
                         OnContinue();
                     });
}

void PatternMenuView::OnClear()
{
    AskBeforeErasing(kClearKey,
                     QT_TRANSLATE_NOOP("Terms", "Erase every stitch of this picture? This cannot be undone."),
                     QT_TRANSLATE_NOOP("Terms", "Erase"), [this] { Clear(); });
}

void PatternMenuView::AskBeforeErasing(const QString& key, const QString& question, const QString& confirm,
                                       const std::function<void()>& erase)
{
    if (!Meta)
        return;
    // A picture with nothing stitched loses nothing.
    if (Meta->PatternState == PatternStates::Clear)
        return erase();
    PopUpManager::ShowAlert(
        PopUpType::SystemMessage, key, false, question, 0, Engine::Guarded(this, erase), [] {},
        QVariant::fromValue(DestructiveConfirm{confirm}));
}

void PatternMenuView::Clear()
{
    // The alert is answered later, so Meta is checked again here.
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

} // namespace Tessaly::Stitch::UI
