#pragma once
// A console reporter that keeps one time per benchmark, in nanoseconds (the median when repeated, else
// the single run), and its counters, for the ratios a benchmark program prints once all have run.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

// Starts the benchmark library with the program's default flags (each "--name=value") added where the
// command line gives no flag of that name, so that flags given win. True when every argument left was
// understood.
inline bool InitializeBenchmarks(int argc, char** argv, std::initializer_list<std::string_view> defaults) {
    std::vector<std::string> added;
    for (std::string_view flag : defaults) {
        const std::string_view name = flag.substr(0, flag.find('='));
        if (std::none_of(argv, argv + argc, [&](const char* a) { return std::string_view(a).starts_with(name); }))
            added.emplace_back(flag);
    }
    std::vector<char*> args(argv, argv + argc);
    for (std::string& flag : added) args.push_back(flag.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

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
