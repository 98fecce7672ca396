#include "game/ui/AnimationSequencerRecycler.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/scene/Type.h"
#include "game/context/Pool.h"

namespace Tarsk::Utils {

void AnimationSequencerRecycler::Awake() {
    sequencePlayer = GetComponent<Engine::SequencePlayer>();
    if (sequencePlayer) return;
    std::string message = "You have added an ";
    message += Engine::Type::Of(*this).Name();
    message += " onto ";
    message += name();
    message += " but it doesn't have a ";
    message += Engine::Type::Of<Engine::SequencePlayer>().Name();
    message += " component on it.";
    Engine::Debug::LogError(message);
}

void AnimationSequencerRecycler::OnPoolAwake(Pool& pool) {
    // The object is handed out before it is first activated, so it may not have awoken yet.
    if (!sequencePlayer) sequencePlayer = GetComponent<Engine::SequencePlayer>();
    const float duration = sequencePlayer ? sequencePlayer->Duration() : 0.0f;
    pool.DelayedRelease(sceneObject(), duration * 1.05f).Forget();
    if (!sequencePlayer) return;
    sequencePlayer->Rewind();
    if (playOnPoolAwake) sequencePlayer->Play();
}

} // namespace Tarsk::Utils

// The stored fields of AnimationSequencerRecycler's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::AnimationSequencerRecycler, Engine::Behaviour, playOnPoolAwake)
