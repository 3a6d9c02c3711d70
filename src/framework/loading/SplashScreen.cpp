/*
 * Holds the state of the launch screen and emits one shared signal when it changes, so that QML
 * reads the properties again. The static setters reach the screen through _instance, which
 * OnActivated fills, and do nothing before that. The wait screen reuses the same item with the
 * caption alone.
 */
#include "framework/loading/SplashScreen.h"

#include "engine/core/App.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"

namespace {

constexpr double kBarHiddenFrom = 0.9;
constexpr double kResizedBackWidth = 0.85;
constexpr double kResizedLogo = 0.9;
// A power of two and not, since the renderer compiles for each.
constexpr std::array kWarmUpSides{64, 90};

} // namespace

void SplashScreen::UpdateProgressBar(int loadingStagesTotal)
{
    ++_loadCounter;
    // The total never falls below the steps counted, so an estimate that is too low cannot push
    // the progress above 1.
    _stagesTotal = std::max(loadingStagesTotal, _loadCounter);
    // Step 9 of 10 reaches the limit and hides the bar; later steps do not bring it back.
    if (Progress() >= kBarHiddenFrom)
        _progressBarShown = false;
    emit changed();
}

QString SplashScreen::ProgressText() const
{
    // Rounded up in whole numbers: as a fraction, 7 of 25 would come to 29 %.
    const int percent = (100 * _loadCounter + _stagesTotal - 1) / _stagesTotal;
    return _loadCounter == 0 || _waiting ? _caption : Engine::Format("{0} {1}%", _caption, percent);
}

void SplashScreen::SetAnimState(const QString& key)
{
    if (_instance)
        _instance->AnimState(key);
}

void SplashScreen::SetWarmingUp(bool state)
{
    if (!_instance || state == _instance->WarmingUp())
        return;
    // The list holds bare pointers to textures that _warmUpPictures owns, so both are emptied and
    // refilled together, and the signal waits until they agree.
    _instance->_warmUpPictures.clear();
    _instance->_warmUpList.clear();
    if (state) {
        for (const int side : kWarmUpSides) {
            _instance->_warmUpPictures.push_back(Engine::Texture::Make(side, side));
            _instance->_warmUpList.append(_instance->_warmUpPictures.back().get());
        }
    }
    emit _instance->changed();
}

void SplashScreen::SetConnectionTrouble(bool state)
{
    if (!_instance || std::exchange(_instance->_connectionTrouble, state) == state)
        return;
    emit _instance->changed();
}

void SplashScreen::Quit()
{
    Engine::App::Quit();
}

void SplashScreen::OnActivated()
{
    _instance = this;
    Engine::Stage::Instance().SetChangesWaitForFrames(false);
}

void SplashScreen::OnDeactivated()
{
    Engine::Stage::Instance().SetChangesWaitForFrames(true);
}

void SplashScreen::ShowWaitScreen(bool state)
{
    _waiting = state;
    // Lifting the cover leaves the bar hidden as well.
    _progressBarShown = false;
    emit changed();
    if (state)
        AnimState({});
    setVisible(state);
}

void SplashScreen::DisableBlackBG()
{
    _blackBGShown = false;
    emit changed();
}

void SplashScreen::ResizeSplash()
{
    _backWidthScale = kResizedBackWidth;
    _logoScale = kResizedLogo;
    emit changed();
}
