#pragma once
// Boosters: their name and picture by id, and the window that opens one. A tap on the open button
// turns it off, plays the loot box sound, sets the animator's trigger "open" and starts the effects
// sequence; when the animator enters "Finished" the contents show in a claim rewards window of their
// own, and when that closes the booster window goes back too.
#include <memory>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/context/System.h"
#include "game/rewards/IRewardItemModel.h"
#include "game/ui/IWindowSystem.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskWindow.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "engine/animation/SequencePlayer.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Systems {

class IBoosterSystem : public virtual ISystem {
public:
    // The lockit text of the record's name key; of the empty key without record or key.
    virtual std::string GetBoosterTitle(const std::string& boosterId) const = 0;
    // The picture's asset name, "" when the record, its entry or the name is missing.
    virtual std::string GetBoosterIcon(const std::string& boosterId) const = 0;
};

class BoosterSystem : public System, public virtual IBoosterSystem {
public:
    BoosterSystem() = default;
    BoosterSystem(std::shared_ptr<IContentSystem> contentSystem, std::shared_ptr<ILockitSystem> lockitSystem)
        : contentSystem(std::move(contentSystem)), lockitSystem(std::move(lockitSystem)) {}

    std::string GetBoosterTitle(const std::string& boosterId) const override;
    std::string GetBoosterIcon(const std::string& boosterId) const override;

    // Shared by the system and the booster window.
    static std::string Title(const IContentSystem* content, const ILockitSystem* lockit, const std::string& id);
    static std::string Icon(const IContentSystem* content, const std::string& id);

private:
    std::shared_ptr<IContentSystem> contentSystem;
    std::shared_ptr<ILockitSystem> lockitSystem;
};

} // namespace Tarsk::Systems

namespace Tarsk::ViewModels {

class BoosterViewModel : public TarskWindowViewModel<> {
public:
    BoosterViewModel(std::shared_ptr<IContext> context, std::shared_ptr<IBoosterRewardItemModel> boosterModel);

    // Blocking: shows the contents, waits for them to close, then goes back.
    const std::shared_ptr<ZEV::Base::ICommand<>>& AnimationFinished() const { return animationFinished; }
    // Turns the open button off and plays the loot box sound.
    const std::shared_ptr<ZEV::Base::ICommand<>>& LootBoxOpened() const { return lootBoxOpened; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Title() const { return title; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>&
    BoosterIcon() const {
        return boosterIcon;
    }
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> ClaimButtonActive() const { return claimButtonActive; }

private:
    Engine::Task<> ShowContents();

    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> claimButtonActive;
    std::shared_ptr<ZEV::Base::ICommand<>> animationFinished;
    std::shared_ptr<ZEV::Base::ICommand<>> lootBoxOpened;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> title;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>> boosterIcon;
    std::shared_ptr<Systems::IWindowSystem> windowSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<IBoosterRewardItemModel> boosterModel;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels

namespace Tarsk::Views {

class BoosterView : public TarskWindow<ViewModels::BoosterViewModel> {
public:
    ENGINE_DECLARE_FIELDS(BoosterView)
    Engine::Ref<Engine::TextLabel> titleText;
    Engine::Ref<Engine::Image> boosterImage;
    Engine::Ref<TarskButton> openButton;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SequencePlayer> controller;

    void Awake() override;

    // The pack's animation: "Sealed" until the trigger "open", then "Opening" (one second) and at its
    // end "Finished", which tells its entry to the view.
    static Engine::Ref<Engine::AnimatorController> OpeningAnimation();

protected:
    void CreateBindings() override;

private:
    void OnOpenClicked();
};

} // namespace Tarsk::Views
