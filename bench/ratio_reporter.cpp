/*
 * Collects per-iteration times while the benchmark library prints its usual report, then hands
 * them to a program's own summary. RunWithSummary drives it: the library feeds each batch of runs
 * to CollectingReporter, which stores them through Results::Add before forwarding them for
 * display. The summary then reads the stored times through RatioStatistics, Names and Find.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <memory>

namespace qsc::bench {
namespace {

// Passes everything on to the display reporter the library would have made
// itself, and keeps the times for the summary.
class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    CollectingReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) results_.Add(run);
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    const Results& Collected() const { return results_; }
    // The summary joins the table on stdout only when that is the console table.
    std::FILE* SummaryStream() const {
        return dynamic_cast<benchmark::ConsoleReporter*>(display_) ? stdout : stderr;
    }

private:
    benchmark::BenchmarkReporter* display_;  // owned by the library
    Results results_;
};

}  // namespace

void Results::Add(const benchmark::BenchmarkReporter::Run& run) {
    if (run.error_occurred) return;
    std::string statistic;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
        statistic = run.aggregate_name;
        // Compared with times, a percentage would pass for seconds.
        if (run.aggregate_unit != benchmark::kTime) return;  // e.g. the coefficient of variation
    } else if (run.repetitions > 1 || run.iterations <= 0) {
        return;  // one of several repetitions: the aggregates speak for them
    }
    // Adjusted times come in the run's own unit: 2 ms arrives as 2, the multiplier is 1000, and
    // 0.002 s is stored.
    const double toSeconds = 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const std::string name = run.run_name.str();
    times_[{name, statistic}] = {run.GetAdjustedRealTime() * toSeconds,
                                 run.GetAdjustedCPUTime() * toSeconds};
    // The median and mean of one benchmark share its name, so it is listed once.
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
    // emplace keeps the first entry: after RefreshStyle/0 to RefreshStyle/10, plain RefreshStyle
    // stands for RefreshStyle/0.
    fullNames_.emplace(run.run_name.function_name, name);
}

std::optional<Results::Times> Results::Find(const std::string& name,
                                            const std::string& statistic) const {
    auto found = times_.find({name, statistic});
    if (found == times_.end()) {
        // An exact name wins; otherwise GrabDesktop, say, leads to GrabDesktop/real_time.
        const auto full = fullNames_.find(name);
        if (full != fullNames_.end()) found = times_.find({full->second, statistic});
    }
    if (found == times_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Results::RatioStatistics() const {
    std::vector<std::string> statistics;
    for (const char* statistic : {"", "median", "mean"}) {
        // One benchmark with the statistic is enough, so callers must still check each Find
        // result.
        const bool present = std::any_of(times_.begin(), times_.end(),
                                         [&](const auto& entry) { return entry.first.second == statistic; });
        if (present) statistics.emplace_back(statistic);
    }
    return statistics;
}

int RunWithSummary(int argc, char** argv,
                   const std::function<void(const Results&, std::FILE*)>& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Made after Initialize, because the default display reporter is chosen from the parsed
    // --benchmark_format flag.
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    summary(reporter.Collected(), reporter.SummaryStream());
    std::fflush(reporter.SummaryStream());
    benchmark::Shutdown();
    return 0;
}

}  // namespace qsc::bench
