// The console reporter of the benchmarks that compare our code with a
// reference: it keeps each benchmark's time per iteration (the median when
// repetitions are asked for) and prints ratios after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.error_occurred) {
        errors_[name] = run.error_message;
        continue;
      }
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        medians_[name] = true;
        KeepCounters(name, run);
      } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians_[name]) {
        seconds_[name] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        KeepCounters(name, run);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Seconds per iteration of a benchmark, or 0 when it did not run.
  double Seconds(const std::string& name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

  // A counter of a benchmark (the median when repetitions are asked for), or
  // 0 when it did not run or has none.
  double Counter(const std::string& name, const std::string& counter) const {
    const auto it = counters_.find(name);
    if (it == counters_.end()) return 0;
    const auto value = it->second.find(counter);
    return value == it->second.end() ? 0 : value->second;
  }

  // The benchmarks that stopped with an error, and their messages.
  const std::map<std::string, std::string>& Errors() const { return errors_; }

  // ours / reference, or 0 when either did not run.
  double Ratio(const std::string& ours, const std::string& reference) const {
    const double a = Seconds(ours), b = Seconds(reference);
    return a > 0 && b > 0 ? a / b : 0;
  }

  void PrintRatio(const std::string& ours, const std::string& reference, const char* label = nullptr) const {
    const double ratio = Ratio(ours, reference);
    if (ratio <= 0) return;
    std::printf("%s: %.1f us / %.1f us = ratio %.2f\n",
                label ? label : (ours + " / " + reference).c_str(), Seconds(ours) * 1e6, Seconds(reference) * 1e6, ratio);
  }

 private:
  void KeepCounters(const std::string& name, const Run& run) {
    for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
  }
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1;
    }
  }
  std::map<std::string, double> seconds_;
  std::map<std::string, bool> medians_;
  std::map<std::string, std::map<std::string, double>> counters_;
  std::map<std::string, std::string> errors_;
};

// Runs every benchmark with the reporter; `report` prints the ratios. The
// exit code is 1 when a benchmark stopped with an error (each is named on
// standard error), or when a `report` that returns a bool returns false:
// the run did not measure what it names.
template <typename Report>
int RunWithRatios(int argc, char** argv, Report report) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool measured = true;
  if constexpr (std::is_same_v<decltype(report(reporter)), bool>) {
    measured = report(reporter);
  } else {
    report(reporter);
  }
  for (const auto& [name, reason] : reporter.Errors()) {
    std::fprintf(stderr, "%s did not measure what it names: %s\n", name.c_str(), reason.c_str());
  }
  benchmark::Shutdown();
  return measured && reporter.Errors().empty() ? 0 : 1;
}

}  // namespace benchsupport
