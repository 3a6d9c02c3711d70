/*
 * Tests the framework's pools, small QML components, windows and helpers, mostly by building a
 * scene from QML text and looking at its items after some frames. Items are found by objectName,
 * and a hidden item is not found, so Find doubles as a check of visibility. Several components
 * report by changing their own objectName, and platform services are replaced through Provide so
 * that the test can see what they were asked.
 */
#include "engine/graphics/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "framework/pools/ClassicObjectPool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/SpawningPool.h"
#include "framework/ui/ControlUtils.h"
#include "framework/ui/LinkInTextClick.h"
#include "framework/ui/ScreenUtility.h"
#include "framework/ui/SmallComponents.h"
#include "framework/ui/Utilities.h"
#include "framework/windows/Window.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "support/GameTest.h"

#include <QFile>
#include <QTemporaryDir>

using Engine::Stage;
using Engine::Template;
using SpawningPool = Tessaly::ObjectPool::ObjectPool;
using namespace Tessaly::Utils;

namespace {

using ComponentsTest = GameTest;

TEST_F(ComponentsTest, TheClassicPoolHandsOutTheOldestItemAndEachOnlyOnce)
{
    AddTemplate("Chip", "Item {}");
    // There is no pool in the scene yet, so even a known template gives nothing.
    EXPECT_FALSE(ClassicObjectPool::GetObject("Chip"));
    QQuickItem* scene = Make("Item { ClassicObjectPool {} }");
    const auto get = [scene] { return ClassicObjectPool::GetObject("Chip", scene); };
    QQuickItem* first = get();
    QQuickItem* second = get();

    // The last argument delays the return: the item stays visible until the next Step and joins
    // the queue only then. That is why first, put back after it, comes out before it.
    ClassicObjectPool::PutObject("Chip", second, true);
    ClassicObjectPool::PutObject("Chip", first);
    // The same item put back twice must be queued once, or the second get below would hand out
    // first again.
    ClassicObjectPool::PutObject("Chip", first);
    EXPECT_TRUE(second->isVisible());
    Step();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(get(), first);
    EXPECT_EQ(get(), second);
    EXPECT_TRUE(second->isVisible());

    ClassicObjectPool::PutObject("", first);
    EXPECT_FALSE(Engine::IsAlive(first));
    // An unknown name gives nothing and leaves a single line in the console.
    EXPECT_FALSE(ClassicObjectPool::GetObject("Nothing"));
    EXPECT_EQ(console.Count("no object: Nothing"), 1);

    ObjectPool stack("Chip", scene);
    stack.Put(second);
    // The pool gives back what was put in, and once that is gone it answers with another item.
    EXPECT_EQ(stack.Get(), second);
    EXPECT_NE(stack.Get(), second);
}

TEST_F(ComponentsTest, SpawnedItemsReturnToTheirPoolAndStrangersAreDestroyed)
{
    AddTemplate("Chip", "Item {}");
    AddTemplate("Spark", "Item { DestroyByTime { lifetime: 1; isRecycle: true } }");
    const Template chip = Template::Find("Chip");
    const Template spark = Template::Find("Spark");

    QQuickItem* item = SpawningPool::Spawn(spark, nullptr, {3, 4});
    EXPECT_EQ(item->position(), QPointF(3, 4));
    // The first Spawn leaves a spare item in the pool besides the one it hands out.
    EXPECT_EQ(SpawningPool::CountPooled(spark), 1);
    Advance(0.9);
    EXPECT_TRUE(SpawningPool::IsSpawned(item));
    // 0.9 and 0.2 seconds together pass the lifetime of 1, and the item goes back to the pool
    // instead of being destroyed.
    Advance(0.2);
    EXPECT_EQ(SpawningPool::CountPooled(spark), 2);
    // Takes the spare, which has waited longer, so the item that came back follows with the second
    // Spawn.
    SpawningPool::Spawn(spark);
    EXPECT_EQ(SpawningPool::Spawn(spark), item);

    QQuickItem* adopted = Make("Item {}");
    // Naming a template lets the pool adopt an item that it never spawned. Without one, as for the
    // stranger below, the item is destroyed.
    SpawningPool::Recycle(adopted, chip);
    EXPECT_EQ(SpawningPool::Spawn(chip), adopted);
    QQuickItem* stranger = Make("Item {}");
    SpawningPool::Recycle(stranger);
    EXPECT_FALSE(Engine::IsAlive(stranger));

    // Reaches spawned items too, but only those of this template: the adopted chip remains
    // counted.
    SpawningPool::DestroyAll(spark);
    EXPECT_FALSE(Engine::IsAlive(item));
    EXPECT_EQ(SpawningPool::CountSpawned(chip), 1);
}

TEST_F(ComponentsTest, AReleasedTemplateIsCompiledAnewOnceWhatWasMadeFromItHasGone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Note.qml");
    // Returns nothing because ASSERT_TRUE can only be used in a void function. The file is closed
    // when the lambda ends, before the engine reads it.
    const auto write = [&path](const char* name) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("import QtQuick\nItem { objectName: \"") + name + "\" }\n");
    };
    write("first");
    Template::Add("Note", QUrl::fromLocalFile(path));
    const Template note = Template::Find("Note");
    QQuickItem* released = note.Instantiate(Stage::Instance().SceneLayer());
    // Gives up the compiled template while an item made from it still lives, so the second text is
    // not picked up yet.
    note.Release(released);
    write("second");

    // While the item lives, the compiled template stays.
    Advance(0.1);
    QQuickItem* another = note.Instantiate(Stage::Instance().SceneLayer());
    EXPECT_EQ(another->objectName(), "first");
    // Both items have to go: the one made before the release and the one made after it.
    Engine::Destroy(another);
    Engine::Destroy(released);
    Advance(0.1);
    EXPECT_EQ(note.Instantiate(Stage::Instance().SceneLayer())->objectName(), "second");
}

