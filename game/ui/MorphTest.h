#pragma once
// A development helper: each time the key A is released, morphs `begin` into `end` over 2 seconds.
#include "engine/scene/Behaviour.h"
#include "game/ui/TarskMorpher.h"

namespace Tarsk::Code::TarskMorpher {

class MorphTest : public Engine::Behaviour {
public:
    MorphTest() = default;

    // Serialised.
    Engine::Ref<TarskMorphTarget> begin;
    Engine::Ref<TarskMorphTarget> end;

    ENGINE_DECLARE_FIELDS(MorphTest)

protected:
    void Update() override;
};

} // namespace Tarsk::Code::TarskMorpher
