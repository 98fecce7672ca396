/*
 * Replays a small recorded draw list on the processor and counts how many draws fit in the
 * measured time. Start builds the material, texture and quad once, and every slice reuses them
 * with a new command list and a temporary target. Draw counts and clock ticks add up over the
 * slices until StartBenchmark zeroes them, and GetScore turns the two sums into a rate. The
 * checksum links each draw to a volatile write, so the measured loop has a visible result.
 */
#include "core/benchmark/BlitBenchmark.h"

#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderTexture.h"
#include "engine/math/Vector4.h"

namespace ZEV::PerformanceBenchmark {

namespace {
// A recorded list of draw commands, executed against the render records.
class CommandList {
public:
    struct SetTarget {
        Engine::Ref<Engine::RenderTexture> target;
    };
    struct Clear {
        bool depth;
        bool color;
        Engine::Color background;
    };
    struct SetViewProjection {
        Engine::Matrix4x4 view;
        Engine::Matrix4x4 projection;
    };
    struct DrawMesh {
        Engine::Ref<Engine::Mesh> mesh;
        Engine::Matrix4x4 model;
        Engine::Ref<Engine::Material> material;
        int subMesh;
        int pass;
    };
    using Command = std::variant<SetTarget, Clear, SetViewProjection, DrawMesh>;

    // Commands run in the order added. A draw uses the target, clear colour and matrices left by
    // the commands before it, so those must be added first.
    void Add(Command command) { commands_.push_back(std::move(command)); }

    // Can be called repeatedly on one list: the state is set again by the commands, while
    // checksum_ keeps growing over the calls.
    void Execute() {
        for (const Command& command : commands_) std::visit([this](const auto& c) { Run(c); }, command);
    }

    // Depends on every draw, so the work cannot be dropped.
    float checksum() const { return checksum_; }

private:
    void Run(const SetTarget& c) {
        target_ = c.target.get();
        if (target_) checksum_ += static_cast<float>(target_->width());
    }
    void Run(const Clear& c) {
        if (c.color) cleared_ = c.background;
        if (c.depth) checksum_ += 1;
    }
    void Run(const SetViewProjection& c) { viewProjection_ = c.projection * c.view; }
    void Run(const DrawMesh& c) {
        const Engine::Mesh* mesh = c.mesh.get();
        const Engine::Material* material = c.material.get();
        // A draw that lacks a mesh, material or target is skipped and adds nothing to the
        // checksum.
        if (!mesh || !material || !target_) return;
        // Applied to a vertex from right to left: model, then view, then projection.
        const Engine::Matrix4x4 mvp = viewProjection_ * c.model;
        const auto& vertices = mesh->vertices();
        const auto& uvs = mesh->uv();
        const auto texture = material->mainTexture();
        // At the default resolution of 512 this is 512 x 512 = 262144; without a texture it is 0
        // and the uv term drops out.
        const float texels = texture ? static_cast<float>(texture->width() * texture->height()) : 0.0f;
        for (int index : mesh->GetIndices(c.subMesh)) {
            const auto& v = vertices[static_cast<std::size_t>(index)];
            Engine::Vector4 clip = mvp * Engine::Vector4(v.x, v.y, v.z, 1);
            // A mesh may have fewer uvs than vertices; a missing one counts as 0.
            const float u = static_cast<std::size_t>(index) < uvs.size() ? uvs[static_cast<std::size_t>(index)].x : 0;
            checksum_ += clip.x + clip.y + u * texels + cleared_.r + static_cast<float>(c.pass);
        }
    }

