/*
 * Checks how a picture is turned into a stitch pattern and how patterns are then shown as previews
 * and thumbnails. The fixture's Build hands PatternTexture a meta and perhaps a picture, then
 * moves time on until the callback has answered, with null standing for failure. Without a
 * picture, the one under the pattern's id in the backend's content is used. The thumbnail tests
 * write the pattern's files, change the state in its meta and raise Updated to ask for a new
 * drawing. The last tests run the preview cache, the sprite atlas and the rescaling on their own,
 * with no launch.
 */
#include "engine/core/Files.h"
#include "game/builder/PatternTexture.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"
#include "support/BuildPaths.h"
#include "support/OnlineTest.h"
#include "support/PatternFigures.h"

using Engine::Color32;
using Engine::Texture;
using Engine::TexturePtr;
using Tessaly::Stitch::UI::MenuController;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kStrawberry = 101;
// Beyond these a pattern is a hunt for stray cells, or asks the player to tell two colours apart by their
// numbers alone. The shipped pictures stay well inside them.
constexpr double kMostLoneCellsPercent = 6;
constexpr double kLeastColourDistance = 30;

// The colour count is a request, not a promise: a build lowers it in this same object when the
// picture has fewer colours.
PatternMetaPtr Meta(int id, QSize size, int colors)
{
    return std::make_shared<PatternMeta>(id, "", size.width(), size.height(), colors, false);
}

// Cell ids run row by row, so in a pattern 20 cells wide id 45 lands at x 5, y 2. A cell's value
// is used directly as a palette index, so the data must have no empty cells (-1).
TexturePtr PictureOf(const PatternData& data)
{
    TexturePtr picture = Texture::Make(data.Width, data.Height);
    for (int id = 0; id < std::ssize(data.Pixels); ++id)
        picture->SetPixel(id % data.Width, id / data.Width, data.Palette[data.Pixels[id]]);
    return picture;
}

class Builder : public OnlineTest
{
protected:
    void LaunchLobby()
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
    }

    /// The build's one answer.
    PatternDataPtr Build(const PatternMetaPtr& meta, const TexturePtr& picture = {})
    {
        // A test that has not launched the lobby may have no PatternTexture yet. A second build in
        // the same test reuses the one made here.
        if (!PatternTexture::Instance)
            Make("PatternTexture {}");
        // The callback shares ownership of the list, so an answer that arrives after this method
        // has returned still has somewhere to go.
        const auto answers = std::make_shared<std::vector<PatternDataPtr>>();
        PatternTexture::Instance->CreatePatternData(
            meta, [answers](const auto& data) { answers->push_back(data); }, picture);
        // A null answer is pushed like any other and ends the wait too. The extra 0.2 seconds give
        // a wrongly repeated answer time to show up before the count is checked.
        EXPECT_TRUE(AdvanceUntil([&] { return !answers->empty(); }));
        Advance(0.2);
        EXPECT_EQ(answers->size(), 1);
        return answers->empty() ? nullptr : answers->front();
    }

    // Asks for the sprite first and lets the drawing finish during the wait, then cuts the
    // sprite's own rectangle out of a texture that it may share with others. PatternTexture must
    // exist by now, so launch the lobby first.
    std::vector<Color32> Thumbnail(const PatternMetaPtr& meta)
    {
        const Engine::Sprite sprite = PatternTexture::Instance->GetProgress(meta);
        Advance(0.1);
        return Texture::FromImage(sprite.texture->Image().copy(sprite.texture->ToImageRect(sprite.rect)))
            ->GetPixels();
    }
};

// Asks for 20 colours from a picture that has 12. The lower count must reach both the stored meta
// and the caller's object, while the cells still give back the same picture.
TEST_F(Builder, StoresThePatternAndALoweredColourCount)
{
    const TexturePtr picture = PictureOf(*BoardPlayer::Stripes({20, 10}, 12));
    const PatternMetaPtr meta = Meta(5, {20, 10}, 20);
    const PatternDataPtr data = Build(meta, picture);
    ASSERT_TRUE(data);
    EXPECT_EQ(PictureOf(*data)->Image(), picture->Image());

    const QString folder = WorkFileWork::PatternFolder(5);
    EXPECT_EQ(WorkFileWork::LoadFile<PatternData>(folder, "Data").value().Pixels, data->Pixels);
    EXPECT_EQ(WorkFileWork::LoadFile<PatternMeta>(folder, "Meta").value().ColorsAmount, 12);
    EXPECT_EQ(meta->ColorsAmount, 12);
}

