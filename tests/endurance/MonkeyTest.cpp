#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "framework/windows/PopUpManager.h"
#include "platform/Services.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"

#include <random>

namespace {

constexpr double kHour = 3600;
constexpr int kActionsBetweenChecks = 100;
/// The longest rest between two actions, taken in one frame: a frame costs the test several milliseconds.
constexpr double kLongestRest = 11;

/// Plays at random for an hour of the game's time: taps anywhere and on whatever has a name, strokes,
/// pinches, the back key, the wheel, pauses of up to a day, and other window sizes.
class Monkey : public OnlineTest
{
protected:
    QPointF AnyPoint()
    {
        const QSizeF size = Engine::Stage::Instance().Window()->size();
        return {Uniform(0, size.width() - 1), Uniform(0, size.height() - 1)};
    }

    /// The centre of a visible item that has a name, which is likely to be a control.
    QPointF AnyNamedItem()
    {
        std::vector<QQuickItem*> named;
        Engine::FindFrontmost(Engine::Stage::Instance().Canvas(), [&](QQuickItem* item) {
            if (!item->objectName().isEmpty() && item->isEnabled() && Engine::IsAlive(item) &&
                item->width() > 0 && item->height() > 0)
                named.push_back(item);
            return false;
        });
        return named.empty() ? AnyPoint() : CentreOf(named[_random() % named.size()]);
    }

    void Act()
    {
        const int action = static_cast<int>(_random() % 100);
        if (action < 30) {
            Tap(AnyNamedItem());
        } else if (action < 50) {
            Tap(AnyPoint());
        } else if (action < 65) {
            Drag(AnyPoint(), AnyPoint(), 1 + static_cast<int>(_random() % 6));
        } else if (action < 75) {
            const QPointF centre = AnyPoint();
            const QPointF apart(Uniform(10, 200), Uniform(-50, 50));
            const double to = Uniform(0.3, 2.5);
            for (int frame = 0; frame <= 6; ++frame) {
                const double spread = 1 + (to - 1) * frame / 6;
                Touch({centre - apart * spread, centre + apart * spread});
            }
            Touch({});
        } else if (action < 85) {
            PressBack();
        } else if (action < 90) {
            Wheel(AnyPoint(), static_cast<int>(_random() % 7) - 3);
        } else if (action < 97) {
            PauseFor(static_cast<qint64>(Uniform(1, 24 * kHour)));
        } else {
            static const std::array kSizes{QSize(540, 960), QSize(540, 1170), QSize(768, 1024)};
            Resize(kSizes.at(_random() % kSizes.size()));
        }
    }

    /// Leaves whatever is open with the back key, as a lost player would, until the lobby shows.
    [[nodiscard]] bool ReachLobby()
    {
        for (int tries = 0; tries < 40; ++tries) {
            if (Find("Lobby") && !Find("GamePlay") && !PopUpManager::IsShowing())
                return true;
            if (Find("SystemMessage/confirmBTN") && Find("GamePlay"))
                Tap(CentreOf(Find("SystemMessage/confirmBTN")));
            else
                PressBack();
            Advance(1);
        }
        return false;
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }

    std::mt19937 _random{2024};
};

TEST_F(Monkey, PlaysForAnHourWithoutBreakingAnything)
{
    // Links go nowhere; the desktop would open a browser.
    Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
    LaunchAs(Player::Returning);
    double played = 0;
    for (int actions = 1; played < kHour && !HasFatalFailure(); ++actions) {
        Act();
        const double rest = Uniform(kFrame, kLongestRest);
        Step(rest);
        played += rest;
        if (actions % kActionsBetweenChecks == 0) {
            ASSERT_TRUE(ReachLobby()) << "After " << actions << " actions the lobby cannot be reached";
            ASSERT_THAT(console.TakeWarnings(), testing::IsEmpty());
        }
    }
    ASSERT_TRUE(ReachLobby());
}

} // namespace
