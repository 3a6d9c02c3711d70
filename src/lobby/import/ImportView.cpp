/*
 * Shows the picture, works out what pattern the slider's position gives and sells it. A new or
 * turned picture goes through ShowPicture, which rebuilds the preview and, if its size differs,
 * the choice of cells, colours and price. OnUseThisImage hands that choice to the MenuController
 * with two callbacks, one to charge and one for the end. _applying and _busy decide which actions
 * are open, and one changed signal refreshes the bindings.
 */
#include "lobby/import/ImportView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"
#include "platform/IPermissions.h"
#include "platform/Services.h"

namespace Tessaly::UI::Stitch {
namespace {

constexpr double kClosingSeconds = 1;
constexpr double kNotMadeToastSeconds = 5;

/// Nothing has been charged when any of these is told.
const char* NotMadeMessage(Tessaly::Stitch::UI::MenuController::ImportEnd end)
{
    using End = Tessaly::Stitch::UI::MenuController::ImportEnd;
    switch (end) {
    case End::NoRoom:
        return QT_TRANSLATE_NOOP("Terms", "The device's storage is full, so the pattern cannot be kept. Free "
                                          "some space and try again: no coins were taken.");
    case End::NotKept:
        return QT_TRANSLATE_NOOP("Terms", "The pattern cannot be kept: the storage is locked. No coins were "
                                          "taken.");
    case End::NotBuilt:
        return QT_TRANSLATE_NOOP("Terms", "No pattern could be made of this picture. Please try another: no "
                                          "coins were taken.");
    // Made would land here too, but the caller returns before asking for its message.
    default:
        return QT_TRANSLATE_NOOP("Terms", "The pattern could not be bought. Please try again.");
    }
}

} // namespace

void ImportView::OnActivated()
{
    Platform::Get<Platform::IPermissions>().Request(Platform::IPermissions::kCamera);
    // Fills in the choice even if no camera is found. Without a picture the aspect is 1, so the
    // initial size of 40 gives 40 by 40 cells and 8 colours.
    UpdateSize();
    if (!InitializeCamera())
        GLOBAL::Log("Can't initialize the camera", LogType::Error);
}

void ImportView::OnSizeChanged(double size)
{
    _size = std::clamp(size, SizeMin(), SizeMax());
    // For size 100 and aspect 4 the stretch is 0.5, giving 200 by 50 cells, as many as 100 by 100.
    // The colours are 8 + floor(60 * 24 / 160) = 17, and of three prices the second applies.
    _choice = ImportChoice::For(_size, Aspect(), GeneralGameConfig::Instance().Value().ImportPrices);
    emit changed();
}

void ImportView::OnRotate(bool clockwise)
{
    // Only the flips are turned. The picture stays as it came, so repeated turns do not build on
    // one another.
    _flips = _flips.Turned(clockwise);
    ShowPicture(_currentPicture);
}

void ImportView::OnUseThisImage()
{
    // The apply panel opens only once there is a preview, which is read below.
    if (_busy || !_applying || IsLeaving())
        return;
    if (UserManager::Info().currencies.Coins < _choice.price) {
        PopUpManager::ShowAlert(PopUpType::OutOfCoins, "OutOfCoins", false, " ", 0);
        return;
    }

    const auto& controller = Tessaly::Stitch::UI::MenuController::instance;
    if (!controller)
        return;
    SetBusy(true);
    using End = Tessaly::Stitch::UI::MenuController::ImportEnd;
    // The price is copied now, since the slider can still change _choice while the payment is on
    // its way.
    const auto charge = [price = _choice.price](std::function<void()> paid, std::function<void()> refused) {
        UserManager::ImportAprove(price, std::move(paid), std::move(refused));
    };
    // What is paid for is made whether or not this window is still there for the reply.
    const auto ended = [price = _choice.price, window = Engine::Ref(this)](End end) {
        if (end == End::Made) {
            AnalyticsManager::CoinEarnedOrSpendEvent("buy_import", price);
            if (window)
                window->Close();
            return;
        }
        // The player is told even if the window has gone; only the unlocking needs it.
        PopUpManager::ShowInfoField(NotMadeMessage(end), kNotMadeToastSeconds);
        if (window)
            window->SetBusy(false);
    };
    controller->CreateCustomPattern(_choice.patternSize, _choice.paletteSize,
                                    Engine::Texture::FromImage(_preview->Image()), charge, ended);
}

void ImportView::OnRetakeImage()
{
    if (_busy)
        return;
    DetachCamera();
    // InitializeCamera clears the picture too, but only when it finds a device.
    ShowImportPanel();
    InitializeCamera();
}

void ImportView::Close()
{
    if (IsLeaving())
        return;
    Engine::Destroy(this, kClosingSeconds);
    // Not Close: a window that has opened over this one stays, and frees the queue itself.
    PopUpManager::Withdraw(ToString(PopUpType::Import));
}

double ImportView::Aspect() const
{
    // The cast prevents a whole-number division: 3 by 4 gives 0.75, not 0.
    return _preview ? static_cast<double>(_preview->Width()) / _preview->Height() : 1;
}

void ImportView::ShowPicture(const QImage& picture)
{
    _currentPicture = picture;
    // The old texture must outlive the bindings that still point at it.
    const Engine::TexturePtr old = std::exchange(
        _preview, picture.isNull() ? nullptr : Engine::Texture::FromImage(_flips.AppliedTo(picture)));
    // An equal size means an equal aspect, so the choice still holds and camera frames need only
    // the signal. UpdateSize emits it by itself.
    if (old && _preview && old->Size() == _preview->Size())
        emit changed();
    else
        UpdateSize();
}

void ImportView::ShowImportPanel()
{
    // Cleared first, so that the signal from ShowPicture already reports the new panel.
    _applying = false;
    ShowPicture({});
}

void ImportView::ShowApplyPanel()
{
    _applying = true;
    emit changed();
}

void ImportView::SetBusy(bool busy)
{
    _busy = busy;
    emit changed();
}

} // namespace Tessaly::UI::Stitch
