/*
 * Checks the UI animation helpers: animator state bindings, a show and hide toggle, the recycler
 * of pooled effects, a particle step, image tweens and a touchable area. Scenes are built in code
 * and time moves only when a test calls Frames or Animator::Update, so a test can look just before
 * and just after a moment. Outcomes are read from counters in callbacks, recorded commands,
 * component state and the captured log. Objects whose components read their fields on waking are
 * kept inactive until those fields are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/effects/UiParticles.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/context/Pool.h"
#include "game/tests/ui/UiTestSupport.h"
#include "game/ui/AnimToggle.h"
#include "game/ui/AnimationSequencerRecycler.h"
#include "game/ui/AnimatorStateEnterBinding.h"
#include "game/ui/OnStateEnterEventAnimatorBehaviour.h"
#include "game/ui/PlayUIParticleSystemAnimationStep.h"
#include "game/ui/Touchable.h"
#include "game/ui/TweenImage.h"

using namespace Engine;
using Tarsk::Code::OnStateEnterEventAnimatorBehaviour;
using Tarsk::Code::Utils::AnimatorStateEnterBinding;
using Tarsk::Testing::RecordingCommand;

namespace {

class AnimationUtilityTest : public Testing::EngineTest {
protected:
    // A player of one step, on its own child of `parent`.
    template <class TStep>
    static Ref<SequencePlayer> Player(const std::string& name, const Ref<SceneObject>& parent, Ref<TStep>* step = nullptr) {
        // Without a parent an empty transform is passed, which makes the object a root.
        auto object = SceneObject::Create(name, parent ? parent->transform() : Ref<Transform>());
        auto player = object->AddComponent<SequencePlayer>();
        // The step is a component on the player's own object, and it has to be put into steps as
        // well for the player to run it.
        auto added = object->AddComponent<TStep>();
        player->steps.push_back(added);
        if (step) *step = added;
        return player;
    }
};

// "Idle" at first; the trigger "attack" goes to "Attack", which goes back at its end. Both states
// carry the enter behaviour.
Ref<AnimatorController> AttackController() {
    auto controller = Object::Create<AnimatorController>();
    controller->parameters = {{"attack", AnimatorControllerParameterType::Trigger, 0, 0, false}};
    AnimatorControllerLayer layer;
    AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    AnimatorStateTransition toAttack;
    toAttack.destination = "Attack";
    toAttack.conditions = {{AnimatorConditionMode::If, "attack", 0}};
    idle.transitions = {toAttack};
    AnimatorState attack;
    attack.name = "Attack";
    AnimatorStateTransition back;
    back.destination = "Idle";
    back.hasExitTime = true;
    attack.transitions = {back};
    // The behaviours are added before the states are copied into the layer and the layer into the
    // controller. Changes to these local states after that point would not reach the controller.
    idle.AddBehaviour<OnStateEnterEventAnimatorBehaviour>();
    attack.AddBehaviour<OnStateEnterEventAnimatorBehaviour>();
    layer.states = {idle, attack};
    controller->layers = {layer};
    return controller;
}

TEST_F(AnimationUtilityTest, StateEnterBindingsOfOneStateBothFireAndSwitchOffAlone) {
    auto animator = SceneObject::Create("deer")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(AttackController());
    std::vector<int> entered;
    // Listens to the behaviours of both states, so entered logs each state entry whether or not a
    // binding exists for it.
    for (auto* behaviour : animator->GetBehaviours<OnStateEnterEventAnimatorBehaviour>())
        behaviour->onStateEnterEvent.Add([&](int hash) { entered.push_back(hash); });
    auto first = std::make_shared<RecordingCommand>();
    auto second = std::make_shared<RecordingCommand>();
    AnimatorStateEnterBinding one(animator, "Attack", first);
    AnimatorStateEnterBinding other(animator, "Attack", second);
    one.On();
    other.On();

    // A step of zero time is enough to enter the first state, Idle. The bindings are for "Attack",
    // so they must stay silent.
    animator->Update(0);
    EXPECT_EQ(entered, std::vector<int>{Animator::StringToHash("Idle")}) << "a state without listeners only raises the event";
    EXPECT_TRUE(first->fired.empty());

    animator->SetTrigger("attack");
    animator->Update(0.1f);
    EXPECT_EQ(entered.back(), Animator::StringToHash("Attack"));
    EXPECT_EQ(first->fired.size(), 1u);
    EXPECT_EQ(second->fired.size(), 1u);
    EXPECT_FALSE(first->fired[0].HasValue()) << "fired without an argument";

    one.Off();
    // One second takes Attack to its end and back to Idle, without which the next trigger could
    // not cause a second entry.
    animator->Update(1);
    animator->SetTrigger("attack");
    animator->Update(0.1f);
    EXPECT_EQ(first->fired.size(), 1u);
    EXPECT_EQ(second->fired.size(), 2u) << "the other stays registered";
}

TEST_F(AnimationUtilityTest, ToggleShowsOnceCompletesARunningHideAndPlaysNothingAtCreation) {
    auto object = SceneObject::Create("toggle");
    // Kept inactive while the animations and the initial state are assigned, so the toggle wakes
    // with all of them in place.
    object->SetActive(false);
    auto toggle = object->AddComponent<Tarsk::Utils::AnimToggle>();
    Ref<WaitStep> showWait, hideWait;
    toggle->showAnim = Player<WaitStep>("show", object, &showWait);
    toggle->hideAnim = Player<WaitStep>("hide", object, &hideWait);
    auto showStart = toggle->showAnim->sceneObject()->AddComponent<CallbackStep>();
    // Placed ahead of the wait, the callback counts each start of the show sequence, even one that
    // never finishes.
    toggle->showAnim->steps.insert(toggle->showAnim->steps.begin(), showStart);
    int shows = 0, hidesFinished = 0;
    showStart->callback.Add([&] { ++shows; });
    toggle->hideAnim->onFinished.Add([&] { ++hidesFinished; });
    toggle->initialState = true;
    object->SetActive(true);
    // Leaves a few frames for a wrongly started animation to show itself before the checks.
    Frames(3);
    EXPECT_TRUE(toggle->IsVisible());
    EXPECT_FALSE(toggle->ShowAnim()->IsPlaying());
    EXPECT_FALSE(toggle->HideAnim()->IsPlaying());
    EXPECT_EQ(shows, 0) << "nothing plays at creation";

    toggle->SetIsVisible(true);
    EXPECT_EQ(shows, 0) << "unchanged";
    toggle->SetIsVisible(false);
    EXPECT_TRUE(toggle->HideAnim()->IsPlaying());
    // After 0.6 s the hide is still under way, so the following show has a running animation to
    // complete.
    Frames(6, 0.1f);
    toggle->SetIsVisible(true);
    EXPECT_EQ(hidesFinished, 1) << "the running hide is completed first";
    EXPECT_FALSE(toggle->HideAnim()->IsPlaying());
    EXPECT_TRUE(toggle->ShowAnim()->IsPlaying());
    // Repeated while the show is playing: the state is unchanged, so the sequence must not start
    // again. The 1.2 s that follow would let a second start be counted.
    toggle->SetIsVisible(true);
    Frames(12, 0.1f);
    EXPECT_EQ(shows, 1) << "visible twice shows once";
}

// The parameter is the value of playOnPoolAwake, so the same timing is demanded with and without
// automatic play.
class RecyclerTest : public AnimationUtilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecyclerTest, APooledEffectGoesBackAfterItsSequenceAndAFifth) {
    auto effect = SceneObject::Create("effect");
    // The template is inactive while it is put together; renting is what brings an active object
    // out of the pool.
    effect->SetActive(false);
    auto player = effect->AddComponent<SequencePlayer>();
    auto wait = effect->AddComponent<WaitStep>();
    wait->duration = 2;
    player->steps.push_back(wait);
    effect->AddComponent<Tarsk::Utils::AnimationSequencerRecycler>()->playOnPoolAwake = GetParam();

    auto pool = std::make_shared<Tarsk::Utils::Pool>();
    Ref<SceneObject> rented = pool->Rent(effect);
    ASSERT_TRUE(rented);
    EXPECT_TRUE(rented->activeSelf());
    EXPECT_EQ(rented->GetComponent<SequencePlayer>()->IsPlaying(), GetParam());
    // The 2 s wait is over at frame 200, yet the effect stays out until frame 210. This holds even
    // when the sequence was never played, so the return depends on the sequence's length and not
    // on its playing.
    Frames(209, 0.01f);
    EXPECT_TRUE(rented->activeSelf()) << "still out at 2.09 s";
    Frames(1, 0.01f);
    EXPECT_FALSE(rented->activeSelf()) << "parked at 2.1 s";
    // Renting with the same template must return the parked object, not a new one.
    EXPECT_EQ(pool->Rent(effect), rented) << "handed out again";
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(PlayOnPoolAwake, RecyclerTest, ::testing::Bool());

TEST_F(AnimationUtilityTest, TheRecyclerNamesTheMissingPlayer) {
    // The object is active, so the recycler wakes as it is added and logs its error at once; no
    // frame is needed.
    SceneObject::Create("spark")->AddComponent<Tarsk::Utils::AnimationSequencerRecycler>();
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{
                  "You have added an AnimationSequencerRecycler onto spark but it doesn't have a SequencePlayer component on it."});
}

TEST_F(AnimationUtilityTest, TheParticleStepPlaysAtItsStartAndStopsAtItsEndOnlyWhenAsked) {
    for (bool stop : {false, true}) {
        auto root = SceneObject::Create("effect");
        auto particles = SceneObject::Create("sparks", root->transform())->AddComponent<UiParticles>();
        Ref<Tarsk::Utils::PlayUIParticleSystemAnimationStep> step;
        auto player = Player<Tarsk::Utils::PlayUIParticleSystemAnimationStep>("player", root, &step);
        step->particleSystem = particles;
        step->stopEmittingWhenOver = stop;
        EXPECT_EQ(player->Duration(), 1);
        player->Play();
        // One frame of 0.1 s is enough for the step to start the particles, while its end at 1 s
        // is still ahead.
        Frames(1, 0.1f);
        EXPECT_EQ(particles->playCount(), 1) << stop;
        EXPECT_EQ(particles->stopCount(), 0) << stop;
        // Brings the total to 1.1 s, past the step's duration of 1 s, so stopping at the end has
        // had its chance to happen.
        Frames(10, 0.1f);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(particles->stopCount(), stop ? 1 : 0) << stop;
        EXPECT_EQ(step->GetDisplayName(2), "2. Play sparks UI particle system");
        EXPECT_EQ(step->Target(), Ref<Object>(particles));
    }
    // With no particle system assigned, the step still has a readable name but reports that it
    // cannot be played.
    auto bare = SceneObject::Create("bare")->AddComponent<Tarsk::Utils::PlayUIParticleSystemAnimationStep>();
    EXPECT_EQ(bare->GetDisplayName(3), "3. Play NULL UI particle system");
    EXPECT_EQ(bare->DisplayName(), "Play UI Particle System");
    EXPECT_FALSE(bare->CanBePlayed());
}

TEST_F(AnimationUtilityTest, ImageTweensAreNotTheImagesSoKillStopsOnlyTargetedOnes) {
    auto image = SceneObject::CreateUI("bar")->AddComponent<Image>();
    image->SetFillAmount(0);
    Tarsk::Utils::TweenImage::TweenFillAmount(image, 0.3f, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f) << "duration 0 sets at once";

    // Two tweens run side by side on one image, but only the fade has the image as its target,
    // which is what TweenKill goes by.
    Tween fill = Tarsk::Utils::TweenImage::TweenFillAmount(image, 1, 1);
    Tween fade = TweenFade(image, 0.0f, 1);
    Frames(5, 0.1f);
    // Taken right before the kill, so any further movement of the fade in the next 0.6 s would
    // show as a difference.
    const float alphaAtKill = image->color().a;
    Tarsk::Utils::TweenImage::TweenKill(image);
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "the fill tween is not the image's";
    EXPECT_FLOAT_EQ(image->color().a, alphaAtKill) << "the targeted tween stopped where it was";
    // Both tweens are inactive for different reasons: the fade was killed at 0.5 s, the fill ran
    // to its end at 1 s.
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fill.IsActive());

    Tween colour = Tarsk::Utils::TweenImage::TweenColor(image, Color::red(), 1);
    // Killed before a single frame has passed, the colour tween still reaches red, so it is not
    // tied to the image either.
    Tarsk::Utils::TweenImage::TweenKill(image);
    Frames(11, 0.1f);
    EXPECT_EQ(image->color(), Color::red());
}

TEST_F(AnimationUtilityTest, ATouchableWithoutTextTakesPointerEvents) {
    Screen::SetResolution(800, 600);
    auto canvasObject = SceneObject::CreateUI("canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    auto events = SceneObject::Create("events")->AddComponent<EventSystem>();
    auto area = SceneObject::CreateUI("area", canvasObject->transform());
    area->rectTransform()->SetSizeDelta({100, 100});
    // The area has no image or text, so this component is what lets the raycaster find it and pass
    // the click to the button.
    area->AddComponent<Tarsk::Utils::Touchable>();
    auto button = area->AddComponent<Tarsk::Views::TarskButton>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    Frames(1);
    // The point is the middle of the 800 by 600 screen, where the 100 by 100 area lies.
    events->InjectClick({400, 300});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
