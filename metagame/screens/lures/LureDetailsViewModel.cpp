/*
 * Assembles the lure panel's data from the lure model, the player's hunt records, and the content
 * and lockit systems. Name and description follow the lure's id, while amount and level follow
 * their own observables. The best score is read once and stays as it was at construction. The
 * three stat view models share this context and lure, so they react to the same level changes.
 */
#include "metagame/screens/lures/LureDetailsViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/HuntedPreyModel.h"
#include "game/player/LureModelExtensions.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/profile/BestScoreViewModel.h"

namespace Tarsk::ViewModels {

namespace {

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "LureDetailsViewModel", name);
}

} // namespace

LureDetailsViewModel::LureDetailsViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::ILureModel> lure,
                                           std::shared_ptr<Model::IPlayerModel> playerModel)
    : TarskViewModel(context), item(std::move(lure)), player(std::move(playerModel)) {
    using Extensions = Systems::LureModelExtensions;
    // The parameters were moved into the members, so lure and playerModel are null from here on;
    // use item and player.
    if (!item) throw Engine::NullReferenceException("LureDetailsViewModel: no lure");
    if (!player) throw Engine::NullReferenceException("LureDetailsViewModel: no player");
    auto content = Require<Systems::IContentSystem>(context, "IContentSystem");
    auto lockit = Require<Systems::ILockitSystem>(context, "ILockitSystem");

    using PreyId = std::optional<std::string>;
    using Field = std::optional<std::string> Content::Model::Animals::PreyContentModel::*;
    // Takes a pointer to a text id field of the prey content and returns the function to watch
    // with, so title and description share one lookup. The systems are captured by value and this
    // is not needed.
    auto textOf = [content, lockit](Field field) {
        return [content, lockit, field](const PreyId& id) {
            // No id gives an empty text. An id without content still goes to GetLockit, with
            // nullopt as the key.
            if (!id) return std::string();
            auto prey = content->GetPreyContentModel(*id);
            return lockit->GetLockit(prey ? (*prey).*field : std::nullopt);
        };
    };
    name = Watch(textOf(&Content::Model::Animals::PreyContentModel::titleId), item->Id());
    description = Watch(textOf(&Content::Model::Animals::PreyContentModel::descriptionId), item->Id());
    amount = Watch([](const int& value) { return Engine::ToString(value); }, item->Amount());
    // Looked up once and copied into the lambda: if the word is "Level", level 3 reads "Level 3".
    const std::string levelWord = lockit->GetLockit(std::string("level"));
    level = Watch([levelWord](const int& value) { return Engine::Format("{0} {1}", levelWord, value); }, item->Level());
    active = Register(Extensions::CanUpgradeWatcher(item, context));
    // The lambda only converts the pointer to the sprite source type this class exposes.
    typeIcon = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                     Register(Extensions::TypeIconBigWatcher(item, context)));
    using StatType = LureDetailsSingleStatViewModel::Type;
    threat = Register(std::make_shared<LureDetailsSingleStatViewModel>(context, item, StatType::Threat));
    spawn = Register(std::make_shared<LureDetailsSingleStatViewModel>(context, item, StatType::Spawn));
    hp = Register(std::make_shared<LureDetailsSingleStatViewModel>(context, item, StatType::Hp));

    const auto id = item->Id()->Value();
    // A prey without a record, or a lure without an id, leaves the score text empty instead of
    // showing 0.
    auto record = id ? player->GetBestHunt(*id) : nullptr;
    bestScore = record ? Engine::Format("{0}", record->Score()) : std::string();

    // Has to be made before bestKillViewModel, which takes the command in its constructor and
    // would otherwise be given a null pointer.
    openRanksWindowCommand = commands.Make<std::shared_ptr<const void>>(Parts::Gate(Context()), this,
                                                                        &LureDetailsViewModel::OnOpenRanksWindow, false);
    showTooltipCommand =
        Parts::TooltipCommand(Context(), "LureDetailsViewModel", [] { return std::string(InfoPanelTooltipId); });
    bestKillViewModel = std::make_shared<Views::BestKillViewModel>(context, openRanksWindowCommand);
}

Engine::Task<> LureDetailsViewModel::OnOpenRanksWindow(std::shared_ptr<const void>) {
    // The id is read when the command runs, not when it is made, and is passed on even if it has
    // no value.
    return BestScoreViewModel::OpenPreyRanking(*this, Context(), item->Id()->Value());
}

} // namespace Tarsk::ViewModels
