#pragma once
// Returns a pooled effect to its pool once its sequence has played: each time the pool hands the
// object out, the sequence is rewound (and played, with playOnPoolAwake) and the object is released
// after the sequence's duration × 1.05.
#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Behaviour.h"
#include "game/context/IPoolableComponent.h"

namespace Tarsk::Utils {

class AnimationSequencerRecycler : public Engine::Behaviour, public IPoolableComponent {
public:
    AnimationSequencerRecycler() = default;

    // Serialised.
    bool playOnPoolAwake = true;

    void OnPoolAwake(Pool& pool) override;

    ENGINE_DECLARE_FIELDS(AnimationSequencerRecycler)

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SequencePlayer> sequencePlayer;
};

} // namespace Tarsk::Utils
