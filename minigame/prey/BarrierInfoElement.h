#pragma once
// The barrier's gauge in the hunt window: hit points as text and bar, a sequence played on damage.
#include <memory>

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "minigame/flow/BarrierModel.h"

namespace Tarsk::View {

class BarrierInfoElement : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> hpText;
    Engine::Ref<Engine::RectTransform> hpBarRect;

    // Follows the model (never twice) and shows it at once.
    void Setup(std::shared_ptr<Model::BarrierModel> model);
    // "{hit points} / {maximum}" without decimals; the bar spans 0 to hp ÷ maximum of its parent.
    void OnUpdate(Model::BarrierModel& model);
    // Rewinds and plays the damage sequence.
    void OnDamaged();

    ENGINE_DECLARE_FIELDS(BarrierInfoElement)

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<Model::BarrierModel> model;
    Engine::Ref<Engine::SequencePlayer> animationSequencer;
};

} // namespace Tarsk::View
