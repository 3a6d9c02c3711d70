/*
 * Checks how parts of the game find and feed one another: services by type, assets and variables
 * by name, listeners in the scene, and the loaders that bring scenes in. Values are written on one
 * side and read on the other, through preferences, a JSON file or the text of a label. The last
 * test adds the remote backend, whose values arrive only after launch.
 */
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "framework/config/ScriptableDI.h"
#include "framework/config/ScriptableListDI.h"
#include "framework/loading/SceneLoadingHandler.h"
#include "framework/loading/SplashScreen.h"
#include "framework/services/ServiceLocator.h"
#include "framework/variables/ScriptableVariables.h"
#include "support/OnlineTest.h"

using Tessaly::ServiceLocator;
using namespace Tessaly::SceneLoading;

namespace {

struct Tuning
{
    int Speed = 1;
    // The name given here is the key in the JSON, so a Speed of 4 is stored as {"Speed":4}.
    static void Fields(auto& self, auto&& field) { field("Speed", self.Speed); }
};

QString TuningFile()
{
    return Engine::App::DataFolder() + "/LocalScriptable/Tuning.json";
}

using WiringTest = GameTest;

TEST_F(WiringTest, AServiceIsFoundUnderExactlyItsTypeWhileItLives)
{
    auto* first = Make<SceneLoadingHandler>("SceneLoader {}");
    EXPECT_EQ(ServiceLocator::Get<ISceneLoadingHandler>(), first);
    EXPECT_EQ(ServiceLocator::Get<SceneLoadingHandler>(), nullptr);

    // The extra property gives the object a QML type of its own, yet the binder must still find
    // the C++ class. One override is counted, as only the interface was bound before.
    auto* second = Make<SceneLoadingHandler>("SceneLoader { property int extra; ServiceClassBinder {} }");
    EXPECT_EQ(ServiceLocator::Get<ISceneLoadingHandler>(), second);
    EXPECT_EQ(ServiceLocator::Get<SceneLoadingHandler>(), second);
    EXPECT_EQ(console.Count("ServiceLocator.Bind override "), 1);

    Engine::Destroy(second);
    // The first handler still lives, but it does not get its place back.
    EXPECT_EQ(ServiceLocator::Get<ISceneLoadingHandler>(), nullptr);
    // A handler bound under a type it does not have comes out as an exception, not as a bad
    // pointer.
    ServiceLocator::Bind<SplashScreen>(first);
    EXPECT_THROW(ServiceLocator::Get<SplashScreen>(), std::bad_cast);
}

TEST_F(WiringTest, ALocalAssetKeepsItsValueUntilOneIsWritten)
{
    ScriptableDI<Tuning> asset("Tuning", ScriptableSaveOption::LocalSave);
    // Writing back the value it already has must create no file.
    asset.SetValue(asset.Value());
    EXPECT_FALSE(QFile::exists(TuningFile()));
    asset.SetValue({.Speed = 4});
    EXPECT_EQ(Engine::Files::Read(TuningFile()), R"({"Speed":4})");
    EXPECT_EQ(ScriptableDI<Tuning>("Tuning", ScriptableSaveOption::LocalSave).Value().Speed, 4);
    EXPECT_EQ(ScriptableDI<Tuning>("Tuning", ScriptableSaveOption::None).Value().Speed, 1);
}

TEST_F(WiringTest, APersistedVariableLoadsBeforeItsFirstWrite)
{
    Engine::Preferences::SetInt("count", 3);
    Engine::Preferences::SetInt("on", 1);
    Engine::Preferences::SetInt("odd", 2);
    // Were the stored 3 not loaded first, writing 0 could pass for no change and leave the 3 in
    // place. In the same way "on" would turn from an unloaded false to true instead of from 1 to
    // 0.
    IntScriptable::Named("count").SetValue(0);
    BoolScriptable::Named("on").InverseValue();
    EXPECT_EQ(Engine::Preferences::GetInt("count"), 0);
    EXPECT_EQ(Engine::Preferences::GetInt("on"), 0);
    EXPECT_FALSE(BoolScriptable::Named("odd").Value());
}

TEST_F(WiringTest, ListenersShowTheValueWhileActiveAndCatchUpAfterwards)
{
    QQuickItem* panel = Make(R"(Item {
        Label { objectName: "int"; IntListener { assetName: "n"; setToThisText: true; textFormat: "{0}\rleft" } }
        Label { objectName: "float"; FloatListener { assetName: "f"; setToThisText: true } }
        Label { objectName: "clock"; DateTimeListener { onValueChange: time => parent.text = time.getTime() } }
    })");
    const QQuickItem* count = Find("int");
    IntScriptable::Named("n").SetValue(5);
    // The whole number shown is rounded away from zero: -0.5 gives -1.
    FloatScripatable::Named("f").SetValue(-0.5F);
    DateTimeScriptable::CurrentTime().SetValue(QDateTime::fromMSecsSinceEpoch(42));
    EXPECT_EQ(TextOf("float"), "-1");
    EXPECT_EQ(TextOf("clock"), "42");

