// Building a kerning table from DejaVu Sans' TTX dumps (cmap and GPOS; and with kern, 3.2 MB),
// against fontTools loading the same dumps in the same run. The dumps are made with fontTools at the
// start and read into memory before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/scene/TextAsset.h"
#include "ui/tests/text/FontPeer.h"
#include "ui/text/KerningTable.h"

namespace {

using ZEV::Common::KerningTable;

// The name ends the benchmark's name and so finds its median; the path finds the fontTools times.
// The asset holds the text in memory for the timed builds.
struct Dump {
    std::string name, path;
    Engine::Ref<Engine::TextAsset> asset;
};

// The registered benchmarks keep pointers to the elements, so the vector must be complete before
// the first registration and must not grow afterwards.
std::vector<Dump>& Dumps() {
    static std::vector<Dump> dumps;
    return dumps;
}

// Nothing goes to the log while timing.
class NullSink : public Engine::ILogSink {
public:
    void Write(Engine::LogType, const std::string&) override {}
};

// Each iteration builds a whole table from the text in memory and destroys it again, both within
// the measured time. Reading the count through DoNotOptimize keeps the result in use.
void BuildTable(benchmark::State& state, const Dump* dump) {
    for (auto _ : state) {
        KerningTable table(dump->asset, ZEV::Common::Platform::Windows, ZEV::Common::Compression::None);
        benchmark::DoNotOptimize(table.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump->asset->text().size()));
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e-3; // ms to s
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // seconds by benchmark name
};

// Sorts its own copy. An even count gives the mean of the middle two, so {4, 1, 3, 2} gives 2.5;
// an empty list gives 0, which stands for no baseline times.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::string missing = FontPeer::Missing();
    if (!missing.empty()) {
        std::cerr << "the kerning benchmark needs " << missing << "\n";
        return 1;
    }
    // The process id keeps runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("ktvr_kerning_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string font = *FontPeer::DejaVuSans();
    for (bool withKern : {true, false}) {
        Dump dump{withKern ? "kern" : "gpos",
                  (folder / (withKern ? "DejaVuSans-kern.ttx" : "DejaVuSans-gpos.ttx")).string(),
                  {}};
        if (!FontPeer::MakeOnce(dump.path, FontPeer::DumpCommand(font, withKern))) {
            std::cerr << "fontTools could not dump " << font << "\n";
            return 1;
        }
        // Read here, so the table's time has no file access in it. The file itself must stay on
        // disk, because the fontTools run opens it by path later.
        dump.asset = Engine::Object::Create<Engine::TextAsset>(FontPeer::ReadFile(dump.path));
        dump.asset->SetName("DejaVuSans-" + dump.name);
        Dumps().push_back(std::move(dump));
    }
    auto previous = Engine::Debug::SetSink(std::make_shared<NullSink>());
    // Taken by reference because its address goes to the benchmark and is used only once the
    // benchmarks run; a loop copy would be gone by then. With one iteration per repeat, the median
    // is over 20 single builds.
    for (const Dump& dump : Dumps())
        benchmark::RegisterBenchmark(("BuildTable/" + dump.name).c_str(), BuildTable, &dump)
            ->Iterations(1)
            ->Repetitions(20)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The earlier sink comes back as soon as the timing is over.
    Engine::Debug::SetSink(previous);

    // One interpreter run loads each dump five times.
    std::string command =
        FontPeer::Python() + FontPeer::Quote(std::string(KTVR_SOURCE_DIR) + "/tools/text/load_ttx.py") + " 5";
    for (const Dump& dump : Dumps())
        command += " " + FontPeer::Quote(dump.path);
    int code = 0;
    std::istringstream lines(FontPeer::Run(command, code));
    std::map<std::string, std::vector<double>> baseline;
    std::string path;
    // Reads pairs of a path and a time in seconds until one fails to parse. The times collect
    // under the path as printed, which has to equal the dump's path to be found below.
    for (double seconds = 0; lines >> path >> seconds;)
        baseline[path].push_back(seconds);
    // A failure is reported but does not end the program: a dump without times gets a median of 0,
    // and its ratio prints as 0.
    if (code != 0) std::cerr << "fontTools failed: " << command << "\n";

    for (const Dump& dump : Dumps()) {
        // A benchmark that did not run yields 0 here, and the check on ours below then avoids the
        // division. With 0.05 s against 1.5 s the ratio is 30.
        double ours = reporter.medians["BuildTable/" + dump.name];
        double theirs = Median(baseline[dump.path]);
        std::cout << dump.name << " dump (" << dump.asset->text().size() / 1000
                  << " kB): KerningTable median " << ours * 1e3 << " ms, fontTools importXML median "
                  << theirs * 1e3 << " ms, fontTools / ours = " << (ours > 0 ? theirs / ours : 0)
                  << (dump.name == "kern" ? " (target >= 20)" : "") << "\n";
    }
    // Comes after the fontTools run, which still needs the dumps.
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
