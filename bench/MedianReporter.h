#pragma once
// A console reporter that keeps one time per benchmark, in nanoseconds (the median when repeated, else
// the single run), and its counters, for the ratios a benchmark program prints once all have run.
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration && medians_.count(name)) continue;
            if (run.run_type == Run::RT_Aggregate) medians_[name] = true;
            times_[name] = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1);
            for (const auto& [counter, value] : run.counters)
                counters_[name + " " + counter] = value;
        }
    }

protected:
    // 0 for a benchmark that did not run.
    double Time(const std::string& name) const {
        auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }
    double Counter(const std::string& name, const std::string& counter) const {
        auto found = counters_.find(name + " " + counter);
        return found == counters_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> counters_;
};
