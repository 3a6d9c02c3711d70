/*
 * Plays the stitching board as a player does, with touches, mouse and buttons, and then compares
 * the stitched cells, the camera scale and the place of cells on screen. BoardTest starts
 * generated patterns through BoardPlayer, and its small helpers read the results back. Moves
 * glide, so a test waits for rest or moves time on before it measures where they end. The layer
 * tests check texels without a board, and the last test works on the camera alone.
 */
#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/scene/Stage.h"
#include "game/field/StitchView.h"
#include "support/BoardPlayer.h"
#include "support/GameTest.h"

#include <QSignalSpy>
#include <QTest>

using Tessaly::Stitch::StitchController;
using Tessaly::Stitch::UI::StitchView;
using Tessaly::UI::ZoomAndMove;

namespace {

// Passes while the straight distance between the two points is at most the tolerance, measured in
// the unit of the points: pixels or cells.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "at " << arg.x() << ", " << arg.y();
    return QLineF(arg, expected).length() <= tolerance;
}

class BoardTest : public GameTest
{
protected:
    ZoomAndMove& Board() { return player.Board(); }
    StitchView& View() { return *Engine::FindInChildren<StitchView>(&player.Controller()); }
    double Scale() { return Board().Camera().Scale(); }
    auto Limits() { return Board().Camera().Limits(); }
    QPointF Centre() { return CentreOf(Board().Area()); }
    // Turns a scene position into board cells with fractions, whose whole part is the cell. The
    // position goes through the area first, as GetRelativeTouch() is given coordinates of that
    // item.
    QPointF CellsAt(QPointF position)
    {
        return Board().GetRelativeTouch(Board().Area()->mapFromScene(position));
    }
    // The colour id stitched on a cell. 0 is a real colour, so a test that expects 0 expects a
    // stitch; an empty cell holds kNoColor.
    int Drawn(QPoint cell) { return player.Controller().CurrentProgress->Map(cell.x(), cell.y()); }
    int Stitches() { return player.Controller().CorrectPixels() + player.Controller().TotalMistakes(); }
    QColor ShownAt(QPointF position) { return Screenshot().pixelColor(position.toPoint()); }

    /// A board of one colour, zoomed in on its middle.
    void StartPlain()
    {
        player.Start(BoardPlayer::Stripes({60, 60}, 1));
        player.Reveal({30, 30});
    }

    BoardPlayer player{*this};
};

TEST_F(BoardTest, AWholePatternIsStitchedByTouch)
{
    player.Start(BoardPlayer::Stripes({24, 18}, 12, 3));
    const QSignalSpy completed(&player.Controller(), &StitchController::OnGameComplete);
    player.StitchPattern();
    Advance(1);

    EXPECT_EQ(player.Controller().CurrentProgress->pixels, player.Controller().CurrentData->Pixels);
    EXPECT_EQ(TextOf("percentLabel"), "100%");
    EXPECT_TRUE(Find("color12/doneMark"));
    EXPECT_EQ(completed.size(), 1);
}

TEST_F(BoardTest, ASmallBoardOpensWholeAndATapOnItOnlyZoomsIn)
{
    player.Start(BoardPlayer::Stripes({30, 30}, 3));
    EXPECT_NEAR(Board().BoardRect().width(), Board().Area()->width(), 0.01);
    EXPECT_THAT(Board().BoardRect().center(), IsNear(Board().Area()->boundingRect().center(), 0.01));

    // The first tap spends itself on the zoom: cell (12, 16) glides to the centre and stays empty.
    Tap(player.PositionOf({12, 16}));
    player.WaitForRest();
    EXPECT_DOUBLE_EQ(Scale(), Limits().tapZoom);
    EXPECT_THAT(player.PositionOf({12, 16}), IsNear(Centre(), 2));
    EXPECT_EQ(Stitches(), 0);

    Touch({player.PositionOf({12, 15})});
    // A finger that slips by 4 pixels each way still stitches its cell.
    Touch({player.PositionOf({12, 15}) + QPointF(4, 4)});
    Touch({});
    EXPECT_EQ(Drawn({12, 15}), 0);
}

