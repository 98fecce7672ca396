/*
 * Supplies the reroll window with its texts, price and icon, and carries out the roll. Value,
 * level and fake values are recomputed from the weapon at its updates, while the rest is fixed in
 * the constructor. RerollAsync notes the old value and asks the weapon system to roll; the
 * weapon's update then reaches the view, which calls StartRoll, waits for its spin and calls
 * RollFinished. That last call turns the noted value into the difference shown by the arrows.
 */
#include "metagame/screens/weapons/WeaponTraitRerollViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/rewards/PriceViews.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/weapons/WeaponTraitRerollChancesViewModel.h"
#include "metagame/screens/weapons/WeaponTraitTexts.h"
#include "metagame/systems/IWeaponSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

constexpr const char* owner = "WeaponTraitRerollViewModel";

using WeaponPtr = std::shared_ptr<Model::IWeaponModel>;

// Runs while the arguments of the delegated constructor are built, so an unknown weapon id throws,
// with the id in the message, before any member exists.
WeaponPtr PlayerWeapon(const std::shared_ptr<IContext>& context, const std::string& weaponId) {
    auto weapon = Parts::Require<Systems::IPlayerSystem>(context, owner, "IPlayerSystem")->GetWeaponModel(weaponId);
    if (!weapon) {
        std::string message = "WeaponTraitRerollViewModel: the player has no weapon '";
        message += weaponId;
        message += "'";
        throw Engine::NullReferenceException(message);
    }
    return weapon;
}

} // namespace

// The context is copied and not moved, because PlayerWeapon reads it in the same argument list and
// the order of evaluation there isn't fixed.
WeaponTraitRerollViewModel::WeaponTraitRerollViewModel(std::shared_ptr<IContext> context, const std::string& weaponId,
                                                       std::string traitId, std::optional<std::string> preyId,
                                                       bool isUnlock)
    : WeaponTraitRerollViewModel(context, PlayerWeapon(context, weaponId), std::move(traitId), std::move(preyId),
                                 isUnlock) {}

// The parameters are named differently from the fields they are moved into. With equal names the
// body would read the emptied parameters instead of the fields.
WeaponTraitRerollViewModel::WeaponTraitRerollViewModel(std::shared_ptr<IContext> context,
                                                       std::shared_ptr<Model::IWeaponModel> weaponModel,
                                                       std::string trait_id, std::optional<std::string> prey,
                                                       bool unlock)
    : TarskWindowViewModel<>(context), isUnlock(unlock), weapon(std::move(weaponModel)), traitId(std::move(trait_id)),
      preyId(std::move(prey)) {
    if (!weapon) throw Engine::NullReferenceException("WeaponTraitRerollViewModel: no weapon");
    audioFacade = Parts::Require<Systems::IAudioFacade>(Context(), owner, "IAudioFacade");
    weaponSystem = Parts::Require<Systems::IWeaponSystem>(Context(), owner, "IWeaponSystem");
    auto content = Parts::Require<Systems::IContentSystem>(Context(), owner, "IContentSystem");
    auto lockit = Parts::Require<Systems::ILockitSystem>(Context(), owner, "ILockitSystem");
    const std::string weaponId = weapon->Id().value_or(std::string());
    // Has to be set before the watchers below, as the value's function dereferences it.
    trait = WeaponTraitTexts::RequiredTrait(*content, weaponId, traitId, owner);

    value = WatchModel(
        [this](const WeaponPtr& model) { return WeaponTraitTexts::Value(*trait, model->GetTraitValue(traitId)); }, weapon);
    level = WatchModel([this](const WeaponPtr&) { return GetLevel(); }, weapon);
    fakeValues = WatchModel([this](const WeaponPtr&) { return GetFakeValues(traitId); }, weapon);

    price = Parts::Fixed(
        std::make_shared<ComplexPriceViewModel>(Context(), weaponSystem->GetTraitRerollPrice(weaponId, traitId, preyId)));
    // The prey id reaches the icon name only for a prey-specific trait; for others it is left out,
    // even if the caller gave one.
    const bool preySpecific = weaponSystem->IsTraitPreySpecific(weaponId, traitId);
    icon = Parts::Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(
        WeaponTraitTexts::IconName(*trait, *content, preySpecific ? preyId : std::nullopt)));
    name = Parts::Fixed(lockit->GetLockit(trait->nameId));
    description = Parts::Fixed(lockit->GetLockit(trait->description));
    rerollChances = Parts::Fixed(std::make_shared<WeaponTraitRerollChancesViewModel>(Context(), weaponId, traitId));

    reroll = commands.Make<std::shared_ptr<const void>>(Parts::Gate(Context()), this,
                                                        &WeaponTraitRerollViewModel::RerollAsync, true);
}

// Read from the weapon at each call, so after a roll it gives the new level.
Model::WeaponTraitLevel WeaponTraitRerollViewModel::TraitLevel() const { return weapon->GetTraitLevel(traitId); }

// The draws don't depend on the value really rolled; they just stay within the same range so that
// the strip looks plausible. For a range of 2 to 5 a draw of 3.14 becomes "3.1%".
std::vector<std::string> WeaponTraitRerollViewModel::GetFakeValues(const std::string& id) const {
    std::vector<std::string> texts;
    const auto range = weapon->GetTraitRange(id);
    if (!range) return texts;
    const auto random = Engine::Random::Global();
    for (int i = 0; i < fakeValueCount; ++i) {
        const float drawn = random->Range(static_cast<float>(range->min), static_cast<float>(range->max));
        texts.push_back(Engine::Format("{0:N1}%", drawn));
    }
    return texts;
}

std::string WeaponTraitRerollViewModel::GetLevel() const { return WeaponTraitTexts::LevelName(TraitLevel()); }

std::string WeaponTraitRerollViewModel::GetLevel(int traitLevel) { return WeaponTraitTexts::LevelName(traitLevel); }

void WeaponTraitRerollViewModel::StartRoll() { audioFacade->TraitRoll(); }

// Expects the weapon to hold the new value already. With 3 noted before the roll and 4.5 now, the
// difference is 1.5. After an unlock without a reroll the noted value is still 0, so the whole
// value counts as a rise.
void WeaponTraitRerollViewModel::RollFinished(Model::WeaponTraitLevel traitLevel) {
    audioFacade->TraitRolled(traitLevel);
    rollDelta->Setup(weapon->GetTraitValue(traitId) - lastRollValue);
}

Engine::Task<> WeaponTraitRerollViewModel::RerollAsync() {
    // Keeps the view model alive until the roll has come back, even if the window is closed
    // meanwhile.
    auto self = shared_from_this();
    // Must be read before the roll is requested; afterwards the weapon may already hold the new
    // value and the difference would be lost.
    lastRollValue = weapon->GetTraitValue(traitId);
    auto rolling = weaponSystem->RerollTrait(weapon->Id().value_or(std::string()), traitId, preyId);
    co_await rolling;
}

} // namespace Tarsk::ViewModels