    std::vector<Command> commands_;
    Engine::RenderTexture* target_ = nullptr;
    Engine::Color cleared_;
    Engine::Matrix4x4 viewProjection_ = Engine::Matrix4x4::identity();
    float checksum_ = 0;
};

// Where each slice leaves its checksum, so the compiler keeps the work.
volatile float checksumSink = 0;
} // namespace

void BlitBenchmark::Start() {
    blitMaterial = Engine::Material::Create(blitShader);
    sourceTexture =
        Engine::Object::Create<Engine::Texture2D>(resolution, resolution, Engine::TextureFormat::ARGB32, false);
    blitMaterial->SetTexture("_MainTex", sourceTexture);
    fullScreenQuad = Engine::Object::Create<Engine::Mesh>();
    // The corners span 0 to 1 in x and y, the same range as the projection in UpdateBenchmark, so
    // the quad fills the target exactly.
    fullScreenQuad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    fullScreenQuad->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    fullScreenQuad->SetIndices({0, 1, 2, 3}, Engine::MeshTopology::Quads);
    fullScreenQuad->UploadMeshData(true);
    // Created last: UpdateBenchmark takes an existing stopwatch as the sign that the records above
    // are ready.
    stopwatch.emplace();
}

void BlitBenchmark::OnDestroy() {
    // The records were made for this component; nothing else holds them.
    Engine::Object::Destroy(blitMaterial);
    Engine::Object::Destroy(sourceTexture);
    Engine::Object::Destroy(fullScreenQuad);
}

// The stopwatch needs no reset here, because each slice restarts it.
void BlitBenchmark::StartBenchmark() {
    numFramesRendered = 0;
    elapsedTicks = 0;
}

void BlitBenchmark::StopBenchmark() {
    // Empty until Start has run, so stopping before then does nothing.
    if (stopwatch) stopwatch->Stop();
}

void BlitBenchmark::UpdateBenchmark() {
    if (!stopwatch) throw Engine::InvalidOperationException("BlitBenchmark has not started yet.");
    // Restarting makes the ticks read below belong to this slice alone; elapsedTicks carries the
    // total.
    stopwatch->Restart();
    auto target = Engine::RenderTexture::GetTemporary(resolution, resolution, 0);
    CommandList commands;
    commands.Add(CommandList::SetTarget{target});
    commands.Add(CommandList::Clear{true, true, Engine::Color::white()});
    commands.Add(CommandList::SetViewProjection{Engine::Matrix4x4::identity(), Engine::Matrix4x4::Ortho(0, 1, 0, 1, -1, 10)});
    commands.Add(CommandList::DrawMesh{fullScreenQuad, Engine::Matrix4x4::identity(), blitMaterial, 0, 0});

    std::int64_t n = 0;
    // Both sides are scaled so that no division is needed: with a nanosecond clock, 50 ms means
    // 50,000,000 ticks x 1000 against 50 x 1,000,000,000. Limits are tested between batches, so a
    // slice makes at most 200 / 10 = 20 batches and may run over its time by part of one.
    while (n < kMaxDrawsPerSlice && stopwatch->ElapsedTicks() * 1000 < updateDurationMs * Stopwatch::Frequency) {
        for (int i = 0; i < kBatch; ++i) commands.Execute();
        n += kBatch;
    }
    checksumSink = commands.checksum();
    numFramesRendered += n;
    Engine::RenderTexture::ReleaseTemporary(target);
    // Read after the release, so the slice's time also covers getting the target and recording the
    // commands.
    elapsedTicks += stopwatch->ElapsedTicks();
}

std::int64_t BlitBenchmark::GetScore() {
    if (elapsedTicks == 0) return 0;
    const std::int64_t ms = elapsedTicks * 1000 / Stopwatch::Frequency;
    // Less than one whole millisecond truncates to 0 and must not become the divisor. Otherwise
    // 400 draws in 100 ms give 400 x 1000 / 100 = 4000.
    if (ms == 0) return 0;
    return numFramesRendered * 1000 / ms;
}

} // namespace ZEV::PerformanceBenchmark

// The stored fields of BlitBenchmark's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::PerformanceBenchmark::BlitBenchmark, Engine::Behaviour, blitShader,
                             updateDurationMs, resolution)
