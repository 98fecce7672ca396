#pragma once
// The trait reroll window. Its centre is a snapping strip that spins when a value is rolled and stops
// on the real value; then the arrows tell whether the value went up or down and the level badge
// changes with the thumbnail's animation. After an unlock the window spins once by itself as soon as
// the strip is set up; to reroll, it spins at each new value after the first.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskWindow.h"
#include "metagame/screens/weapons/WeaponTraitRerollViewModel.h"

namespace Tarsk {
class ComplexPriceView;
}

namespace Tarsk::Views {

class ScrollSnap;
class WeaponTraitRerollChancesView;

class WeaponTraitRerollView : public TarskWindow<ViewModels::WeaponTraitRerollViewModel> {
public:
    static constexpr int millisecondsInASecond = 1000;
    static constexpr const char* AnimationStateIdle = "idle";
    static constexpr const char* AnimationStateActive = "active";

    ENGINE_DECLARE_FIELDS(WeaponTraitRerollView)

    // Serialised, each optional (a bare window shows nothing and still runs its waits and cues).
    Engine::Ref<TarskButton> rerollButton;
    Engine::Ref<Engine::TextLabel> value;
    Engine::Ref<StateSwitch::TarskStateSwitch> iconLevel;
    Engine::Ref<StateSwitch::TarskStateSwitch> textLevel;
    Engine::Ref<StateSwitch::TarskStateSwitch> animationState;
    std::vector<Engine::Ref<Engine::TextLabel>> fakeValues;
    Engine::Ref<ComplexPriceView> price;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<ScrollSnap> scrollSnap;
    float scrollAnimationDuration = 1;
    int scrollAnimationLoopCount = 3;
    int scrollAnimationTargetIndex = 2;
    Engine::Ref<Engine::Animator> TraitThumbnailAnimation;
    Engine::Ref<WeaponTraitRerollChancesView> traitRerollChancesView;
    Engine::Ref<StateSwitch::TarskStateSwitch> arrowSwitch;
    // Named apart from the object's own name().
    Engine::Ref<Engine::TextLabel> nameText;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<Engine::SequencePlayer> upAnim;
    Engine::Ref<Engine::SequencePlayer> downAnim;

    // Values the level and strip bindings have received.
    int levelChangeCount = 0;
    int valueChangeCount = 0;

    void ResetArrows();
    void BumpUp();
    void BumpDown();
    void AnimateRollResult(float delta);
    Engine::Task<> AutoScroll();
    Engine::Task<> RerollAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CreateBindings() override;

private:
    void OnSetupComplete();
    void OnLevel(const std::string& levelName);
    void ShowFakeValues(const std::vector<std::string>& texts);
    // Waits the spin's time; false when the window went away meanwhile.
    Engine::Task<bool> WaitForSpin();
    static Engine::Task<> ShowLevelLater(Engine::Ref<WeaponTraitRerollView> self, std::string levelName);

    Engine::EventHandle setupCompleteHandle = 0;
};

} // namespace Tarsk::Views
