/*
 * Collects the rows that the benches register, runs them through Google Benchmark and prints the
 * report. Registration happens during static initialisation and stores the rows by name; RunRows
 * later wraps each row's measure in a benchmark. The Result travels through the library as two
 * counters and a label, from which the Table reporter rebuilds it. Table finds the row again by
 * the benchmark's name, holds the result to its target and remembers whether any row missed.
 */
#include "Row.h"

#include "engine/core/Format.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace Bench {

namespace {

// A static inside the function exists from the first call on, so rows can register whichever
// file's constants are initialised first.
std::map<std::string, Row>& Rows()
{
    static std::map<std::string, Row> rows;
    return rows;
}

std::string Amount(double value, const std::string& unit)
{
    return Engine::Format("{0:.2f} ", value).toStdString() + unit;
}

class Table : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& /*context*/) override
    {
        Print("row", "figure", "floor", "ratio", "target", "", "the floor is");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The function name is the bare row name; the library keeps its "iterations:1" suffix
            // apart, and with it the lookup would throw.
            const Row& row = Rows().at(run.run_name.function_name);
            const Result result{run.counters.at("figure"), run.counters.at("floor"), run.report_label};
            const bool met = row.target.IsMetBy(result);
            allMet = allMet && met;
            Print(row.name, Amount(result.figure, row.unit), Amount(result.floor, row.unit),
                  Amount(row.target.Ratio(result), "x"), row.target.Text(row.unit), met ? "ok" : "MISS",
                  result.failure.empty() ? row.floor : "(failed: " + result.failure + ")");
        }
    }

    bool allMet = true;

private:
    static void Print(const std::string& name, const std::string& figure, const std::string& floor,
                      const std::string& ratio, const std::string& target, const std::string& verdict,
                      const std::string& remark)
    {
        std::printf("%-24s %16s %16s %9s %22s  %-4s  %s\n", name.c_str(), figure.c_str(), floor.c_str(),
                    ratio.c_str(), target.c_str(), verdict.c_str(), remark.c_str());
        std::fflush(stdout);
    }
};

} // namespace

double Target::Ratio(const Result& result) const
{
    // With an allowance of 1, a figure of 231 against a floor of 200 gives 230 / 200 = 1.15.
    return (result.figure - allowance) / result.floor;
}

bool Target::IsMetBy(const Result& result) const
{
    const double value = kind == RatioAtMost || kind == RatioAtLeast ? Ratio(result) : result.figure;
    // A value that is not a number fails both comparisons, so it misses even without a failure
    // text.
    return result.failure.empty() &&
           (kind == RatioAtMost || kind == FigureAtMost ? value <= limit : value >= limit);
}

std::string Target::Text(const std::string& unit) const
{
    const bool ratio = kind == RatioAtMost || kind == RatioAtLeast;
    // A limit of 1 with an allowance of 1 MB reads "<= 1.00 MB + 1.00 x".
    return (kind == RatioAtMost || kind == FigureAtMost ? "<= " : ">= ") +
           (ratio && allowance != 0 ? Amount(allowance, unit) + " + " : "") +
           Amount(limit, ratio ? "x" : unit);
}

bool Register(Row row)
{
    // A name that is already taken keeps its first row, and the call returns false.
    return Rows().emplace(row.name, row).second;
}

bool RunRows(const std::string& filter)
{
    for (const auto& [name, row] : Rows()) {
        benchmark::RegisterBenchmark(name.c_str(), [measure = row.measure](benchmark::State& state) {
            Result result;
            while (state.KeepRunning())
                result = measure();
            // Plain counters without flags reach the reporter unchanged, not divided by time or
            // iterations.
            state.counters = {{"figure", result.figure}, {"floor", result.floor}};
            state.SetLabel(result.failure);
        })->Iterations(1);
    }
    Table table;
    // A filter that matches no row also gives false.
    return benchmark::RunSpecifiedBenchmarks(&table, filter) > 0 && table.allMet;
}

} // namespace Bench
