/*
 * Checks that the chosen theme, unlocked themes and currency balances outlast a run through one
 * save file, and that faulty data leaves the defaults. Start builds one scene with the save, skin
 * and currency managers and the items that show their state. Open begins a new run; StartFrom puts
 * a save on disk between the two, so that the managers find it when they are built. Tests then
 * compare the scene, the balances, the raised signals and the file itself.
 */
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Files.h"
#include "framework/saves/SaveManager.h"
#include "framework/saves/SaveText.h"
#include "framework/services/ServiceLocator.h"
#include "framework/themes/SkinsManager.h"
#include "support/GameTest.h"

using namespace Tessaly;
using Currency::CurrencyManager;
using Saves::SaveManager;
using Skins::SkinsManager;

namespace {

class SavedServicesTest : public GameTest
{
protected:
    // Each run builds its own managers, so the store pointer is fetched anew here and must not be
    // used from an earlier run.
    void Start()
    {
        AddTemplate("Moon", R"(Item { objectName: "moon" })");
        // Theme items match the ids by position: in the second skin "ink" is blue and "sky" is the
        // Moon template. Day has one item only, so it has nothing for "sky". The last
        // ThemePrefabBehaviour asks for a colour id and gets the type message that a test below
        // counts.
        Make(R"(Item {
            SaveManager { ServiceClassBinder {} }
            SkinsManager {
                ids: [ThemeItemId { themeId: "ink" }, ThemeItemId { themeId: "sky"; type: ThemeItemId.Prefab }]
                themes: [Skin { name: "Day"; themeItems: ThemeItem { color: "red" } },
                         Skin { name: 'Ni"ght'; isLocked: true
                                themeItems: [ThemeItem { color: "blue" }, ThemeItem { prefab: "Moon" }] }]
            }
            CurrencyManager { currencyTypes: ["coins", "gems", ""]; ServiceClassBinder {} }
            Rectangle { objectName: "swatch"; ThemeColorBehaviour { themeId: "ink" } }
            ThemePrefabBehaviour { themeId: "sky" }
            ThemePrefabBehaviour { themeId: "ink" }
            CurrencyCountText { objectName: "count"; currencyType: "coins" }
        })");
        store = ServiceLocator::Get<CurrencyManager>();
        Step();
    }

    void StartFrom(const QByteArray& save)
    {
        Open();
        // ASSERT_TRUE needs a void function and, on failure, leaves only this one.
        ASSERT_TRUE(Engine::Files::Write(SaveManager::SaveFilePath(), save));
        Start();
    }

    QColor Swatch() const { return Find("swatch")->property("color").value<QColor>(); }

    CurrencyManager* store = nullptr;
};

TEST_F(SavedServicesTest, ThemesAndBalancesOutlastTheRun)
{
    Start();
    EXPECT_EQ(Swatch(), Qt::red);
    EXPECT_TRUE(SkinsManager::Instance->IsThemeLocked(1));
    // The quote in this skin's name has to survive the escaping in the file and the parsing on the
    // next start.
    SkinsManager::Instance->UnlockTheme(*SkinsManager::Instance->Themes()[1]);
    SkinsManager::Instance->SetActiveTheme(QString("Ni\"ght"));
    EXPECT_EQ(Swatch(), Qt::blue);
    store->AddCurrency("gems", 7, "gift", "", "");
    // Of two with one id the first is written.
    Make("CurrencyManager { currencyTypes: ['other'] }");

    Open();
    // Balances are stored in the order of currencyTypes, so the 7 gems stand second. The list has
    // three entries, not the one of the second manager.
    EXPECT_EQ(Engine::Files::Read(SaveManager::SaveFilePath()),
              R"({"theme_manager":{"active_theme_index":1,"unlocked_themes":["Ni\"ght"]},)"
              R"("Currencies":{"currency_values":[0,7,0]}})");
    Start();
    EXPECT_TRUE(Find("moon"));
    EXPECT_FALSE(SkinsManager::Instance->IsThemeLocked(1));
    EXPECT_EQ(store->GetBalance("gems"), 7);

    auto* saves = ServiceLocator::Get<SaveManager>();
    saves->DeleteSaveData();
    EXPECT_TRUE(saves->LoadSave(*store).IsNull());
}

