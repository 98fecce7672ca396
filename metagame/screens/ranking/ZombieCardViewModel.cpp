/*
 * Turns one prey lure into the name, icon and on/off state of a card, and its two commands into
 * writes to a selection. The selection is the shared state: among cards given the same one,
 * choosing a lure switches the card of the former choice off.
 */
#include "metagame/screens/ranking/ZombieCardViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Debug.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/LureModelExtensions.h"
#include "metagame/screens/lures/ViewModelParts.h"

namespace Tarsk::Code::Metagame::States::RankingScreen {

namespace {

namespace Parts = ::Tarsk::ViewModels::Parts;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "ZombieCardViewModel", name);
}

} // namespace

ZombieCardViewModel::ZombieCardViewModel(std::shared_ptr<IContext> context, LurePtr pointedItem, Selection selected)
    : TarskViewModel(context), item(std::move(pointedItem)),
      selectedLure(selected ? std::move(selected) : std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>()) {
    using Extensions = Systems::LureModelExtensions;
    const auto content = Require<Systems::IContentSystem>(context, "IContentSystem");
    const auto lockit = Require<Systems::ILockitSystem>(context, "ILockitSystem");
    // A card without an item, an id or known prey content is still built: the title id falls back
    // to none, and the lockit system is asked for that.
    const auto id = item ? item->Id()->Value() : std::nullopt;
    const auto prey = id ? content->GetPreyContentModel(*id) : nullptr;
    name = Parts::Fixed(lockit->GetLockit(prey ? prey->titleId : std::nullopt));
    smallIcon = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                      Register(Extensions::IconSmallWatcher(item, context)));
    // Compares the objects, not their ids, so another lure object with the same id reads "off".
    // With nothing chosen the state is "off" even for a card that has no item.
    selectedStateSwitch = Watch(
        [this](const LurePtr& chosen) -> std::string { return chosen && chosen.get() == item.get() ? "on" : "off"; }, selectedLure);

    auto gate = Parts::Gate(Context());
    clicked = std::make_shared<ZEV::Base::DelegateCommand<LurePtr>>(gate, [this](LurePtr) { OnClicked(); });
    deselect = std::make_shared<ZEV::Base::DelegateCommand<LurePtr>>(gate, [this](LurePtr) { OnDeselect(); });
}

void ZombieCardViewModel::OnClicked() {
    Engine::Debug::Log("ZombieCardViewModel.OnClicked");
    selectedLure->Setup(item);
}

// Clears the selection without checking that it holds this card's item.
void ZombieCardViewModel::OnDeselect() {
    Engine::Debug::Log("ZombieCardViewModel.OnDeselect");
    selectedLure->Setup(nullptr);
}

} // namespace Tarsk::Code::Metagame::States::RankingScreen
