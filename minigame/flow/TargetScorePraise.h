#pragma once
// The pooled score badge that pops up over a killed prey: the kill score and the combo level's look.
#include <array>
#include <memory>
#include <string>

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/context/IPoolableComponent.h"
#include "game/ui/TarskStateSwitch.h"

namespace Tarsk::Controllers {

class TargetScorePraise : public Engine::Behaviour, public Utils::IPoolableComponent {
public:
    Engine::Ref<Engine::TextLabel> scoreText;
    Engine::Ref<Views::StateSwitch::TarskStateSwitch> comboLevelStateSwitch;
    Engine::Ref<Engine::SequencePlayer> animation;

    // The score in decimal; the level's state, -1 and 0 both "x1_combo" and every level above 3 the
    // last one, "x4_combo". `originPlacement` is where the badge was asked for; nothing reads it.
    void Setup(int totalScore, int comboLevel, const Engine::Ref<Engine::RectTransform>& originPlacement = {});
    void OnPoolAwake(Utils::Pool& pool) override;

    std::shared_ptr<Utils::Pool> OwnerPool() const { return pool.lock(); }

    ENGINE_DECLARE_FIELDS(TargetScorePraise)

private:
    std::array<std::string, 4> killScorePraiseStates{"x1_combo", "x2_combo", "x3_combo", "x4_combo"};
    // Set each time the pool hands the badge out.
    std::weak_ptr<Utils::Pool> pool;
};

} // namespace Tarsk::Controllers
