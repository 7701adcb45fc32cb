#pragma once
// The display side of every benchmark program here: the results go to the
// reporter Google Benchmark itself picks from --benchmark_format (console,
// JSON or CSV; --benchmark_out files are written by the library as usual),
// and the program's own ratio summary follows on the console afterwards:
// after the table on stdout, or on stderr when stdout carries JSON or CSV.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qsc::bench {

// Per-iteration times of the runs seen, in seconds.
class Results {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    // The times of a benchmark, named in full ("RefreshStyle/3",
    // "GrabDesktop/real_time") or by its function alone ("GrabDesktop"): of
    // its single run with statistic "", or of an aggregate over repetitions
    // ("median", "mean").
    std::optional<Times> Find(const std::string& name, const std::string& statistic = "") const;

    // The statistics worth a ratio in this run: "" when every benchmark ran
    // once, else the median and the mean (never deviations or variation).
    std::vector<std::string> RatioStatistics() const;

    // The names of the benchmarks that reported times, in report order.
    const std::vector<std::string>& Names() const { return names_; }

    void Add(const benchmark::BenchmarkReporter::Run& run);

private:
    std::map<std::pair<std::string, std::string>, Times> times_;
    std::vector<std::string> names_;
    std::map<std::string, std::string> fullNames_;  // function name -> first full name
};

// Runs the benchmarks selected by the command line; then `summary` prints
// the program's ratios to the given console stream. Returns the exit status.
int RunWithSummary(int argc, char** argv,
                   const std::function<void(const Results&, std::FILE*)>& summary);

}  // namespace qsc::bench
