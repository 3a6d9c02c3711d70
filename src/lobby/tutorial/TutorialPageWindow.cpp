/*
 * Drives the tutorial's pages. Dots, swipes and the step methods lead to SwitchToTab, which sets
 * the page, restarts the countdown and asks the view to snap. CloseThisWindow, called by the
 * countdown or from outside, reports the step reached and stores that the tutorial is over.
 */
#include "lobby/tutorial/TutorialPageWindow.h"

#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "backend/boot/GLOBAL.h"
#include "backend/content/AssetProvider.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "game/input/ZoomAndMove.h"
#include "game/rules/StitchController.h"
#include "platform/IFacebookEvents.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Firebase = Assets::Scripts::Firebase::FirebaseAnalyticsExtension;

constexpr double kLastPageSeconds = 5;
constexpr double kSlowestFlick = 50;

void Report(const QString& event)
{
    Firebase::SendEvent(event);
    Platform::Get<Platform::IFacebookEvents>().LogAppEvent(event);
}

} // namespace

void TutorialPageWindow::OnFirstFrame()
{
    if (!OpenedInTutorialPattern)
        Report("tutorial_start");
}

QQuickItem* TutorialPageWindow::MakePage(int index, QQuickItem* slot) const
{
    if (index < 0 || index >= mPageCount)
        return nullptr;
    return AssetProvider::GetPrefab(Engine::Format("Page{0}", index + 1)).Instantiate(slot);
}

void TutorialPageWindow::SwitchToTab(int index)
{
    // Clamping lets the step methods run past either end: with 6 pages, 6 becomes 5 and -1 becomes
    // 0.
    _currnetTabIndex = std::clamp(index, 0, mPageCount - 1);
    // Leaving the last page, or coming to it again, ends the earlier countdown.
    _autoClose.Stop();
    if (_currnetTabIndex == mPageCount - 1 && !OpenedInTutorialPattern)
        _autoClose = CallLater(kLastPageSeconds, [this] { CloseThisWindow(); });
    emit pageChanged();
    emit snapRequested();
}

void TutorialPageWindow::OnDotClicked(int index)
{
    if (index != _currnetTabIndex)
        SwitchToTab(index);
}

void TutorialPageWindow::OnEndDrag(double velocity, int nearestPage, double pageLeft)
{
    int page = nearestPage;
    // A flick turns the page only if the nearest one is not still short of its place: velocity 60,
    // page 2 and pageLeft 10 give page 1, but pageLeft -10 keeps page 2.
    if (std::abs(velocity) >= kSlowestFlick) {
        if (velocity > 0 && pageLeft >= 0)
            --page;
        else if (velocity < 0 && pageLeft <= 0)
            ++page;
    }
    // Called even for an unchanged page, since the dragged list must still snap back.
    SwitchToTab(page);
}

void TutorialPageWindow::CloseThisWindow()
{
    // A second call while the window is leaving would report the end twice.
    if (IsLeaving())
        return;
    // The services' reports are keyed by these names, the trailing blank included.
    const int step = _currnetTabIndex + 1;
    Firebase::SendEvent("skip_tutorial", "after_step ", step);
    Platform::Get<Platform::IFacebookEvents>().LogAppEvent("tutorial_end", {{"after_step", step}});
    Report("tutorial_end");

    Engine::Preferences::SetInt("tutorial", 1);
    Tessaly::UI::ZoomAndMove::CanTouch = true;
    // A new player starts stitching with the first thread, on a board that keeps still. A player who only
    // read the help goes back to their own thread, place and modes.
    if (!OpenedInTutorialPattern) {
        Tessaly::Stitch::StitchController::SetColor(0);
        GLOBAL::SetRestricted(true);
    }
    Close();
}
