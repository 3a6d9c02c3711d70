#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "engine/core/Files.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

#include <QLocale>

#include <random>

namespace {

constexpr int kStrawberry = 101;
constexpr int kNewPlayersCoins = 300;
constexpr int kEarned = 1234;
constexpr int kReward = 50;
constexpr qsizetype kPage = 4096;

enum class Damage { CutShort, ZeroedPages, Garbage, Empty, OneByte };

std::string NameOf(const testing::TestParamInfo<Damage>& info)
{
    constexpr std::array kNames{"CutShort", "ZeroedPages", "Garbage", "Empty", "OneByte"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

QByteArray Damaged(const QByteArray& whole, Damage damage)
{
    switch (damage) {
    case Damage::CutShort:
        return whole.left(whole.size() / 2);
    case Damage::ZeroedPages: {
        QByteArray bytes = whole;
        return bytes.replace(kPage, 4 * kPage, QByteArray(4 * kPage, '\0'));
    }
    case Damage::Garbage: {
        std::mt19937 random(7);
        QByteArray bytes(whole.size(), 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    }
    case Damage::Empty:
        return {};
    case Damage::OneByte:
        return "S";
    }
    return whole;
}

/// The game with its built-in backend, whose database is damaged between two runs.
class DamagedDatabase : public GameTest
{
protected:
    DamagedDatabase() : GameTest(Unopened()) { Open(); }

    QString ServerFile(const QString& name) const { return options.dataFolder + "/server/" + name; }

    void LaunchToLobby()
    {
        Launch();
        ASSERT_TRUE(AdvanceUntil([] {
            return GLOBAL::instance && GLOBAL::instance->CurrentStage() == LaunchStages::Done;
        })) << console.Lines().join('\n').toStdString();
        ASSERT_TRUE(AdvanceUntil([this] { return !Find("SplashScreen"); }));
    }

    /// A first session in which the player earns coins, is rewarded for a finished picture and is past
    /// the tutorial; then the game is quit.
    void Play()
    {
        LaunchToLobby();
        const int coins = UserManager::Info().currencies.Coins;
        UserManager::UseCurrency("Coins", -kEarned, "reward");
        UserManager::PatternComplete(kStrawberry, kReward);
        GSServer::ChangeFirstSessionSegment();
        ASSERT_TRUE(AdvanceUntil([&] {
            return UserManager::Info().currencies.Coins == coins + kEarned + kReward &&
                   UserManager::Info().RewardForPatternGiven(kStrawberry);
        }));
        Advance(1);
        userId = UserManager::Info().userId;
        quitAt = Engine::Time::UtcNow().toLocalTime();
        Quit();
    }

    void Damage(const QString& name, Damage damage) const
    {
        const QByteArray whole = Engine::Files::Read(ServerFile(name)).value_or("");
        ASSERT_GT(whole.size(), 8 * kPage) << name.toStdString();
        ASSERT_TRUE(Engine::Files::Write(ServerFile(name), Damaged(whole, damage)));
    }

    /// Launches again, and answers with the text of the window that tells what became of the account.
    QString Relaunch()
    {
        Open();
        LaunchToLobby();
        if (!WaitFor("SystemMessage"))
            return {};
        const QString told = TextOf("SystemMessage/messageTxt");
        Press("SystemMessage/confirmBTN");
        return told;
    }

    static QString DateOf(const QDateTime& time)
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        return english.toString(time.date(), QLocale::LongFormat) + " at " +
               english.toString(time.time(), QLocale::ShortFormat);
    }

    QString userId;
    QDateTime quitAt;
};

class DamagedDatabaseFile : public DamagedDatabase, public testing::WithParamInterface<Damage>
{
};

/// The account is put back as it was when the game was last quit, and the player is told so.
TEST_P(DamagedDatabaseFile, GoesOnFromTheCopyKeptAtQuit)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const QByteArray whole = Engine::Files::Read(ServerFile("backend.sqlite")).value_or("");
    ASSERT_NO_FATAL_FAILURE(Damage("backend.sqlite", GetParam()));
    const QByteArray damaged = Engine::Files::Read(ServerFile("backend.sqlite")).value_or("");

    const QString told = Relaunch();
    EXPECT_THAT(told.toStdString(), testing::HasSubstr(DateOf(quitAt).toStdString()));
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("coins"));
    EXPECT_EQ(UserManager::Info().userId, userId);
    EXPECT_EQ(UserManager::Info().currencies.Coins, kNewPlayersCoins + kEarned + kReward);
    EXPECT_TRUE(UserManager::Info().RewardForPatternGiven(kStrawberry));
    EXPECT_FALSE(UserManager::FirstSession());
    EXPECT_FALSE(Find("Tutorial")) << "The tutorial opened again";
    // The damaged file is kept as it was, beside the one that took its place.
    EXPECT_EQ(Engine::Files::Read(ServerFile("backend.sqlite.damaged-1")), damaged);
    EXPECT_EQ(console.Count("was set aside as " + ServerFile("backend.sqlite.damaged-1")), 1);
    Quit();
    EXPECT_EQ(Engine::Files::Read(ServerFile("backend.sqlite")).value_or("").size(), whole.size());
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedDatabaseFile,
                         testing::Values(Damage::CutShort, Damage::ZeroedPages, Damage::Garbage,
                                         Damage::Empty, Damage::OneByte),
                         NameOf);

/// A damaged newest copy leaves the one before, from the end of the launch; with no good copy at all, a new
/// account begins, and the player is told that too.
TEST_F(DamagedDatabase, TakesTheNewestGoodCopyAndBeginsAnewOnlyWithoutOne)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(Damage("backend.sqlite.copy-1", Damage::ZeroedPages));
    ASSERT_NO_FATAL_FAILURE(Damage("backend.sqlite", Damage::Garbage));

    QString told = Relaunch();
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("put back as they were on"));
    EXPECT_EQ(UserManager::Info().userId, userId);
    EXPECT_EQ(UserManager::Info().currencies.Coins, kNewPlayersCoins);
    EXPECT_FALSE(UserManager::Info().RewardForPatternGiven(kStrawberry));
    EXPECT_TRUE(QFile::exists(ServerFile("backend.sqlite.copy-1.damaged-1")));
    Quit();

    for (const QString& copy : {"backend.sqlite.copy-1", "backend.sqlite.copy-2"}) {
        EXPECT_TRUE(QFile::exists(ServerFile(copy))) << "The restored account is not kept again";
        ASSERT_NO_FATAL_FAILURE(Damage(copy, Damage::Garbage));
    }
    ASSERT_NO_FATAL_FAILURE(Damage("backend.sqlite", Damage::CutShort));
    told = Relaunch();
    EXPECT_THAT(told.toStdString(), testing::HasSubstr("a new account has begun"));
    EXPECT_NE(UserManager::Info().userId, userId);
    EXPECT_TRUE(UserManager::FirstSession());
}

} // namespace