TEST_F(Builder, KeepsOnlyOpaqueColours)
{
    const TexturePtr picture = Texture::Make(3, 1);
    EXPECT_FALSE(Build(Meta(1, {3, 1}, 4), picture));

    // Blue is half transparent and the middle pixel is left unset, so red is the one colour that
    // may enter the palette. The other two cells take it as well instead of staying empty.
    picture->SetPixel(0, 0, {0, 0, 255, 128});
    picture->SetPixel(2, 0, {255, 0, 0, 255});
    const PatternDataPtr data = Build(Meta(1, {3, 1}, 4), picture);
    ASSERT_TRUE(data);
    EXPECT_THAT(data->Palette, ElementsAre(Color32{255, 0, 0, 255}));
    EXPECT_THAT(data->Pixels, Each(0));

    // Zero colours and an empty size are answered with null as well, even with a usable picture.
    EXPECT_FALSE(Build(Meta(2, {3, 1}, 0), picture));
    EXPECT_FALSE(Build(Meta(2, {0, 0}, 4), picture));
}

// Id 9001 has no picture until the test writes one. The same meta goes from missing to unreadable
// to good content, so a failed build must not be remembered as final.
TEST_F(Builder, AnswersOnceWhenThePictureIsNotToBeHadAndTriesAgainLater)
{
    LaunchLobby();
    const QByteArray picture =
        Engine::Files::Read(QString::fromStdString(ContentFolder() / "pictures/101.png")).value();
    const PatternMetaPtr meta = Meta(9001, {28, 28}, 4);
    EXPECT_FALSE(Build(meta));
    backend.WriteContent("pictures/9001.png", "not a picture");
    EXPECT_FALSE(Build(meta));
    backend.WriteContent("pictures/9001.png", picture);
    EXPECT_TRUE(Build(meta));
}

TEST_F(Builder, MakesEveryShippedPatternWithExactlyItsColoursInCleanAreas)
{
    LaunchLobby();
    const QDir pictures(QString::fromStdString(ContentFolder() / "pictures"));
    // Without this check an empty folder would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QFileInfo& picture : pictures.entryInfoList(QDir::Files)) {
        SCOPED_TRACE(picture.fileName().toStdString());
        const PatternMetaPtr meta = MenuController::instance->GetPatternMeta(picture.baseName().toInt());
        ASSERT_TRUE(meta);
        // Read before the build, which may lower the count in the meta. Comparing with the value
        // afterwards would hide a lost colour.
        const int colors = meta->ColorsAmount;
        const PatternDataPtr data = Build(meta);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->Palette.size(), colors);
        // The palette could hold a colour that no cell uses, so the distinct cell values are
        // counted too.
        EXPECT_EQ(std::set(data->Pixels.begin(), data->Pixels.end()).size(), colors);
        const PatternFigures figures = PatternFigures::Of(*data);
        EXPECT_LT(figures.isolated, kMostLoneCellsPercent);
        EXPECT_GE(figures.closest, kLeastColourDistance);
    }
}

// The second argument decides whether Hidden is respected: with true the preview is withheld until
// the pattern is completed, with false it is given regardless.
TEST_F(Builder, HidesAPreviewUntilItsPatternIsCompleted)
{
    LaunchLobby();
    const PatternMetaPtr meta = Meta(kStrawberry, {28, 28}, 4);
    meta->Hidden = true;
    EXPECT_FALSE(PatternTexture::Instance->GetPreview(meta, true));
    EXPECT_TRUE(PatternTexture::Instance->GetPreview(meta, false));
    meta->PatternState = PatternStates::Completed;
    EXPECT_TRUE(PatternTexture::Instance->GetPreview(meta, true));
}

TEST_F(Builder, ThumbnailsFollowThePatternThroughItsLife)
{
    LaunchLobby();
    constexpr Color32 kRed{255, 0, 0, 255};
    constexpr Color32 kBlue{0, 0, 255, 255};
    constexpr Color32 kNone;
    const PatternMetaPtr meta = Meta(9001, {1, 2}, 2);
    const QString folder = WorkFileWork::PatternFolder(meta->PatternId);
    meta->PatternState = PatternStates::InProgress;
    EXPECT_THAT(Thumbnail(meta), Each(kNone));

    // Before any progress is stored, the cells show as greys, and red and blue get different ones
    // so that the picture can be made out.
    WorkFileWork::WriteFile(PatternData({0, 1}, {kRed, kBlue}, 1, 2), folder, "Data");
    EXPECT_THAT(Thumbnail(meta), ElementsAre(Color32{154, 154, 154, 255}, Color32{136, 136, 136, 255}));

    // A stitch that is made while the worker draws.
    WorkFileWork::WriteFile(ProgressData(1, 2), folder, "Progress");
    // Colour 1 goes into a cell that should have colour 0, and the thumbnail shows it as stitched,
    // in blue. Updated is raised again after the change: if the drawing already under way cleared
    // it on finishing, the stitch would stay missing from the thumbnail.
    meta->Updated = true;
    PatternTexture::Instance->GetProgress(meta);
    MenuController::instance->GetProgressData(meta->PatternId)->pixels[0] = 1;
    meta->Updated = true;
    Advance(0.1);
    EXPECT_THAT(Thumbnail(meta), ElementsAre(kBlue, kNone));

    meta->PatternState = PatternStates::Completed;
    meta->Updated = true;
    EXPECT_THAT(Thumbnail(meta), ElementsAre(kRed, kBlue));
    meta->PatternState = PatternStates::Clear;
    meta->Updated = true;
    EXPECT_THAT(Thumbnail(meta), Each(kNone));
    EXPECT_FALSE(meta->Updated);
}