TEST_F(BoardTest, AResizedAreaHasTheBoardInPlaceBeforeTheNextFrame)
{
    player.Start(BoardPlayer::Stripes({30, 40}, 3));
    for (const QSize size : {QSize(768, 1024), QSize(540, 1170), QSize(540, 960)}) {
        QQuickWindow* window = Board().Area()->window();
        window->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->size() == size; }));
        // Taken as soon as the window has its new size. A fit left to a later frame would give
        // another place here than half a second on.
        const QRectF before = Board().BoardRect();
        Advance(0.5);
        const QRectF settled = Board().BoardRect();
        EXPECT_THAT(before.topLeft(), IsNear(settled.topLeft(), 0.01)) << size.width();
        EXPECT_THAT(before.bottomRight(), IsNear(settled.bottomRight(), 0.01)) << size.width();
    }
}

TEST_F(BoardTest, ATapOnAWholeBoardZoomsOnlyWhileItsCellsAreTooSmallForAFinger)
{
    // Twelve cells across 540 pixels are at most 45 pixels wide and take a stitch at once; 28 are
    // about 19 and zoom first. On the 768 pixel screen 20 cells give 38 and 28 give 27.
    const struct
    {
        QSize screen;
        int cells;
        bool zooms;
    } cases[] = {{{540, 960}, 10, false},  {{540, 960}, 12, false},  {{540, 960}, 28, true},
                 {{540, 960}, 200, true},  {{540, 1170}, 10, false}, {{540, 1170}, 200, true},
                 {{768, 1024}, 20, false}, {{768, 1024}, 28, true},  {{768, 1024}, 200, true}};
    for (const auto& [screen, cells, zooms] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << ", " << cells);
        Resize(screen);
        player.Start(BoardPlayer::Stripes({cells, cells}, 1));
        if (Scale() > Limits().min) {
            Board().ZoomFullscreen();
            player.WaitForRest();
        }
        ASSERT_DOUBLE_EQ(Scale(), Limits().min);
        const int stitches = Stitches();

        Tap(player.PositionOf({cells / 2, cells / 2}));
        player.WaitForRest();
        EXPECT_EQ(Scale() > Limits().min, zooms);
        EXPECT_EQ(Stitches() - stitches, zooms ? 0 : 1);
    }
}

TEST_F(BoardTest, AFastStrokeLeavesNoGapAndOneFromOutsideDrawsNoLine)
{
    StartPlain();
    Drag(player.PositionOf({27, 30}), player.PositionOf({33, 30}), 2);
    for (int x = 27; x <= 33; ++x)
        EXPECT_EQ(Drawn({x, 30}), 0) << x;
    EXPECT_EQ(Stitches(), 7);

    // Out over the top bar, and back in elsewhere.
    for (const QPointF finger : {player.PositionOf({30, 32}), QPointF(270, 20), player.PositionOf({28, 28})})
        Touch({finger});
    // The finger stays down on its way over the bar. Its two places on the board add 2 to the 7,
    // and no line joins them.
    Touch({});
    EXPECT_EQ(Stitches(), 9);

    // A stroke that begins off the board stays without effect to its end.
    Drag({270, 20}, Centre());
    EXPECT_EQ(Stitches(), 9);
}

TEST_F(BoardTest, TheMarginAndTheControlsOverTheBoardStitchNothing)
{
    StartPlain();
    Press("minimapButton");
    Tap(CentreOf(Find("minimap")));
    player.Reveal({0, 0});
    Tap(player.PositionOf({-1, 0}));
    EXPECT_EQ(Stitches(), 0);
}

