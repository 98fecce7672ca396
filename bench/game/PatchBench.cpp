// Patching the generated content model with a diff of 1,000 mixed operations (adds, removes,
// replaces, moves, copies and tests on prey, weapons, events and tokens, from a fixed seed), against
// patching it with an empty diff, which is one read and one write of the document: the operations
// edit the tree in place, so they add little. The read and the write are also shown beside the JSON
// library's plain parse. Median of 5; exits non-zero when the ratio is over its limit.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/game/ModelWriter.h"
#include "core/base/Json.h"
#include "game/content/JsonPatch.h"

using namespace ContentBench;

namespace {

// Valid in order against the generated model: removed tokens are never touched again, and tests
// read members nothing changes.
std::string MixedPatch(int operations) {
    std::mt19937 random(4242);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    std::vector<int> tokens(10000);
    for (int i = 0; i < 10000; ++i)
        tokens[static_cast<std::size_t>(i)] = i;
    std::shuffle(tokens.begin(), tokens.end(), random);
    std::size_t nextToken = 0;

    std::string patch = "[";
    for (int i = 0; i < operations; ++i) {
        if (i) patch += ',';
        const std::string n = std::to_string(i);
        switch (i % 6) {
        case 0:
            patch += R"({"op":"add","path":"/prey/added_)" + n + R"(","value":{"id":"added_)" + n +
                     R"(","lureLevels":[{"nextLevel":2,"spawnBonus":0.5}]}})";
            break;
        case 1:
            patch +=
                R"({"op":"remove","path":"/preyTokens/pt_)" + std::to_string(tokens[nextToken++]) + "\"}";
            break;
        case 2:
            patch += R"({"op":"replace","path":"/weapons/weapon_)" + std::to_string(pick(2000)) +
                     R"(/traits/0/rerollPrice/priceItems/0/amount","value":)" + std::to_string(pick(1000)) +
                     "}";
            break;
        case 3: {
            const std::string event = "/events/event_" + std::to_string(pick(1000));
            patch += R"({"op":"move","from":")" + event + R"(/tiers/0","path":")" + event + R"(/tiers/-"})";
            break;
        }
        case 4:
            patch += R"({"op":"copy","from":"/weaponTokens/wt_)" + std::to_string(pick(2000)) +
                     R"(","path":"/weaponTokens/copied_)" + n + "\"}";
            break;
        default: {
            const std::string prey = "prey_" + std::to_string(pick(10000));
            patch += R"({"op":"test","path":"/prey/)" + prey + R"(/id","value":")" + prey + "\"}";
            break;
        }
        }
    }
    return patch + "]";
}

} // namespace

int main() {
    const std::string model = ModelWriter(1).Write();
    const std::string patch = MixedPatch(1000);
    std::printf("model: %.1f MB, patch: %.1f kB\n", model.size() / 1e6, patch.size() / 1e3);

    std::size_t sink = 0;
    const double parse = MedianSeconds([&] { sink += nlohmann::json::parse(model).size(); });
    ZEV::Base::JsonValue tree = ZEV::Base::Json::Deserialize(model);
    const double read = MedianSeconds([&] { sink += ZEV::Base::Json::Deserialize(model).size(); });
    const double write = MedianSeconds([&] { sink += tree.dump().size(); });
    const double empty = MedianSeconds([&] { sink += Tarsk::Utils::JsonPatch().Patch(model, "[]").size(); });
    const double mixed = MedianSeconds([&] { sink += Tarsk::Utils::JsonPatch().Patch(model, patch).size(); });

    std::printf("median of 5: plain parse %.3f s, read %.3f s, write %.3f s, empty patch %.3f s, "
                "1,000 operations %.3f s\n",
                parse, read, write, empty, mixed);
    const bool ok = Report("1,000 operations / empty patch", mixed / empty, 1.5);
    return ok && sink > 0 ? 0 : 1;
}
