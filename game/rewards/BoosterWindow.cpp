/*
 * Looks up a booster's title and icon, and runs the window that opens it. The two static lookups
 * serve both the booster system and the view model, so both show the same text and picture. In the
 * window, a click goes two ways: the view drives the animator and the sequence, while the bound
 * command changes the button state and plays the sound. Entering the last animator state then
 * fires the command that runs ShowContents. The view, the bindings and the animator controller
 * depend on the same literal names, "open" and "Finished".
 */
#include "game/rewards/BoosterWindow.h"

#include "core/base/AsyncDelegateCommand.h"
#include "core/base/DelegateCommand.h"
#include "game/audio/UISounds.h"
#include "game/ui/OnStateEnterEventAnimatorBehaviour.h"
#include "game/rewards/ClaimRewardsWindow.h"
#include "game/rewards/RewardModel.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Systems {

std::string BoosterSystem::Title(const IContentSystem* content, const ILockitSystem* lockit, const std::string& id) {
    auto record = content ? content->GetBoosterContentModel(id) : nullptr;
    std::string key = record && record->nameLockitId ? *record->nameLockitId : std::string();
    // An empty key is still looked up; without a lockit system the title is empty text.
    return lockit ? lockit->GetLockit(key) : std::string();
}

std::string BoosterSystem::Icon(const IContentSystem* content, const std::string& id) {
    auto record = content ? content->GetBoosterContentModel(id) : nullptr;
    return record && record->iconAssetBundle ? record->iconAssetBundle->assetName : std::string();
}

// A default-constructed system holds neither dependency, so its titles and icons come out as empty
// text.
std::string BoosterSystem::GetBoosterTitle(const std::string& boosterId) const {
    return Title(contentSystem.get(), lockitSystem.get(), boosterId);
}

std::string BoosterSystem::GetBoosterIcon(const std::string& boosterId) const {
    return Icon(contentSystem.get(), boosterId);
}

} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

// The context must exist, since the systems are fetched from it unchecked. Missing systems are
// tolerated at this point: title, icon and sound check for them, and the window system is checked
// when the contents are shown.
BoosterViewModel::BoosterViewModel(std::shared_ptr<IContext> context,
                                   std::shared_ptr<IBoosterRewardItemModel> booster)
    : TarskWindowViewModel(context), claimButtonActive(std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(true)),
      boosterModel(std::move(booster)) {
    if (!boosterModel) throw Engine::ArgumentNullException("boosterModel");
    windowSystem = Context()->Get<Systems::IWindowSystem>();
    lockitSystem = Context()->Get<Systems::ILockitSystem>();
    contentSystem = Context()->Get<Systems::IContentSystem>();
    audioFacade = Context()->Get<Systems::IAudioFacade>();
    // A booster without an item id is looked up under the empty id.
    const std::string id = boosterModel->ItemId().value_or(std::string());
    title = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(
        Systems::BoosterSystem::Title(contentSystem.get(), lockitSystem.get(), id));
    boosterIcon = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(Systems::BoosterSystem::Icon(contentSystem.get(), id)));
    lootBoxOpened = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Context(), [this](const std::shared_ptr<const void>&) {
            // Nothing in this class sets the value back to true, so the button stays off for the
            // life of this view model.
            claimButtonActive->Setup(false);
            if (audioFacade) audioFacade->PlayUiEvent(Systems::UISounds::LootBoxOpen);
        });
    animationFinished = commands.Make<std::shared_ptr<const void>>(Context(), this, &BoosterViewModel::ShowContents, true);
}

// Wraps the booster's items in a reward, shows that reward in a second claim rewards window and
// waits there until it closes. If that window could not be opened, the wait is skipped and the
// booster window still goes back.
Engine::Task<> BoosterViewModel::ShowContents() {
    // Keeps this view model alive across the awaits below, even if its window lets go of it
    // meanwhile.
    std::shared_ptr<TarskWindowViewModel<>> self = shared_from_this();
    std::shared_ptr<IContext> context = Context();
    std::shared_ptr<Systems::IWindowSystem> windows = windowSystem;
    if (!windows) throw Engine::NullReferenceException("BoosterViewModel: there is no window system");
    std::shared_ptr<IRewardModel> reward = RewardModel::FromBooster(*boosterModel);
    auto model = std::make_shared<ClaimRewardsViewModel>(context, reward);
    Engine::Task<Engine::Ref<Views::ClaimRewardsView>> opening = windows->AddWindow<Views::ClaimRewardsView>(model);
    Engine::Ref<Views::ClaimRewardsView> window = co_await opening;
    if (window) {
        Engine::Task<> closing = window->WaitForClose();
        co_await closing;
    }
    Engine::Task<> back = BackToPreviousWindow();
    co_await back;
}

} // namespace Tarsk::ViewModels

namespace Tarsk::Views {

void BoosterView::Awake() {
    TarskWindow::Awake();
    // This listener handles the animation; the command bound in CreateBindings is a separate
    // reaction to the same button.
    if (openButton) openButton->onClick().Add(this, &BoosterView::OnOpenClicked);
}

Engine::Ref<Engine::AnimatorController> BoosterView::OpeningAnimation() {
    using namespace Engine;
    auto controller = Object::Create<AnimatorController>();
    // The name must match the trigger that OnOpenClicked sets, and the condition on the first
    // transition.
    controller->parameters = {{"open", AnimatorControllerParameterType::Trigger, 0, 0, false}};
    AnimatorState sealed;
    sealed.name = "Sealed";
    sealed.loop = true;
    AnimatorStateTransition open;
    open.destination = "Opening";
    open.conditions = {{AnimatorConditionMode::If, "open", 0}};
    sealed.transitions = {open};
    AnimatorState opening;
    opening.name = "Opening";
    AnimatorStateTransition done;
    done.destination = "Finished";
    // This transition has no condition: the end of the state's playing time alone leads on to
    // "Finished".
    done.hasExitTime = true;
    opening.transitions = {done};
    AnimatorState finished;
    finished.name = "Finished";
    finished.loop = true;
    // Reports the entry into "Finished", which the AnimatorStateEnter binding turns into the
    // AnimationFinished command. Without it the contents would not show.
    finished.AddBehaviour<Code::OnStateEnterEventAnimatorBehaviour>();
    AnimatorControllerLayer layer;
    layer.states = {sealed, opening, finished};
    controller->layers = {layer};
    return controller;
}

void BoosterView::OnOpenClicked() {
    if (animator) animator->SetTrigger("open");
    if (controller) controller->Play();
}

void BoosterView::CreateBindings() {
    TarskWindow::CreateBindings();
    Bind().Text(titleText, viewModel->Title());
    Bind().AddressableImage(boosterImage, viewModel->BoosterIcon());
    // The state name must equal the one given in OpeningAnimation.
    Bind().AnimatorStateEnter(animator, "Finished", viewModel->AnimationFinished());
    Bind().TarskButtonClick(openButton, viewModel->LootBoxOpened());
    Bind().ActivatableTarskButton(openButton, viewModel->ClaimButtonActive());
}

} // namespace Tarsk::Views

// The stored fields of BoosterWindow's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BoosterView, TarskWindow<ViewModels::BoosterViewModel>, titleText,
                             boosterImage, openButton, animator, controller)