TEST_F(BoardTest, TwoFingersPanUntilTheyPinchAndTheScaleSpringsBack)
{
    StartPlain();
    const QPointF half(50, 0);
    const QPointF at = Centre() + QPointF(60, 40);
    const QPointF held = CellsAt(Centre());
    Touch({Centre() - half});
    Touch({Centre() - half, Centre() + half});
    // The fingers go from 100 to 110 pixels apart while both move: too little for a pinch, so the
    // board follows and the scale stays.
    Touch({at - half, at + half * 1.2});
    EXPECT_DOUBLE_EQ(Scale(), Limits().tapZoom);
    EXPECT_THAT(CellsAt(at), IsNear(held, 0.05));

    Touch({at - half * 1.3, at + half * 1.3});
    // 400 pixels apart asks for more than the board allows. The scale stops at maxElastic while
    // the fingers hold it and springs back to max once they are lifted.
    Touch({at - half * 4, at + half * 4});
    EXPECT_DOUBLE_EQ(Scale(), Limits().maxElastic);
    EXPECT_THAT(CellsAt(at), IsNear(held, 0.05));
    Touch({});
    Advance(1);
    EXPECT_DOUBLE_EQ(Scale(), Limits().max);

    // A brief touch of two fingers is never a tap.
    for (int i = 0; i < 2; ++i) {
        Touch({at - half, at + half});
        Touch({});
    }
    EXPECT_EQ(Stitches(), 0);
}

TEST_F(BoardTest, AMouseAloneZoomsAtItsPointerPansAndStitches)
{
    player.Start(BoardPlayer::Stripes({300, 300}, 1));
    // Rounded to whole pixels because the mouse events take a QPoint; held must be measured at
    // that very point.
    const QPoint pointer = Centre().toPoint() + QPoint(120, -150);
    const QPointF held = CellsAt(pointer);
    Wheel(pointer, 30);
    EXPECT_DOUBLE_EQ(Scale(), Limits().max);
    EXPECT_THAT(CellsAt(pointer), IsNear(held, 0.01));

    QQuickWindow* window = Engine::Stage::Instance().Window();
    const QPoint moved = pointer + QPoint(-200, 90);
    QTest::mousePress(window, Qt::RightButton, {}, pointer);
    QTest::mouseMove(window, moved);
    QTest::mouseRelease(window, Qt::RightButton, {}, moved);
    // The right button has carried the board along by (-200, 90), so the cell once under pointer
    // is now under moved, and the click must stitch that one.
    QTest::mouseClick(window, Qt::LeftButton, {}, moved);
    Advance(0.2);
    EXPECT_EQ(Drawn({qFloor(held.x()), qFloor(held.y())}), 0);
    EXPECT_EQ(Stitches(), 1);

    Wheel(pointer, -40);
    EXPECT_NEAR(Board().BoardRect().left(), 0, 0.01);
    EXPECT_NEAR(Board().BoardRect().right(), Board().Area()->width(), 0.01);
}

TEST_F(BoardTest, WithHoldToDrawAMovingFingerPansAndAStillOneDraws)
{
    StartPlain();
    GLOBAL::SetOneHand(true);
    const QPointF before = player.PositionOf({30, 30});
    Drag(Centre(), Centre() + QPointF(120, 0));
    EXPECT_GT(player.PositionOf({30, 30}).x(), before.x() + 90);
    EXPECT_EQ(Stitches(), 0);

    Touch({player.PositionOf({28, 30})});
    // Half a second of stillness turns the same touch into a drawing one; from 28 to 30 it makes 3
    // stitches.
    Advance(0.5);
    Drag(player.PositionOf({28, 30}), player.PositionOf({30, 30}));
    EXPECT_EQ(Stitches(), 3);
}

TEST_F(BoardTest, InputWaitsForCanTouchAndForEveryGuard)
{
    StartPlain();
    const auto stitchesAfterTap = [this] {
        Tap(Centre());
        return Stitches();
    };
    ZoomAndMove::CanTouch = false;
    EXPECT_EQ(stitchesAfterTap(), 0);
    ZoomAndMove::CanTouch = true;
    // Guards are counted, and not below zero: 0, 1, 2, 1 still blocks. Were the first lowering to
    // count, it would run -1, 0, 1, 0 and let the tap through.
    for (const bool raised : {false, true, true, false})
        Board().SetGuard(raised);
    EXPECT_EQ(stitchesAfterTap(), 0);
    Board().SetGuard(false);
    Step();
    EXPECT_EQ(stitchesAfterTap(), 1);

    // A window interrupts a touch, and the press that closes it is still down when input comes back.
    Touch({player.PositionOf({27, 27})});
    ZoomAndMove::CanTouch = false;
    Touch({});
    // This press begins while input is off, so its release after the return must not stitch (33,
    // 33), nor may the cut-off touch stitch (27, 27).
    Touch({player.PositionOf({33, 33})});
    ZoomAndMove::CanTouch = true;
    Step();
    Touch({});
    EXPECT_EQ(Stitches(), 1);
}

