#pragma once
// Graphics benchmark: textured full-target draws per second. Each slice records one command list
// (target, clear, unit-square view, draw the quad with the blit material) and executes it in batches
// of 10, at most 200 times, until updateDurationMs has passed. Headless, the commands run against the
// engine's render records (matrices, mesh vertices, material and texture look-ups), so the score rates
// this layer, not a graphics processor.
#include <cstdint>
#include <optional>

#include "core/benchmark/IBenchmark.h"
#include "core/benchmark/Stopwatch.h"
#include "engine/scene/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace ZEV::PerformanceBenchmark {

class BlitBenchmark : public Engine::Behaviour, public IBenchmark {
public:
    static constexpr int kBatch = 10;
    static constexpr std::int64_t kMaxDrawsPerSlice = 200;

    BlitBenchmark() = default;

    Engine::Ref<Engine::Shader> blitShader;
    std::int64_t updateDurationMs = 50;
    int resolution = 512;

    void StartBenchmark() override;
    void StopBenchmark() override;
    // Throws InvalidOperationException before the component has started.
    void UpdateBenchmark() override;
    std::int64_t GetScore() override;
    std::int64_t ElapsedMs() const override { return elapsedTicks * 1000 / Stopwatch::Frequency; }

    std::int64_t framesRendered() const { return numFramesRendered; }
    const Engine::Ref<Engine::Material>& material() const { return blitMaterial; }
    const Engine::Ref<Engine::Mesh>& quad() const { return fullScreenQuad; }

    ENGINE_DECLARE_FIELDS(BlitBenchmark)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<Stopwatch> stopwatch;
    std::int64_t numFramesRendered = 0;
    std::int64_t elapsedTicks = 0;
    Engine::Ref<Engine::Material> blitMaterial;
    Engine::Ref<Engine::Texture2D> sourceTexture;
    Engine::Ref<Engine::Mesh> fullScreenQuad;
};

} // namespace ZEV::PerformanceBenchmark
