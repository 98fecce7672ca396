/*
 * Steps a benchmark runner and one blit benchmark on a shared scene object by hand, frame by
 * frame. The first frame lets the benchmark build its material, texture and quad, which are
 * checked before the run starts. The run then goes on until the runner stops, and draw count,
 * elapsed time and score are checked against each other.
 */
#include <gtest/gtest.h>

#include "core/benchmark/BenchmarkRunner.h"
#include "core/benchmark/BlitBenchmark.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::PerformanceBenchmark;

namespace {

class BlitBenchmarkTest : public Engine::Testing::EngineTest {};

TEST_F(BlitBenchmarkTest, DrawsTheTexturedQuadInCappedBatchesAndScoresDrawsPerSecond) {
    auto root = Engine::SceneObject::Create("Benchmarks");
    auto runner = root->AddComponent<BenchmarkRunner>();
    // Headless draws are quick, so slices end at their cap of draws long before their time is up.
    runner->minBenchmarkTimeMs = 5;
    auto blit = root->AddComponent<BlitBenchmark>();
    blit->blitShader = Engine::Shader::Find("Hidden/Blit");
    blit->updateDurationMs = 1;
    blit->resolution = 64;
    Frames(1);

    ASSERT_TRUE(blit->material());
    EXPECT_EQ(blit->material()->shader(), blit->blitShader);
    auto texture = blit->material()->mainTexture().Cast<Engine::Texture2D>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->format(), Engine::TextureFormat::ARGB32);
    EXPECT_FALSE(texture->mipChain());
    EXPECT_EQ(blit->quad()->GetTopology(0), Engine::MeshTopology::Quads);
    EXPECT_EQ(blit->quad()->GetIndices(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(blit->quad()->isReadable());

    runner->RunAll();
    int slices = 0;
    // The limit of 100000 frames turns a runner that never stops into a failed check below instead
    // of a hang.
    while (runner->isRunning() && slices < 100000) {
        Frames(1);
        ++slices;
    }
    EXPECT_FALSE(runner->isRunning());
    EXPECT_GE(blit->ElapsedMs(), 5);
    EXPECT_EQ(blit->framesRendered() % BlitBenchmark::kBatch, 0);
    EXPECT_LE(blit->framesRendered(), BlitBenchmark::kMaxDrawsPerSlice * slices);
    // Multiplying before dividing keeps precision in whole numbers: 300 draws in 7 ms give 42857,
    // not 42000.
    EXPECT_EQ(blit->GetScore(), blit->framesRendered() * 1000 / blit->ElapsedMs());
    EXPECT_EQ(Engine::RenderTexture::temporaryCount(), 0) << "every slice returns its target";
}

} // namespace