TEST_F(BoardTest, TheZoomControlsStepAndTheMinimapFollows)
{
    StartPlain();
    Press("minimapButton");
    // Runs from tapZoom. Zooming in at max changes nothing, and fullscreen goes to the whole board
    // and, pressed again, back to tapZoom.
    const std::pair<const char*, double> presses[] = {
        {"zoomInButton", Limits().max},         {"zoomInButton", Limits().max},
        {"zoomOutButton", Limits().tapZoom},    {"fullscreenButton", Limits().min},
        {"fullscreenButton", Limits().tapZoom}, {"zoomOutButton", Limits().min}};
    for (const auto& [button, scale] : presses) {
        Press(button);
        player.WaitForRest();
        EXPECT_DOUBLE_EQ(Scale(), scale) << button;
        EXPECT_NEAR(Find("minimap")->property("screenRect").toRectF().width(),
                    Find("minimap")->width() / scale, 0.01);
    }
}

TEST_F(BoardTest, AColourAndTheMistakesBadgeGlideToTheirCellsUnlessRestricted)
{
    const PatternDataPtr data = BoardPlayer::Stripes({100, 100}, 2, 1000);
    // Cells lie row by row, x + y * width: 80 + 70 * 100 = 7080 is cell (80, 70), to which
    // choosing colour 1 then glides.
    data->Pixels[80 + 70 * 100] = 1;
    player.Start(data);
    player.Select(1);
    player.WaitForRest();
    EXPECT_THAT(player.PositionOf({80, 70}), IsNear(Centre(), 1));

    player.TapCell({20, 20});
    EXPECT_EQ(TextOf("mistakesCount"), "1");
    player.Reveal({60, 60});
    GLOBAL::SetRestricted(true);
    const QSignalSpy refused(&Board(), &ZoomAndMove::moveRefused);
    Press("mistakesButton");
    EXPECT_EQ(refused.size(), 1);
    EXPECT_FALSE(Board().IsZooming());

    GLOBAL::SetRestricted(false);
    Press("mistakesButton");
    player.WaitForRest();
    EXPECT_THAT(player.PositionOf({20, 20}), IsNear(Centre(), 1));
    // With no colour selected a tap takes the stitch away, and with the last mistake the badge
    // goes too.
    player.Select(kNoColor);
    player.TapCell({20, 20});
    EXPECT_FALSE(Find("mistakesButton"));
}

TEST_F(BoardTest, ThePaletteSuitsTheScreenAndShowsTheSelectedColour)
{
    player.Start(BoardPlayer::Stripes({64, 64}, 64));
    using enum StitchView::PaletteLayout;
    const std::pair<QSize, StitchView::PaletteLayout> screens[] = {
        {{540, 1170}, TallPhone}, {{768, 1024}, Tablet}, {{1024, 768}, Phone}, {{540, 960}, Phone}};
    int colorId = 63;
    for (const auto& [size, layout] : screens) {
        Resize(size);
        EXPECT_EQ(View().ChoosePaletteLayout(), layout);
        // Runs 63, 1, 62, 1, 62, so the selection jumps from one end of the palette to the other
        // at each screen; the item names are one higher than the ids.
        colorId = colorId > 32 ? 1 : 62;
        player.Controller().SetCurrentColor(colorId);
        Advance(1);
        const QQuickItem* palette = Find("palette");
        EXPECT_TRUE(
            palette->contains(palette->mapFromScene(CentreOf(Find(QString("color%1").arg(colorId + 1))))));
    }
    player.Select(30);
    EXPECT_EQ(player.Controller().CurrentColorId(), 30);
}