    panel->setVisible(false);
    // A hidden listener keeps its old text and takes the latest value when it is shown again.
    IntScriptable::Named("n").SetValue(6);
    EXPECT_EQ(count->property("text").toString(), "5\nleft");
    panel->setVisible(true);
    EXPECT_EQ(TextOf("int"), "6\nleft");
}

TEST_F(WiringTest, TheSplashCountsItsStepsOffersSignInAndFadesAway)
{
    auto* splash = Make<SplashScreen>("Splash {}");
    for (int step = 1; step <= 25; ++step) {
        splash->UpdateProgressBar(25);
        EXPECT_EQ(TextOf("progressBarText"), QString("Loading %1%").arg(4 * step));
        // Each step adds 100 / 25 = 4%. The bar still shows at step 22 with 88% and is hidden from
        // step 23 with 92%.
        EXPECT_EQ(splash->property("progressBarShown").toBool(), step < 23);
    }
    EXPECT_FALSE(Find("signIn"));
    SplashScreen::SetAnimState("FbLogin");
    EXPECT_TRUE(WaitFor("signIn"));
    SplashScreen::SetAnimState("Inited");
    Advance(1);
    EXPECT_FALSE(Find("SplashScreen"));
}

TEST_F(WiringTest, ASceneLoadsBehindTheOverlayAndAMissingOneLiftsIt)
{
    AddTemplate("Other", "Item { objectName: 'other' }");
    auto* handler = Make<SceneLoadingHandler>("SceneLoader {}");
    QString events;
    handler->AddLoadBeginEvent(handler, [&] { events += "begin "; });
    handler->AddLoadCompletedEvent(handler, [&] { events += "completed"; });

    // A scene that does not exist raises begin but not completed, hence the two begins below for
    // one completed.
    handler->LoadScene("Nowhere", true);
    Advance(1);
    EXPECT_FALSE(Find("loadingOverlay"));

    handler->LoadScene("Other", true);
    Advance(0.2);
    EXPECT_TRUE(Find("loadingOverlay"));
    EXPECT_FALSE(Find("other"));
    EXPECT_TRUE(WaitFor("other"));
    EXPECT_FALSE(Find("loadingOverlay"));
    EXPECT_EQ(events, "begin begin completed");
}

TEST_F(WiringTest, TheStepLoaderWaitsForEachStepUpToItsLimit)
{
    AddTemplate("Quick", "ServiceLoadingStep { autoCompleteEventOnStart: true }");
    AddTemplate("Stuck", "ServiceLoadingStep {}");
    AddTemplate("Late", "Item { objectName: 'late' }");
    Make(R"(ServiceLoader {
        syncLoadingSteps: ["Quick", "Stuck"]
        asyncLoadingSteps: ["Late"]
        onFinalActions: objectName = "finished"
        ServiceLoaderProgressBar { objectName: "bar" }
    })");
    Advance(4.9);
    // Quick has finished and Stuck has not, so 1 of 2 steps is 0.5; Late is not counted. Between
    // 4.9 s and 5.2 s the loader gives up on Stuck, runs its final action and loads Late.
    EXPECT_EQ(Find("bar")->property("progress").toDouble(), 0.5);
    EXPECT_FALSE(Find("late"));
    Advance(0.3);
    EXPECT_TRUE(Find("finished/late"));
}

using RemoteAssetTest = OnlineTest;

TEST_F(RemoteAssetTest, ALateValueIsTakenOnceThoughItsHandlerReadsIt)
{
    backend.SetRemoteValue("Tuning", R"({"Speed":7})");
    backend.SetRemoteValue("Tunings", "Tuning,Unset");
    ScriptableDI<Tuning> asset("Tuning", ScriptableSaveOption::ConfigFireBase);
    ScriptableListDI<Tuning> list("Tunings", ScriptableSaveOption::ConfigFireBase);
    const QObject owner;
    std::vector<int> seen;
    QObject::connect(&asset.onChanged, &EventScriptable::raised, &owner,
                     [&] { seen.push_back(asset.Value().Speed); });
    QObject::connect(&list.onChanged, &EventScriptable::raised, &owner,
                     [&] { seen.push_back(list.DictData().Count()); });
    EXPECT_EQ(asset.Value().Speed, 1);
    EXPECT_TRUE(list.DictData().IsEmpty());

    LaunchAs(Player::Returning);
    EXPECT_EQ(asset.Value().Speed, 7);
    // The remote value had been saved to the file. With the file gone, the next read still gives 7
    // and writes nothing anew.
    ASSERT_TRUE(QFile::remove(TuningFile()));
    EXPECT_EQ(asset.Value().Speed, 7);
    EXPECT_FALSE(QFile::exists(TuningFile()));
    EXPECT_TRUE(list.DictData().Contains(R"({"Speed":7})"));
    // 7 comes once, although the handler itself reads the asset. The list counts 1 because Unset
    // has no value.
    EXPECT_THAT(seen, testing::ElementsAre(7, 1, 1));
}

} // namespace
