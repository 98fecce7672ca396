/*
 * Turns one location model into the observables its card shows and handles the tap on it. The
 * constructor checks what it needs, reads the content record, lure counts and lock state, and
 * wraps them as fixed values; the selected state alone watches something, the selection handed in.
 * A tap goes through the command to OnClicked, which writes to that same selection, so the card's
 * switch follows from the write.
 */
#include "metagame/screens/lures/LocationCardViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/context/ILockitSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

using Parts::Fixed;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "LocationCardViewModel", name);
}

} // namespace

LocationCardViewModel::LocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr model,
                                             Selection selectedLocation)
    : TarskViewModel(context), model(std::move(model)), selectedLocation(std::move(selectedLocation)),
      locationSystem(Require<Systems::ILocationSystem>(context, "ILocationSystem")),
      contentSystem(Require<Systems::IContentSystem>(context, "IContentSystem")) {
    // The parameters share the members' names and were moved from in the initialiser list, so
    // without this-> both tests would see empty pointers.
    if (!this->model) throw Engine::NullReferenceException("LocationCardViewModel: no location");
    if (!this->selectedLocation) throw Engine::NullReferenceException("LocationCardViewModel: no selection");
    auto lockit = Require<Systems::ILockitSystem>(context, "ILockitSystem");

    // A location without a content record still gets a card: the icon name stays empty and the
    // title id unset.
    auto content = contentSystem->GetLocationContentModel(this->model->Identifier());
    std::string iconName;
    std::optional<std::string> titleId;
    if (content) {
        if (content->iconAssetBundle) iconName = content->iconAssetBundle->assetName;
        titleId = content->TitleId;
    }
    icon = Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(iconName));
    name = Fixed(lockit->GetLockit(titleId));

    const int unlocked = this->model->UnlockedLureAmount();
    const int total = this->model->TotalLureAmount();
    // 3 of 5 lures gives the text "3/5" and, below, a fill of 0.6; the casts there keep the
    // division from being done in integers.
    amount = Fixed(Engine::Format("{0}/{1}", unlocked, total));
    // A location without lures has nothing to fill.
    progress = Fixed(total == 0 ? 0.0f : static_cast<float>(unlocked) / static_cast<float>(total));
    level = Fixed(lockit->GetLockit(std::string("coming_soon")));
    lockedSwitchState = Fixed(std::string(this->model->IsLocked() ? "lock" : "unlock"));
    notificationSwitchState = Fixed(std::string("off"));
    notificationAmount = Fixed(std::string("!"));
    maxProgressSwitchState = Fixed(std::string(unlocked < total ? "off" : "on"));
    // Compares identifiers, not pointers, so another model object of the same location counts as
    // selected too. An empty selection gives "off".
    selectedSwitchState = Watch(
        [identifier = this->model->Identifier()](const LocationPtr& selected) {
            return std::string(selected && selected->Identifier() == identifier ? "on" : "off");
        },
        this->selectedLocation);

    clickedCommand = std::make_shared<ZEV::Base::DelegateCommand<LocationPtr>>(
        Parts::Gate(Context()), [this](LocationPtr argument) { OnClicked(std::move(argument)); });
}

void LocationCardViewModel::OnClicked(LocationPtr argument) {
    if (!argument) return;
    // Asks the location system at the time of the tap; it doesn't rely on the switch state taken
    // at construction.
    if (locationSystem->IsLocationLocked(argument->Identifier())) return;
    selectedLocation->Setup(model);
}

} // namespace Tarsk::ViewModels