TEST_F(BoardTest, TheShaderShowsEachCellInItsPlace)
{
    player.Start(BoardPlayer::Stripes({60, 60}, 3));
    player.Reveal({30, 30});
    const QPointF besideNumber(0, -18);
    const auto hueOf = [this](QPoint cell) { return ShownAt(player.PositionOf(cell)).hsvHue(); };
    const QColor chosen = ShownAt(player.PositionOf({30, 30}) + besideNumber);
    EXPECT_LT(chosen.lightness(), ShownAt(player.PositionOf({30, 31}) + besideNumber).lightness() - 25);

    player.StitchCell({30, 31});
    player.StitchCell({30, 29});
    Advance(1);
    // The neighbours have hues 120 and 240; a picture turned upside down would swap them.
    EXPECT_NEAR(hueOf({30, 31}), 120, 5);
    EXPECT_NEAR(hueOf({30, 29}), 240, 5);
}

TEST_F(BoardTest, EffectsShowForAtMostTwelveCellsAndGoBackToThePool)
{
    StartPlain();
    GeneralConfig config = GeneralGameConfig::Instance().Value();
    config.StitchAnimationEnabled = true;
    GeneralGameConfig::Instance().SetValue(config);
    const auto effectsAfter = [this](int firstId, int count) {
        PixelList cells;
        for (int id = firstId; id < firstId + count; ++id)
            cells.push_back(player.Controller().CurrentData->CellAt(id, 0));
        player.Controller().ProcessDrawnPixels(cells);
        Step();
        return Board().property("transformContainer").value<QQuickItem*>()->childItems().size();
    };
    // 13 cells at once get no effect at all, 12 get one each.
    EXPECT_EQ(effectsAfter(0, 13), 0);
    EXPECT_EQ(effectsAfter(20, 12), 12);
    Advance(1);
    // Id 30 + 30 * 60 = 1830 is cell (30, 30). A count of 1 also shows that the twelve before it
    // have been put away.
    ASSERT_EQ(effectsAfter(30 + 30 * 60, 1), 1);
    EXPECT_THAT(CentreOf(Find("StitchEffect")), IsNear(player.PositionOf({30, 30}), 0.5));
}

TEST_F(BoardTest, LeavingClosesTheScreenOnceAndTheNextGameOpensIt)
{
    StartPlain();
    StitchController::StartTutorialPattern = true;
    const QSignalSpy exited(&View(), &StitchView::exited);
    Press("exitButton");
    // Leaving a second time while the screen is closing must not send exited again.
    View().OnExit();
    EXPECT_EQ(exited.size(), 0);
    Advance(1);
    EXPECT_EQ(exited.size(), 1);
    EXPECT_FALSE(*StitchController::StartTutorialPattern);

    player.Controller().setVisible(false);
    player.Controller().setVisible(true);
    player.Start(BoardPlayer::Stripes({20, 30}, 2));
    player.StitchCell({19, 0});
    EXPECT_EQ(Stitches(), 1);
}

TEST_F(BoardTest, AFlyingPictureHidesTheScreenUntilItLands)
{
    StartPlain();
    QQuickItem* picture = Make("Rectangle { width: 80; height: 80; color: 'red' }");
    auto* flight = View().property("textureTransition").value<QQuickItem*>();
    const auto* screen = View().property("gameGroup").value<QQuickItem*>();
    View().StartTransition(picture);
    EXPECT_EQ(screen->opacity(), 0);
    EXPECT_EQ(flight->size(), picture->size());

    Advance(1);
    EXPECT_EQ(screen->opacity(), 1);
    EXPECT_NEAR(flight->width(), Board().BoardRect().width(), 0.01);
    // On landing the flying item has the width of the board; it is then hidden and gives up what
    // it carried.
    EXPECT_FALSE(flight->isVisible());
    EXPECT_THAT(flight->childItems(), testing::IsEmpty());
}

