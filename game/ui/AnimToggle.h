#pragma once
// Shows and hides with two animation sequences: becoming visible plays the show sequence (completing
// a hide that still plays first), becoming hidden the hide sequence. Nothing plays at creation.
#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Behaviour.h"

namespace Tarsk::Utils {

class AnimToggle : public Engine::Behaviour {
public:
    AnimToggle() = default;

    // Serialised.
    Engine::Ref<Engine::SequencePlayer> showAnim;
    Engine::Ref<Engine::SequencePlayer> hideAnim;
    bool initialState = false;

    const Engine::Ref<Engine::SequencePlayer>& ShowAnim() const { return showAnim; }
    const Engine::Ref<Engine::SequencePlayer>& HideAnim() const { return hideAnim; }
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value);

    ENGINE_DECLARE_FIELDS(AnimToggle)

protected:
    void Awake() override;

private:
    bool isVisible = false;
};

} // namespace Tarsk::Utils