TEST_F(ComponentsTest, EachComponentFollowsItsOwnClock)
{
    Make(R"(Item {
        Item { id: goal; x: 100; y: 50 }
        Item { objectName: "game"; FollowTarget { target: goal; lerpTime: 0.1; unscaledTime: true } }
        Item { objectName: "real"; FollowTarget { target: goal; lerpTime: 0.1; followY: false } }
        Item { objectName: "turning"; Rotator { zspeed: 90; xspeed: 10; unscaledTime: true } }
        Item { objectName: "far"; DestroyByCameraDistance { checkInterval: 0.5 } }
        Item { objectName: "near"; x: 270; y: 480; DestroyByCameraDistance { checkInterval: 0.5 } }
        Item { objectName: "phone"; ActiveByPlatform { platforms: ["Android"] } }
        Item { objectName: "flash"; DestroyByTime {} }
        Item { id: timed; objectName: "timed"; visible: false }
        ActiveTargetByTime { targetObject: timed; activateOnTime: 0.5 }
        InvokeByTime { timeToInvoke: 0.5; onEventsToInvoke: objectName += "invoked" }
    })");
    // From here on game time stands still for a second. The two followers differ in their flag:
    // the one with unscaledTime set stays put and the one without it moves on, while the Rotator
    // with the flag set turns.
    Engine::Time::SetScale(0);
    Advance(1);
    EXPECT_EQ(Find("game")->x(), 0);
    EXPECT_NEAR(Find("real")->x(), 100, 0.1);
    EXPECT_EQ(Find("real")->y(), 0);
    // 90 degrees a second for one second; the tolerance covers the length of a frame. The xspeed
    // does not show in the rotation.
    EXPECT_NEAR(Find("turning")->rotation(), 90, 2);
    // InvokeByTime has renamed itself after half a real second, which is how it is found here.
    EXPECT_TRUE(Find("invoked") && Find("near"));
    // The far item lies at the origin and was destroyed, while the near one at 270, 480 was kept.
    // The timed item still exists but is hidden, as ActiveTargetByTime waits for game time.
    EXPECT_FALSE(Find("far") || Find("phone") || Find("timed") || Find("flash"));

    Engine::Time::SetScale(1);
    // Now game time runs as well, so the follower that stood still arrives and the timed item
    // appears.
    Advance(1);
    EXPECT_NEAR(Find("game")->y(), 50, 0.1);
    EXPECT_TRUE(Find("timed"));
}

