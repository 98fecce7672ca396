// Reading a large content model: the JSON library's plain parse (the baseline), the core library's
// Json::Deserialize and the content reader, side by side in one run, each the median of 5. A tenth-size
// model checks that the read grows linearly. Prints the ratios; exits non-zero when one is over its
// limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/game/ModelWriter.h"
#include "core/base/Json.h"
#include "game/content/ContentModel.h"

using namespace ContentBench;

int main() {
    const std::string full = ModelWriter(1).Write();
    const std::string tenth = ModelWriter(10).Write();
    std::printf("model: %.1f MB, tenth: %.1f MB\n", full.size() / 1e6, tenth.size() / 1e6);

    std::size_t sink = 0;
    const double baseline = MedianSeconds([&] { sink += nlohmann::json::parse(full).size(); });
    const double deserialize = MedianSeconds([&] { sink += ZEV::Base::Json::Deserialize(full).size(); });
    const double content =
        MedianSeconds([&] { sink += Tarsk::Content::Model::ContentModel::Read(full)->prey.size(); });
    const double contentTenth =
        MedianSeconds([&] { sink += Tarsk::Content::Model::ContentModel::Read(tenth)->prey.size(); });

    std::printf(
        "median of 5: plain parse %.3f s, Json::Deserialize %.3f s, content read %.3f s, tenth %.4f s\n",
        baseline, deserialize, content, contentTenth);
    bool ok = true;
    ok &= Report("Json::Deserialize / plain parse", deserialize / baseline, 2.0);
    ok &= Report("content read / plain parse", content / baseline, 2.0);
    ok &= Report("per prey: full size / tenth size", (content / 10000) / (contentTenth / 1000), 1.5);
    return ok && sink > 0 ? 0 : 1;
}
