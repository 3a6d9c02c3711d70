// Whether a long list of patterns scrolls as cheaply as a short one.
#include "Timing.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/PatternView.h"
#include "support/GameDriver.h"
#include "support/TestBackend.h"

#include <QBuffer>

namespace {

using Tessaly::Stitch::UI::MenuController;
using Tessaly::Stitch::UI::PatternView;

constexpr int kFirstId = 5000;
constexpr int kFrames = 200;
constexpr double kUnitsPerFrame = 24;

struct Scrolled
{
    double millisecondsPerFrame = 0;
    int tilesAlive = 0;
};

// Counts the item itself and its visual descendants at any depth, hidden ones too.
int CountTiles(const QQuickItem* item)
{
    int count = qobject_cast<const PatternView*>(item) ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += CountTiles(child);
    return count;
}

/// Replaces the catalogue with one category of that many patterns, whose pictures are on the device.
void FillLibrary(MenuController& library, int count)
{
    QImage picture(600, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG");

    Album album{.Id = 1, .Name = "Long"};
    std::vector<PatternMetaPtr> metas;
    for (int id = kFirstId; id < kFirstId + count; ++id) {
        album.PatternsId.push_back(id);
        // Sizes take turns by id: 5000 % 3 is 2, so the first is 60 by 75, then come 60 by 45 and
        // 60 by 60.
        metas.push_back(std::make_shared<PatternMeta>(id, "", 60, 45 + id % 3 * 15, 12, false));
        std::ignore = Engine::Files::Write(
            Engine::App::DataFolder() + QString("/PatternsData/%1/Preview.jpg").arg(id), jpeg.data());
    }
    library.SetCategoriesAndAlbums(
        {.categories = {{.Name = "Long", .Id = 99, .Albums = {album.Id}, .OneAlbum = true}},
         .albums = {album}},
        false);
    library.SetPatterns(metas);
    // The signal goes out last, once the category, its album and the patterns that the album lists
    // have been handed over.
    emit library.OnCategoryUpdated();
}

/// Scrolls through the middle of the list at a brisk pace.
std::optional<Scrolled> Scroll(int patterns)
{
    GameDriver game;
    TestBackend backend;
    game.options.backend = backend.Url();
    game.Open();
    backend.ClearPromotions();
    backend.Event("ChangeFirstSessionSegment");
    game.Launch();
    if (!game.WaitFor("First Stitches"))
        return std::nullopt;
    game.Advance(3);
    FillLibrary(*MenuController::instance.Get(), patterns);
    if (!game.WaitFor("patternGrid"))
        return std::nullopt;

    QQuickItem* grid = game.Find("patternGrid");
    // Centres the 200 * 24 = 4800 units of travel in the scrollable range. With a content height
    // of 20000 and a grid 800 high, the run starts at 7200 and ends at 12000, 7200 short of the
    // end.
    const double start =
        (grid->property("contentHeight").toDouble() - grid->height() - kFrames * kUnitsPerFrame) / 2;
    grid->setProperty("contentY", start);
    // Lets the list settle after the jump, so that building tiles at the new place is not charged
    // to the measured frames.
    game.Advance(0.5);
    const double milliseconds = Bench::Milliseconds(Bench::Clock::ThreadCpu, [&] {
        // Counts from 1, since a frame 0 would set the position that the grid already has and
        // measure a frame without scrolling.
        for (int frame = 1; frame <= kFrames; ++frame) {
            grid->setProperty("contentY", start + frame * kUnitsPerFrame);
            game.Step();
        }
    });
    // The tiles are counted before the game quits, while the list still stands.
    const Scrolled scrolled{milliseconds / kFrames, CountTiles(Engine::Stage::Instance().Canvas())};
    game.Quit();
    return scrolled;
}

Bench::Result MeasureScrolling()
{
    // Both lengths run in a game of their own, so neither run inherits the other's tiles.
    const std::optional<Scrolled> few = Scroll(50);
    const std::optional<Scrolled> many = Scroll(2000);
    if (!few || !many || few->tilesAlive == 0)
        return {.failure = "the list did not open"};

    Bench::Result result{many->millisecondsPerFrame, few->millisecondsPerFrame};
    // The time alone could hide a list that keeps more tiles than it needs, so the long list may
    // not hold even one more than the short one.
    if (many->tilesAlive > few->tilesAlive)
        result.failure =
            std::to_string(many->tilesAlive) + " tiles alive against " + std::to_string(few->tilesAlive);
    return result;
}

const bool scrolling = Bench::Register({.name = "Lobby/Scroll2000",
                                        .unit = "ms",
                                        .floor = "a frame with 50 patterns",
                                        .target = {Bench::Target::RatioAtMost, 1.5},
                                        .measure = MeasureScrolling});

} // namespace