TEST_F(ComponentsTest, SmallComponentsActOnTheirItems)
{
    AddTemplate("Guest", R"(Item { objectName: "guest" })");
    Make(R"(Item {
        id: root
        Item { objectName: "brief"; Deactivator { deactiveOnStart: true } }
        Item { id: late; objectName: "late"; visible: false }
        DelayActivator { objectToActivation: late; delayTime: 0.5 }
        Item { id: ball; objectName: "ball"; x: 50; width: 10; height: 10; rotation: 270 }
        Item { width: 10; height: 10; TriggerEvent { collider: ball; onEnterEvent: objectName += "entered" } }
        Item { objectName: "follower"; FollowRotationToTarget { targetPosition: ball; targetRotation: ball } }
        Item { id: effect; objectName: "effect"; property real phase }
        AnimatedMaterial { targetImage: effect; materialProperty: "phase" }
        Text { id: label; objectName: "label"; text: "short" }
        Item { id: plate; objectName: "plate" }
        TextFitter { textToTrack: label; targetTransform: plate; padding: Qt.size(20, 10) }
        InstantiateOnScene { objectName: "maker"; prefabToCreate: "Guest"; whereToCreate: root }
        GradientQuad { y: 400; width: 400; height: 200 }
    })");
    // Less than the delay of 0.5, and the ball at x 50 is still clear of the trigger, which ends
    // at 10.
    Advance(0.2);
    EXPECT_FALSE(Find("brief") || Find("late") || Find("entered"));

    // The ball now covers 5 to 15 and overlaps the trigger's 0 to 10.
    Find("ball")->setX(5);
    Find("label")->setProperty("text", "somewhat longer");
    Find<InstantiateOnScene>("maker")->OnClick();
    Advance(1);
    EXPECT_TRUE(Find("late") && Find("entered") && Find("guest"));
    EXPECT_EQ(Find("follower")->x(), 5);
    // A rotation of 270 is the same as -90, and the follower takes that shorter way. It turns
    // gradually and has come about two thirds of it by now.
    EXPECT_NEAR(Find("follower")->rotation(), -60, 3);
    EXPECT_NEAR(Find("effect")->property("phase").toDouble(), Engine::Time::Now(), 0.1);
    // The plate takes the width of the text plus the 20 of padding, and follows the text after it
    // has changed.
    EXPECT_NEAR(Find("plate")->width(), Find("label")->implicitWidth() + 20, 1);
    const QImage screen = Screenshot();
    // The gradient covers y 400 to 600, and both points lie five pixels inside its ends, dark at
    // the top and bright at the bottom.
    EXPECT_LT(screen.pixelColor(200, 405).red(), 20);
    EXPECT_GT(screen.pixelColor(200, 595).red(), 235);
}

TEST_F(ComponentsTest, ACoverPictureFillsItsItemEvenlyAndCutsItsLongerSideEqually)
{
    // Four stripes across the picture, from its top down or from its left across.
    const Engine::Color32 stripes[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    // The size must be 4 in the given direction, since that coordinate is the index into the
    // stripes. In a picture 4 high, row 3 is the top one and gets stripe 4 - 1 - 3 = 0.
    const auto striped = [&](QSize size, Qt::Orientation along) {
        const Engine::TexturePtr texture = Engine::Texture::Make(size.width(), size.height());
        for (int x = 0; x < size.width(); ++x) {
            // Texture rows count up from the bottom.
            for (int y = 0; y < size.height(); ++y)
                texture->SetPixel(x, y, stripes[along == Qt::Vertical ? size.height() - 1 - y : x]);
        }
        texture->Apply();
        return texture;
    };
    const struct
    {
        const char* what;
        QSize texels;
        Qt::Orientation along;
        QSize item;
        // Points in the item, each with the index of the stripe expected there. The 2 by 4 picture
        // in a 100 by 100 item is drawn 100 by 200 and loses 50 at either end, which leaves
        // stripes 1 and 2. The 4 by 4 picture in a 100 by 50 item is drawn 100 by 100 and loses 25
        // above and below: y 12 is then 37 in the picture, in stripe 1, and y 38 is 63, in stripe
        // 2.
        std::vector<std::pair<QPointF, int>> seen;
    } cases[] = {
        {"a tall picture in a square", {2, 4}, Qt::Vertical, {100, 100}, {{{50, 12}, 1}, {{50, 88}, 2}}},
        {"a wide picture in a square", {4, 2}, Qt::Horizontal, {100, 100}, {{{12, 50}, 1}, {{88, 50}, 2}}},
        {"a square picture in a wide item", {4, 4}, Qt::Vertical, {100, 50}, {{{50, 12}, 1}, {{50, 38}, 2}}},
        {"a picture in an item of its shape",
         {2, 4},
         Qt::Vertical,
         {50, 100},
         {{{25, 12}, 0}, {{25, 88}, 3}}},
    };
    for (const auto& [what, texels, along, size, seen] : cases) {
        QQuickItem* item =
            Make(QString("CoverPicture { width: %1; height: %2 }").arg(size.width()).arg(size.height()));
        // Held here until the screenshot is taken, because the property receives a bare pointer.
        const Engine::TexturePtr texture = striped(texels, along);
        item->setProperty("texture", QVariant::fromValue(texture.get()));
        const QImage screen = Screenshot();
        for (const auto& [point, stripe] : seen) {
            EXPECT_EQ(screen.pixelColor(item->mapToScene(point).toPoint()), stripes[stripe].ToQColor())
                << what << " at " << point.x() << ", " << point.y();
        }
        // Gone before the next case, so that its picture is not mixed with this one.
        Engine::Destroy(item);
    }
}

TEST_F(ComponentsTest, APanelTakesTheBackKeyAndClosesOnce)
{
    auto* panel = Make<Tessaly::UI::Window>(R"(Item { ClosablePanel { states: State { name: "Close" } } })");
    int closed = 0;
    panel->onClose = [&] { ++closed; };
    PressBack();
    // The panel is already closing, so a second back key must not call onClose again.
    PressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel->state(), "Close");

    panel->Closed();
    // Shown again after Closed(), the panel must have left the "Close" state.
    panel->setVisible(true);
    EXPECT_EQ(panel->state(), "");
}

