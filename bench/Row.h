#pragma once

#include <functional>
#include <string>

namespace Bench {

/// What a row measured: the game's figure and, in the same run and unit, the floor to hold it against.
struct Result
{
    double figure = 0;
    double floor = 0;
    /// When it is not empty the row misses, whatever its figure.
    std::string failure;
};

struct Target
{
    enum Kind { RatioAtMost, RatioAtLeast, FigureAtMost, FigureAtLeast };

    bool IsMetBy(const Result& result) const;
    std::string Text(const std::string& unit) const;

    /// The part of the figure above its allowance, to the floor.
    double Ratio(const Result& result) const;

    Kind kind = RatioAtMost;
    double limit = 1;
    /// What a ratio leaves out of the figure, in its unit: a wait that the game makes on purpose.
    double allowance = 0;
};

/// One line of the report. A file registers each of its rows with a constant:
///
///     const bool registered = Bench::Register({.name = "Board/Stitch", .unit = "ns", .floor = "on 50x50",
///                                              .target = {Bench::Target::RatioAtMost, 1.5},
///                                              .measure = MeasureStitch});
struct Row
{
    std::string name;
    std::string unit;
    /// What the floor is, in a few words.
    std::string floor;
    Target target;
    /// Runs once; it may make a GameDriver.
    std::function<Result()> measure;
};

bool Register(Row row);

/// Runs the rows whose name matches, or all, and prints a line for each. False unless all meet their target.
bool RunRows(const std::string& filter);

} // namespace Bench
