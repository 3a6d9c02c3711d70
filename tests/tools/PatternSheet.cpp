// Builds every pattern of the built content as the game does and draws them on one contact sheet, with the
// figures that tell a picture worth stitching from a speckled one.
#include "game/builder/Quantizer.h"
#include "game/builder/Scaling.h"
#include "support/PatternFigures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

namespace {

// Reads the catalogue into a flat list, builds a pattern for each entry, and places its picture
// and figures in a grid at the slot given by its position in the list. Read fills the fields by
// position, so their order here must match the initializer there; swapping width and height would
// still compile.
struct Entry
{
    int id = 0;
    // Used for captions and saved file names; the picture itself is found by id.
    QString name; // the picture's file name without its extension
    int width = 0;
    int height = 0;
    int colors = 0;
};

// Sizes in pixels. The label strip under each tile holds two lines of text.
constexpr int kTile = 240;
constexpr int kLabel = 34;
constexpr int kColumns = 7;
constexpr int kMargin = 10;
// Target for the longer side of a drawn pattern, which is then shrunk to fit a tile.
constexpr int kPatternSide = 600;

/// The tutorial first, then the patterns of the albums in catalogue order.
std::vector<Entry> Read(const std::filesystem::path& content)
{
    QFile file(content / "catalogue.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<Entry> entries;
    const auto add = [&](const QJsonValue& pattern) {
        // The name stops at the first dot, so "red.fox.png" gives "red". A missing number reads as
        // 0.
        entries.push_back({pattern["id"].toInt(), pattern["picture"].toString().section('.', 0, 0),
                           pattern["width"].toInt(), pattern["height"].toInt(), pattern["colors"].toInt()});
    };
    add(root["tutorial"]);
    for (const QJsonValue album : root["albums"].toArray()) {
        for (const QJsonValue pattern : album["patterns"].toArray())
            add(pattern);
    }
    return entries;
}

/// The pattern that the game's builder makes from the picture that the backend serves.
std::optional<PatternData> Build(const std::filesystem::path& content, const Entry& entry)
{
    const auto path = content / "pictures" / (std::to_string(entry.id) + ".png");
    const QImage picture =
        QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGBA8888);
    return Quantizer::Quantize(Scaling::Rescale(picture, entry.width, entry.height),
                               {entry.width, entry.height}, entry.colors);
}

std::string Hex(const Engine::Color32& color)
{
    // Two digits per channel with zero padding, so 255, 8, 0 gives #ff0800. Alpha is left out.
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

/// The cells as squares of a whole number of pixels, the longer side about that long.
QImage Draw(const PatternData& data, int side)
{
    QImage cells(data.Width, data.Height, QImage::Format_RGBA8888);
    for (int y = 0; y < data.Height; ++y) {
        // Row 0 of the pattern is its bottom row, while a QImage counts from the top, hence the
        // flip.
        for (int x = 0; x < data.Width; ++x)
            cells.setPixelColor(x, data.Height - 1 - y, data.Palette[data.GetPixel(x, y)].ToQColor());
    }
    // Integer division keeps cells whole: 70 by 50 cells at side 600 give scale 8 and a 560 by 400
    // image. Beyond 600 cells the scale stays at 1 and the image exceeds the side.
    const int scale = std::max(1, side / std::max(data.Width, data.Height));
    return cells.scaled(data.Width * scale, data.Height * scale);
}

} // namespace

int main(int argc, char* argv[])
{
    // Must precede the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    // Counted after the application is constructed, because Qt removes the options it recognises
    // from argc and argv.
    if (argc < 3) {
        std::fputs("usage: brimlow-pattern-sheet BUILT_CONTENT_FOLDER SHEET.png [FOLDER_FOR_EACH_PATTERN]\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const QString patterns = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!patterns.isEmpty())
        QDir().mkpath(patterns);
    const std::vector<Entry> entries = Read(content);

    // Rounds up, so 14 entries take 2 rows and 15 take 3.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * (kTile + kMargin) + kMargin, rows * (kTile + kLabel + kMargin) + kMargin,
                 QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);

    int failures = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        const auto data = Build(content, entry);
        // The palette is indexed further down, so an empty one counts as a failure too. The
        // skipped entry leaves its slot blank, since slots follow the index.
        if (!data || data->Palette.empty()) {
            std::printf("%d %s: not built\n", entry.id, qPrintable(entry.name));
            ++failures;
            continue;
        }
        const PatternFigures figures = PatternFigures::Of(*data);
        const QImage drawn = Draw(*data, kPatternSide);
        if (!patterns.isEmpty())
            drawn.save(QString("%1/%2-%3.png").arg(patterns).arg(entry.id).arg(entry.name));

        const QImage tile = drawn.scaled(kTile, kTile, Qt::KeepAspectRatio);
        // Index 9 is column 2, row 1, so its corner is at 510, 294.
        const QPoint corner(kMargin + static_cast<int>(index % kColumns) * (kTile + kMargin),
                            kMargin + static_cast<int>(index / kColumns) * (kTile + kLabel + kMargin));
        // Centres the shorter side: a 240 by 171 tile moves down 34 pixels.
        painter.drawImage(corner + QPoint((kTile - tile.width()) / 2, (kTile - tile.height()) / 2), tile);
        const std::string line = fmt::format("{} {} {}x{} {}/{}c", entry.id, entry.name.toStdString(),
                                             entry.width, entry.height, figures.kept, entry.colors);
        const std::string more = fmt::format("alone {:.1f}% near {:.0f} rare {}", figures.isolated,
                                             figures.closest, figures.rarestCells);
        // The y given to drawText is the baseline, so both lines fall inside the label strip.
        painter.drawText(corner + QPoint(0, kTile + 13), QString::fromStdString(line));
        painter.drawText(corner + QPoint(0, kTile + 27), QString::fromStdString(more));
        std::printf("%s  %s  (near %s~%s, rare %s)\n", line.c_str(), more.c_str(),
                    Hex(data->Palette[figures.nearest[0]]).c_str(),
                    Hex(data->Palette[figures.nearest[1]]).c_str(),
                    Hex(data->Palette[figures.rarest]).c_str());
    }
    // Ends painting before the sheet is read for saving.
    painter.end();
    // The save comes first in the condition, so the sheet is written even when some patterns
    // failed; the exit code is then 1.
    return sheet.save(QString::fromLocal8Bit(argv[2])) && failures == 0 ? 0 : 1;
}