using LayerTest = GameTest;

// Colour 0, an empty cell and colour 23, the last of 24, in one row.
PatternDataPtr ThreeCells()
{
    std::vector<Engine::Color32> palette(24, {200, 100, 50, 255});
    palette[23] = {0, 0, 255, 255};
    return std::make_shared<PatternData>(std::vector{0, kNoColor, 23}, palette, 3, 1);
}

TEST_F(LayerTest, EachLayerCodesTheLatestPatternOnceItIsActive)
{
    // The grey values agree with weights of 0.299, 0.587 and 0.114: (200, 100, 50) gives 124.2, so
    // 124, and pure blue 29. The empty cell stays a default texel in all three.
    const std::pair<const char*, std::vector<Engine::Color32>> layers[] = {
        {"ColorTexture", {{200, 100, 50, 255}, {}, {0, 0, 255, 255}}},
        {"GreyTexture", {{124, 124, 124, 255}, {}, {29, 29, 29, 255}}},
        {"NumericalTexture", {{0, 230, 0, 255}, {}, {77, 179, 0, 255}}}};
    for (const auto& [type, texels] : layers) {
        auto* layer = Make<LayeredTexture>(QString(type) + " { visible: false }");
        // Handed over while hidden, this 5x5 pattern must not be built into a texture.
        layer->GetUpdate(BoardPlayer::Stripes({5, 5}, 2));
        Advance(0.1);
        EXPECT_FALSE(layer->GetTexture());
        layer->setVisible(true);
        layer->GetUpdate(ThreeCells());
        Advance(0.1);
        EXPECT_EQ(layer->GetTexture()->GetPixels(), texels) << type;
    }
}

TEST_F(LayerTest, StitchesMadeWhileTheProgressIsRebuiltStillShow)
{
    auto* layer = Make<ProgressTexture>("ProgressTexture {}");
    const PatternDataPtr data = ThreeCells();
    const auto progress = std::make_shared<ProgressData>(3, 1);
    progress->pixels[0] = 23;
    layer->SetPattern(data);
    layer->DrawPixels({data->CellAt(2, 0)});
    layer->UpdateProgress(progress);
    // Comes after UpdateProgress() but before the texture is rebuilt, so it must be laid over the
    // result; the stitch made before the update gives way to the progress.
    layer->DrawPixels({data->CellAt(2, 23)});
    Advance(0.1);
    using Texels = std::vector<Engine::Color32>;
    // A wrong colour shows at alpha 128 and the right one at 255: the first cell wants colour 0
    // but holds 23.
    EXPECT_EQ(layer->GetTexture()->GetPixels(), (Texels{{0, 0, 255, 128}, {}, {0, 0, 255, 255}}));

    layer->DrawPixels({data->CellAt(0, kNoColor), data->CellAt(2, 0)});
    EXPECT_EQ(layer->GetTexture()->GetPixels(), (Texels{{}, {}, {200, 100, 50, 128}}));
    layer->UpdateProgress(nullptr);
    EXPECT_EQ(layer->GetTexture()->GetPixels(), Texels(1));
}

TEST(BoardCameraTest, AScreenThatReportsNoDensityStillGetsEveryScale)
{
    Tessaly::UI::BoardCamera camera;
    // The density of 0 comes in through ScreenInches(540, 0). The limits must still rise strictly
    // from minElastic to maxElastic, with no two falling together.
    camera.Fit({540, 700}, {50, 50},
               {.max = 0.44,
                .maxElastic = 0.56,
                .min = 0.2,
                .minElastic = 0.14,
                .tapZoom = 0.26,
                .transitionEnd = 0.175},
               Tessaly::UI::BoardCamera::ScreenInches(540, 0), 110);
    const auto& limits = camera.Limits();
    EXPECT_LT(limits.minElastic, limits.min);
    EXPECT_LT(limits.min, limits.tapZoom);
    EXPECT_LT(limits.tapZoom, limits.max);
    EXPECT_LT(limits.max, limits.maxElastic);
}

} // namespace