TEST_F(Builder, ThumbnailsThatCannotBeDrawnLeaveTheWorkersToTheOthers)
{
    LaunchLobby();
    constexpr Color32 kRed{255, 0, 0, 255};
    const auto completed = [&](int id) {
        const PatternMetaPtr meta = Meta(id, {1, 2}, 1);
        meta->PatternState = PatternStates::Completed;
        WorkFileWork::WriteFile(PatternData({0, 0}, {kRed}, 1, 2), WorkFileWork::PatternFolder(id), "Data");
        return meta;
    };
    // Cells that overflow the picture make a drawing of the wrong size, which is not shown.
    std::vector<PatternMetaPtr> broken;
    // Three cells for a picture of 1 by 2 make the drawing fail. If a failure kept its worker,
    // eight in a row could use them up and the good pattern 9100 would stay blank.
    for (int id = 9001; id <= 9008; ++id) {
        broken.push_back(completed(id));
        MenuController::instance->GetPatternData(id)->Pixels.push_back(0);
        EXPECT_THAT(Thumbnail(broken.back()), Each(Color32()));
    }
    // A failed drawing leaves the flag raised, whereas a successful one lowers it.
    EXPECT_TRUE(broken.back()->Updated);
    EXPECT_THAT(Thumbnail(completed(9100)), Each(kRed));
}

TEST(PreviewCache, DropsThePictureUsedLeastRecently)
{
    std::vector<int> loaded;
    PreviewCache cache([&](const PatternMeta& meta, const auto&) {
        loaded.push_back(meta.PatternId);
        return Texture::Make(1, 1);
    });
    for (int id = 1; id <= 15; ++id)
        cache.Get(*Meta(id, {1, 1}, 2));
    loaded.clear();
    // The cache holds 15 pictures. Asking for 1 makes it recent, so loading 16 drops 2. Then 1 and
    // 3 are still there, and 2 has to be loaded again.
    for (const int id : {1, 16, 1, 3, 2})
        cache.Get(*Meta(id, {1, 1}, 2));
    EXPECT_THAT(loaded, ElementsAre(16, 2));
}

TEST(SpriteAtlas, PacksSpritesApartAndInsideTheirTextures)
{
    SpriteAtlas atlas;
    std::vector<Engine::Sprite> sprites = {atlas.GetNewSprite(40, 40), atlas.GetNewSprite(40, 40)};
    EXPECT_EQ(sprites[0].rect, QRect(2, 2, 40, 40));
    EXPECT_EQ(sprites[1].rect, QRect(44, 4, 40, 40));
    // Sizes vary with i, from 38 by 54 at i = 1, and i = 50, 100 and 150 add 500 to the width.
    // Rectangles may coincide in different textures, so the overlap check compares the texture
    // too.
    for (int i = 1; i < 200; ++i) {
        const Engine::Sprite sprite =
            atlas.GetNewSprite(1 + i * 37 % 150 + (i % 50 ? 0 : 500), 1 + i * 53 % 120);
        EXPECT_TRUE(sprite.texture->Image().rect().contains(sprite.rect));
        for (const Engine::Sprite& other : sprites)
            EXPECT_FALSE(other.texture == sprite.texture && other.rect.intersects(sprite.rect));
        sprites.push_back(sprite);
    }
}

// Even columns are 0 and odd ones 200, so any blending shows as a value between them. At 50
// columns the result stays 0. At 49, column 10 falls at 10 * 99 / 49 = 20.204, and 0.204 of the
// way from 0 to 200 gives 41. The index 2 * 49 + 10 reads it from the last of the three rows.
TEST(Rescale, BlendsOnlyBelowHalfTheWidthAndStaysInsideThePicture)
{
    const TexturePtr row = Texture::Make(100, 1);
    for (int x = 0; x < row->Width(); ++x)
        row->SetPixel(x, 0, {x % 2 ? quint8(200) : quint8(0), 0, 0, 255});
    EXPECT_THAT(PatternTexture::Rescale(*row, 50, 3), Each(Color32{0, 0, 0, 255}));
    // Column 10 of 49 samples at 20.204.
    EXPECT_EQ(PatternTexture::Rescale(*row, 49, 3).at(2 * 49 + 10), (Color32{41, 0, 0, 255}));
    // A single pixel has no neighbour to blend with, so enlarging it must not read past the edge.
    EXPECT_EQ(PatternTexture::Rescale(*Texture::Make(1, 1), 3, 3).size(), 9);
}

} // namespace
