/*
 * Turns one prey's score model into the display values of a summary line. The constructor reads
 * the prey's content and the lockit texts once and wraps nearly everything in fixed observables.
 * Only the selection stays live: the click command writes this line's model into the shared
 * selection, and a watcher on that selection compares it with the line's own model.
 */
#include "game/ui/PreyScoreViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/SmallBlocks.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

using Animals = Content::Model::Animals::Rarity;

// These are state names for a switch, in lower case. A value without a case gives its number as
// text, which keeps the function total.
std::string RarityName(Animals rarity) {
    switch (rarity) {
    case Animals::COMMON: return "common";
    case Animals::RARE: return "rare";
    case Animals::EPIC: return "epic";
    case Animals::MYTHIC: return "mythic";
    case Animals::LEGENDARY: return "legendary";
    }
    return Engine::ToString(static_cast<int>(rarity));
}

template <class T>
std::shared_ptr<ZEV::MVVM::IObservableValue<T>> Fixed(T value) {
    // A summary makes a dozen per line each hunt: their blocks come back from the small-block lists.
    using Value = ZEV::MVVM::ModifiableValue<T>;
    return std::allocate_shared<Value>(Engine::detail::SmallBlockAllocator<Value>{}, std::move(value));
}

std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> Visibility(bool visible) {
    return Fixed<std::string>(visible ? "visible" : "hidden");
}

// Without an entry the sprite source is still created, with an empty name, so the observable never
// holds a null source.
std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>
Icon(const std::optional<Content::Model::AssetBundleEntry>& entry) {
    return Fixed<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(entry ? entry->assetName : std::string()));
}

// Runs its action, whatever it is fired with, while its context takes commands.
class SelectCommand : public ZEV::Base::ICommand<> {
public:
    SelectCommand(std::weak_ptr<ZEV::Base::ICommandExecutionContext> context, std::function<void()> action)
        : context(std::move(context)), action(std::move(action)) {}

    // Checks CanFire itself, so a caller need not ask first. A refused call does nothing and, like
    // a successful one, returns a default task without reporting the difference.
    Engine::Task<> Fire(const ZEV::Base::Boxed&) override {
        if (CanFire()) action();
        return {};
    }
    bool CanFire() const override {
        auto c = context.lock();
        return c && c->CanExecuteCommand();
    }
    bool IsBlocking() const override { return false; }

private:
    // Weak, so the command does not keep the context alive; once the context is gone CanFire
    // answers false.
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> context;
    std::function<void()> action;
};

} // namespace

PreyScoreViewModel::PreyScoreViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::PreyScoreModel> model,
                                       std::shared_ptr<SelectedModel> selectedModel)
    : TarskViewModel(context), model(model) {
    if (!model) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'model')");
    if (!selectedModel) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'selectedModel')");
    auto content = context->Get<Systems::IContentSystem>();
    auto lockit = context->Get<Systems::ILockitSystem>();
    // Not checked with the other two systems: a line can be built without audio, and the lack
    // shows only in PlayBadgeSound.
    audioFacade = context->Get<Systems::IAudioFacade>();

    // The command is kept by this view model; it holds the selection and this line's model only.
    clicked = std::make_shared<SelectCommand>(std::weak_ptr<ZEV::Base::ICommandExecutionContext>(context),
                                              [selectedModel, model] { selectedModel->Setup(model); });

    if (!content || !lockit) throw Engine::NullReferenceException();
    auto prey = content->GetPreyContentModel(model->PreyId());
    if (!prey) {
        std::string message = "The given key '";
        message += model->PreyId();
        message += "' was not present in the dictionary.";
        throw Engine::KeyNotFoundException(message);
    }

    // Decides two values below: a dead prey has a visible tooltip and the state "default", a
    // living one a hidden tooltip and "escaped".
    const bool dead = model->IsDead();
    preyScore = Fixed(Engine::ToString(model->Score()));
    preyStars = Fixed(model->Stars());
    preyName = Fixed(lockit->GetLockit(prey->titleId));
    rarityStateSwitch = Fixed(RarityName(prey->rarity));
    smallIcon = Icon(prey->iconSmall);
    bigIcon = Icon(prey->iconPrey);
    tooltipVisible = Visibility(dead);
    stars = Fixed(std::make_shared<Systems::StarsViewModel>(context, model->MaxStars(), model->Stars()));
    escapeStateSwitch = Fixed<std::string>(dead ? "default" : "escaped");
    // Used only for comparing addresses and never dereferenced, so two models with equal contents
    // still count as different lines.
    const Model::PreyScoreModel* self = model.get();
    selectedStateSwitch = Watch(
        [self](const std::shared_ptr<Model::PreyScoreModel>& selected) {
            return std::string(selected.get() == self ? "on" : "off");
        },
        selectedModel);
    newBagdeSwitchState = Visibility(model->IsNew());
    scoreBagdeSwitchState = Visibility(model->IsHighscore());
    rankingBagdeSwitchState = Visibility(model->IsRanking());
    crossBagdeSwitchState = Visibility(model->IsCross());
    rank = Fixed(Engine::ToString(model->Rank()));
    newBagdeValueSwitchState = Fixed<std::string>("off");
    scoreBagdeValueSwitchState = Fixed<std::string>("off");
    // The one badge value that can start as "on": rank 3 gives "on" with the text "3", while rank
    // 0 gives "off" although the rank text is still "0".
    rankingBagdeValueSwitchState = Fixed<std::string>(model->Rank() > 0 ? "on" : "off");
    crossBagdeValueSwitchState = Fixed<std::string>("off");
    preyId = model->PreyId();
}

// Throws NullReferenceException when the context had no audio facade at creation.
void PreyScoreViewModel::PlayBadgeSound() {
    if (!audioFacade) throw Engine::NullReferenceException();
    audioFacade->BadgeAchieved();
}

} // namespace Tarsk::ViewModels
