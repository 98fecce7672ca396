/*
 * Builds a probe set whose size is fixed at creation and lets its contents be replaced only by a
 * list of equal length.
 */
#include "engine/render/LightProbes.h"

#include "engine/base/Exceptions.h"

namespace Engine {

Ref<LightProbes> LightProbes::Create(int count) {
    // Checked before the cast below, where -1 would become a huge unsigned size; zero is accepted
    // and gives an empty set.
    if (count < 0) throw ArgumentOutOfRangeException("count");
    auto probes = Object::Create<LightProbes>();
    probes->bakedProbes_.resize(static_cast<std::size_t>(count));
    return probes;
}

void LightProbes::SetBakedProbes(std::vector<SphericalHarmonics> probes) {
    if (probes.size() != bakedProbes_.size())
        throw ArgumentException("Number of probes (" + std::to_string(probes.size()) +
                                ") does not match the number of probes in the scene (" +
                                std::to_string(bakedProbes_.size()) + ").");
    bakedProbes_ = std::move(probes);
}

} // namespace Engine

// The stored fields of LightProbes's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::LightProbes, Object)