TEST_F(ComponentsTest, OnlyWhatTakesInputCoversARaycastsTarget)
{
    // Each cover comes with whether it should block the point 50, 50. Plain drawing does not, nor
    // does anything disabled or hidden. In the last one the mouse area would reach the point, but
    // its parent clips it to 10 by 10.
    const std::pair<QString, bool> covers[] = {
        {"Rectangle { anchors.fill: parent }", false},
        {"Label { anchors.fill: parent; text: 'words' }", false},
        {"MouseArea { anchors.fill: parent }", true},
        {"Item { anchors.fill: parent; TapHandler {} }", true},
        {"Pressable { anchors.fill: parent; enabled: false }", false},
        {"MouseArea { anchors.fill: parent; visible: false }", false},
        {"Item { width: 10; height: 10; clip: true; MouseArea { width: 99; height: 99 } }", false}};
    for (const auto& [cover, blocks] : covers) {
        namespace ControlUtils = Tessaly::UI::ControlUtils;
        // The cover is written after the board and therefore lies above it.
        QQuickItem* scene =
            Make("Item { width: 99; height: 99; Item { objectName: 'board'; anchors.fill: parent }\n" +
                 cover + "}");
        QQuickItem* raycaster = ControlUtils::FindRaycaster(scene);
        EXPECT_EQ(ControlUtils::RaycastHit(raycaster, {50, 50}), blocks) << cover.toStdString();
        EXPECT_EQ(ControlUtils::RaycastHitObject(raycaster, Find("board"), {50, 50}, true), !blocks);
        // With the last argument false the covers are not asked about, so the board is hit in each
        // case.
        EXPECT_TRUE(ControlUtils::RaycastHitObject(raycaster, Find("board"), {50, 50}, false));
        Engine::Destroy(scene);
    }
}

TEST_F(ComponentsTest, TheCanvasAndTheSafeAreaFollowTheScreen)
{
    Make("Item { anchors.fill: parent; CanvasResizingForTablet {} ScreenSafeAreaContainer { objectName: "
         "'safe' } }");
    EXPECT_FALSE(ScreenUtility::IsTablet());
    // A narrow screen gives the canvas a width of 540 units, whatever the pixels. The wider 3 to 4
    // screen below gives it a height of 960 instead.
    Resize({500, 1000});
    EXPECT_NEAR(Find("safe")->width(), 540, 0.01);
    Resize({768, 1024});
    EXPECT_NEAR(Find("safe")->height(), 960, 0.01);
    EXPECT_TRUE(ScreenUtility::IsTablet());
    // A density of zero must answer 0 and not divide by it.
    EXPECT_EQ(ScreenUtility::DiagonalInInches({768, 1024}, 0), 0);

    // The margins are in screen pixels, in the order left, top, right, bottom. 1024 pixels are 960
    // units here, so 128 becomes 120 and 256 becomes 240, which leaves 960 - 120 - 240 = 600.
    Stage::Instance().SetSafeMargins({0, 128, 0, 256});
    EXPECT_NEAR(Find("safe")->y(), 120, 0.01);
    EXPECT_NEAR(Find("safe")->height(), 600, 0.01);
}