TEST_F(SavedServicesTest, ADamagedSaveOrThemeListLeavesTheDefaults)
{
    // The three saves are JSON cut short, JSON that is no object, and a sound object whose theme
    // index is out of range and whose balance list is too short.
    for (const char* save :
         {"{\"Curr", "[1]",
          R"({"theme_manager":{"active_theme_index":9},"Currencies":{"currency_values":[5]}})"}) {
        StartFrom(save);
        // An index below the range is ignored just as the 9 in the save is.
        SkinsManager::Instance->SetActiveTheme(-1);
        EXPECT_EQ(Swatch(), Qt::red) << save;
        EXPECT_EQ(store->GetBalance("gems"), 0) << save;
    }
    // The store is that of the last pass, whose save had a single value: coins take the 5 and gems
    // stay at 0.
    EXPECT_EQ(store->GetBalance("coins"), 5);
    EXPECT_FALSE(SkinsManager::Instance->GetThemeItem("sky", "Day"));
    EXPECT_GT(console.Count("[ThemeBehaviour] The theme id 'sky'"), 0);
    EXPECT_GT(console.Count("'ink' has the type Color, expected Prefab"), 0);
}

TEST_F(SavedServicesTest, SpendingNeedsTheBalanceAndAConfiguredCurrency)
{
    StartFrom(R"({"Currencies":{"currency_values":[5]}})");
    QStringList raised;
    // The inner lambda holds name by value, because listen has returned long before a signal
    // comes.
    const auto listen = [&](auto signal, const QString& name) {
        QObject::connect(store, signal,
                         [&raised, name](const QString& currency) { raised << name + currency; });
    };
    listen(&CurrencyManager::BalanceChangedEvent, "=");
    listen(&CurrencyManager::BallanceIncreasedEvent, "+");
    listen(&CurrencyManager::BallanceDecreasedEvent, "-");
    listen(&CurrencyManager::NotEnoughEvent, "!");

    EXPECT_EQ(TextOf("count"), "5");
    EXPECT_FALSE(store->RemoveCurrency("coins", 6, "", "", ""));
    EXPECT_TRUE(store->RemoveCurrency("coins", 5, "", "", ""));
    store->AddCurrency("gems", 1, "", "", "");
    store->AddCurrency("pearls", 3, "", "", "");
    store->SetBalanceValue("", 3);
    EXPECT_FALSE(store->RemoveCurrency("pearls", -1, "", "", ""));

    EXPECT_EQ(TextOf("count"), "0");
    // With 5 coins, spending 6 raises only "!", spending 5 raises "=" then "-", and one gem raises
    // "=" then "+". The refused calls add nothing.
    EXPECT_THAT(raised, testing::ElementsAre("!coins", "=coins", "-coins", "=gems", "+gems"));
    // The last three calls on the store log this once each; the negative amount does not turn into
    // a credit.
    EXPECT_EQ(console.Count("CurrencyManager: no currency configured with key "), 3);
}

TEST(SaveTextTest, AnEscapedTextCanStandInsideAJsonString)
{
    // The data has a quote in a key and a backslash in a value. The first Parse must give back the
    // inner JSON as plain text, and the second the object itself.
    const Engine::Json data = Engine::Json::Object({{"a\"", 5}, {"b", "back\\slash"}});
    const QString outer = '"' + Utils::JSON::ConvertToJsonString(data, true) + '"';
    EXPECT_EQ(Utils::JSON::Parse(Utils::JSON::Parse(outer).ToString().value_or("")), data);
}

} // namespace
