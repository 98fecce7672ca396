/*
 * Runs the hash benchmark for a short time, then lets Python repeat the same number of hashes and
 * compares both results. The first four digests are compared one by one, the rest through the sum
 * of all digest bytes and the final seed. The runner must have finished before the count is read,
 * since that count is the script's argument.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "core/benchmark/BenchmarkRunner.h"
#include "core/benchmark/HashBenchmark.h"
#include "core/benchmark/Sha256.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::PerformanceBenchmark;

namespace {

// Python's hashlib on the same workload: the first texts with their digests, then the byte sum and the
// seed after n hashes.
const char* kPeer = R"PY(
import hashlib, sys
M = (1 << 64) - 1
def s64(x):
    x &= M
    return x - (1 << 64) if x >> 63 else x
def step(s):
    s = s64(s ^ (s << 21)); s = s64(s ^ (s >> 35)); return s64(s ^ (s << 4))
seed, total = 2137, 0
for i in range(int(sys.argv[1])):
    digest = hashlib.sha256(str(seed).encode("utf-8")).digest()
    if i < 4: print(str(seed), digest.hex())
    total += sum(digest)
    seed = step(seed)
print(total, seed)
)PY";

std::string Python(const std::string& script, const std::string& argument) {
    // The script sits between single quotes in the shell command, so it must not contain one
    // itself.
    std::string command = "PATH=$(getconf PATH) python3 -c '" + script + "' " + argument;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The exit status is checked here, so a missing interpreter or a failing script fails the
    // test.
    EXPECT_EQ(pclose(pipe), 0);
    return out;
}

std::string Hex(const Sha256::Digest& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // High half first, so the byte 0x3f becomes "3f".
    for (auto b : digest) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

class HashBenchmarkTest : public Engine::Testing::EngineTest {};

TEST_F(HashBenchmarkTest, HashesTheSameSequenceAsHashlibAndScoresHashesPerSecond) {
    auto root = Engine::SceneObject::Create("Benchmarks");
    auto runner = root->AddComponent<BenchmarkRunner>();
    runner->minBenchmarkTimeMs = 30;
    auto hash = root->AddComponent<HashBenchmark>();
    hash->updateDurationMs = 10;
    bool finished = false;
    runner->finishedRunning().Add([&] { finished = true; });
    Frames(1); // the benchmark starts
    runner->RunAll();
    // Three slices of 10 ms are about enough for the 30 ms minimum; the limit of 20 frames only
    // guards against a hang.
    for (int i = 0; i < 20 && !finished; ++i) Frames(1);
    ASSERT_TRUE(finished);
    ASSERT_GE(hash->ElapsedMs(), 30);
    // The script prints its four text and digest pairs only if it runs at least four hashes; with
    // fewer, the loop below would read the totals as a pair.
    ASSERT_GT(hash->hashesComputed(), 4);

    std::istringstream peer(Python(kPeer, std::to_string(hash->hashesComputed())));
    Sha256 sha;
    std::int64_t seed = HashBenchmark::kStartSeed;
    for (int i = 0; i < 4; ++i) {
        std::string text, hex;
        peer >> text >> hex;
        EXPECT_EQ(std::to_string(seed), text);
        EXPECT_EQ(Hex(sha.Hash(text)), hex);
        seed = HashBenchmark::NextSeed(seed);
    }
    std::int64_t byteSum = 0, finalSeed = 0;
    peer >> byteSum >> finalSeed;
    EXPECT_EQ(hash->digestByteSum(), byteSum);
    EXPECT_EQ(hash->currentSeed(), finalSeed);
    // The lowest bit of the byte sum is part of the score: 3000 hashes in 30 ms with an odd sum
    // give 100001.
    EXPECT_EQ(hash->GetScore(), hash->hashesComputed() * 1000 / hash->ElapsedMs() + (byteSum & 1));
}

} // namespace