TEST_F(ComponentsTest, ADragAcrossTheInnerListMovesTheOuterOne)
{
    Make(R"(Flickable {
        objectName: "outer"; width: 500; height: 900; contentHeight: 3000
        Flickable {
            objectName: "inner"; width: 500; height: 900; contentWidth: 3000
            flickableDirection: Flickable.HorizontalFlick
            DragResender { objectName: "resender" }
        }
    })");
    const QQuickItem* inner = Find("inner");
    // Goes 300 pixels up and 100 to the side, so it is mainly vertical although it starts on the
    // horizontal list.
    Drag({250, 700}, {150, 400});
    // Long enough for the outer list to come to rest; by then the inner one must accept drags
    // again.
    Advance(3);
    EXPECT_GT(Find("outer")->property("contentY").toDouble(), 100);
    EXPECT_EQ(inner->property("contentX").toDouble(), 0);
    EXPECT_TRUE(inner->property("interactive").toBool());

    Find("outer")->setProperty("contentY", 0);
    // A finger goes down and moves 20 pixels up without lifting, which switches the inner list off
    // for the length of the drag.
    Touch({{250, 400}});
    Touch({{250, 380}});
    EXPECT_FALSE(inner->property("interactive").toBool());
    // Hiding the resender in the middle of a drag must give the list back, or it would stay dead
    // to touches.
    Find("resender")->setVisible(false);
    EXPECT_TRUE(inner->property("interactive").toBool());
    Touch({});
}

TEST(DesktopLinkOpener, SaysWhatCouldNotBeOpenedAndNeverTheAddress)
{
    // The folder exists and help.html in it does not, which gives the two local addresses their
    // different sentences.
    const QTemporaryDir folder;
    const std::vector<std::pair<QString, const char*>> cases = {
        {"mailto:support@example.com?subject=Support%20&body=%20%0A", "No mail app could open the mail"},
        {"market://details?id=com.tessaly.brimlow", "The store page could not be opened"},
        {"itms-apps://itunes.apple.com/app/id1", "The store page could not be opened"},
        {QUrl::fromLocalFile(folder.path()).toString(), "The folder could not be opened"},
        {QUrl::fromLocalFile(folder.filePath("help.html")).toString(), "The file could not be opened"},
        {"https://example.com/brimlow/fans", "The web page could not be opened"},
    };
    // The whole sentence is compared, so any part of the address in it would fail the test.
    for (const auto& [address, sentence] : cases)
        EXPECT_STREQ(Platform::DesktopLinkOpener::Unopened(QUrl(address)), sentence) << address.toStdString();
}

TEST_F(ComponentsTest, AnAddressInALabelIsShortenedAndOpensWhole)
{
    // Keeps the address in place of opening it, so that a press on the label can be checked.
    struct Opener : Platform::ILinkOpener
    {
        void Open(const QString& address) override { opened = address; }
        bool TryOpen(const QString& /*address*/) override { return false; }
        QString opened;
    };
    const Opener& opener = Platform::Provide<Platform::ILinkOpener, Opener>();
    const QString address = "https://example.com/help?a=1&b=2";
    // The address has 32 characters. Shown are its first 9, three dots and its last 16, 28 in all,
    // while the link keeps the whole of it.
    EXPECT_EQ(LinkInTextClick::ShortLink(address),
              "<#7f7fe5><u><link=\"" + address + "\">https://e...com/help?a=1&b=2</link></u></color>");
    // The first 28 characters alone already fit and stay as they are.
    EXPECT_FALSE(LinkInTextClick::ShortLink(address.left(28)).contains("..."));

    Make<LinkInTextClick>("Label { objectName: 'label'; text: '" + address + " <b>'; LinkInTextClick {} }")
        ->CheckLinks();
    // The label's text becomes markup once it holds a link, so the tag the user typed must be
    // escaped to remain readable.
    EXPECT_TRUE(TextOf("label").endsWith("&lt;b&gt;"));
    Press("label");
    EXPECT_EQ(opener.opened, address);
}

TEST_F(ComponentsTest, TheBridgeAnswersCallsAndDeliversMessagesLater)
{
    EXPECT_TRUE(GooglePlayServicesState::IsAvaliable());
    auto& bridge = Platform::Provide<Platform::IAndroidBridge, Platform::DesktopAndroidBridge>();
    int heard = 0;
    Listener::action = [&](int id) { heard = id; };
    Make("Listener { objectName: 'ear' }");
    bridge.SendMessage("ear", "onCallback", "7");
    // The message must not arrive inside the call that sends it, but with the next Step, where the
    // text "7" has become the number 7.
    EXPECT_EQ(heard, 0);
    Step();
    EXPECT_EQ(heard, 7);
}

TEST(UtilitiesTest, FormatTimesAndHashes)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the short form drops the hour. The
    // long form below drops the whole day of 86400 seconds in the same way.
    EXPECT_EQ(DateTimeFormat::SecondsToTime(3725), "02:05");
    EXPECT_EQ(DateTimeFormat::SecondsToTimeHMS(86400 + 3725), "01:02:05");
    // The hash is compared as text, so its 32 digits must be in capitals.
    EXPECT_EQ(HashString::Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

} // namespace
