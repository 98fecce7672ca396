/*
 * Turns a change of one visibility flag into a hand-over between two optional sequences; setting
 * the value it already has does nothing.
 */
#include "game/ui/AnimToggle.h"

namespace Tarsk::Utils {

void AnimToggle::Awake() { isVisible = initialState; }

void AnimToggle::SetIsVisible(bool value) {
    if (value == isVisible) return;
    isVisible = value;
    const Engine::Ref<Engine::SequencePlayer>& playing = value ? hideAnim : showAnim;
    const Engine::Ref<Engine::SequencePlayer>& next = value ? showAnim : hideAnim;
    // Finishing the opposite sequence first keeps the two from running together.
    if (playing && playing->IsPlaying()) playing->Complete();
    if (next) next->Play();
}

} // namespace Tarsk::Utils

// The stored fields of AnimToggle's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::AnimToggle, Engine::Behaviour, showAnim, hideAnim, initialState)
