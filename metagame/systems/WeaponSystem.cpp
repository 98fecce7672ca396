/*
 * Answers what a player may do with a weapon's traits and what it costs, and carries out unlocks
 * and rerolls. The queries combine trait content with the player's weapon and level; the prices
 * are filtered views of the content's price items. UnlockTrait and RerollTrait both go through
 * SendTraitRequest, which talks to the backend, pays and stores the drawn value, and then they
 * dispatch their signal. The reward of the latest unlock is held here until ClaimUnlockingRewards
 * passes its id to the reward system.
 */
#include "metagame/systems/WeaponSystem.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"
#include "game/player/PriceExtension.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/RewardModel.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/connection/IConnectionSystem.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"

namespace Tarsk::Systems {

namespace {

using Currency = ::Assets::Tarsk::Content::Model::PriceCurrency;
using PriceContent = ::Assets::Tarsk::Content::Model::PriceContentModel;

// Registers once per process, however many weapon systems are made.
void RegisterDebugCommand() {
    static const bool registered = [] {
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<WeaponSystem>(
            "overlay_trait_reroll", "open the trait reroll overlay for a test trait",
            "DebugOverlayWeaponTraitReroll", std::type_index(typeid(IWeaponSystem)), false));
        return true;
    }();
    (void)registered;
}

// The items of a price content (none: no items) that the filter keeps, in content order.
template <class Keep> PriceModel Filtered(const std::optional<PriceContent>& content, Keep keep) {
    std::vector<SinglePriceModel> items;
    if (content && content->priceItems)
        for (const auto& item : *content->priceItems)
            if (keep(item)) items.emplace_back(item);
    return PriceModel(std::move(items));
}

PriceModel Whole(const std::optional<PriceContent>& content) {
    return Filtered(content, [](const auto&) { return true; });
}

// Stops with an exception naming the missing system, as in "WeaponSystem: there is no price
// system"; otherwise it hands the pointer back for use in the same expression.
template <class T> std::shared_ptr<T> Required(std::shared_ptr<T> system, const char* what) {
    if (!system) {
        std::string message = "WeaponSystem: there is no ";
        message += what;
        throw Engine::NullReferenceException(message);
    }
    return system;
}

// The wire field is a plain string, so an absent prey is sent and stored as an empty one.
std::string ReplyPreyId(const IWeaponSystem::PreyId& preyId) {
    return preyId.value_or(std::string());
}

// Unlocking and rerolling a trait go the same way: the price must be payable, the backend draws the
// trait's value, and only then is the price paid and the value stored on the player. Empty when the
// price cannot be paid.
template <class Request, class Reply>
Engine::Task<std::optional<Reply>> SendTraitRequest(std::shared_ptr<IContext> context, std::string weaponId,
                                                    std::string traitId, IWeaponSystem::PreyId preyId,
                                                    PriceModel price) {
    // An empty context gives an empty system and throws here, so the lines below can use the
    // context without testing it again.
    auto prices = Required(context ? context->Get<IPriceSystem>() : nullptr, "price system");
    if (!prices->CheckPrice(price)) co_return std::nullopt;
    auto connection = Required(context->Get<IConnectionSystem>(), "connection system");
    Request request;
    request.set_weapon_id(weaponId);
    request.set_trait_id(traitId);
    request.set_prey_id(ReplyPreyId(preyId));
    auto sending = connection->template SendRequestAsync<Reply>(request);
    // The ids, the context and the price are parameters by value and live in the coroutine's
    // frame. Were they references, they could dangle once the caller goes on during this wait.
    Reply reply = co_await sending;
    // A failed request throws at the await above, so it neither costs anything nor changes the
    // trait.
    prices->Pay(price);
    const float value = static_cast<float>(reply.value());
    // A reroll is stored through UnlockTrait as well, with the newly drawn value.
    Required(context->Get<IPlayerSystem>(), "player system")->UnlockTrait(weaponId, traitId, ReplyPreyId(preyId), value);
    co_return reply;
}

} // namespace

// The debug command looks the method up by this name; the two strings have to stay the same.
void WeaponSystem::DeclareFields(Engine::FieldList<WeaponSystem>& f) {
    f.Method("DebugOverlayWeaponTraitReroll", &WeaponSystem::DebugOverlayWeaponTraitReroll);
}

// Any of these may be empty: the queries then fall back to a default, the signals are skipped, and
// only work that can't go on without a system throws. The price and connection systems are not
// passed in but taken from the context at each request.
WeaponSystem::WeaponSystem(std::shared_ptr<IContentSystem> content, std::shared_ptr<IPlayerSystem> players,
                           std::shared_ptr<IRewardSystem> rewards,
                           std::shared_ptr<WeaponTraitUnlockedSignal> unlocked,
                           std::shared_ptr<WeaponTraitRerolledSignal> rerolled)
    : contentSystem(std::move(content)), playerSystem(std::move(players)), rewardSystem(std::move(rewards)),
      weaponTraitUnlockedSignal(std::move(unlocked)), weaponTraitRerolledSignal(std::move(rerolled)) {}

Engine::Task<> WeaponSystem::InitImpl() {
    RegisterDebugCommand();
    co_return;
}

// The lenient lookup: empty without a content system. RequiredTrait is the strict one, for callers
// that can't go on without the trait.
IContentSystem::Shared<WeaponSystem::TraitContent> WeaponSystem::Trait(const std::string& weaponId,
                                                                        const std::string& traitId) const {
    return contentSystem ? contentSystem->GetWeaponTraitContentModel(weaponId, traitId) : nullptr;
}

// A missing player or content system counts as locked.
bool WeaponSystem::IsFeatureUnlocked() const {
    if (!playerSystem || !contentSystem) return false;
    return playerSystem->GetPlayerLevel() >= contentSystem->GetFeatureUnlockLevel(featureType);
}

// A null weapon counts as unlocked. CanBeUnlocked relies on this to refuse a weapon that the
// player system doesn't give.
bool WeaponSystem::IsTraitUnlocked(const Model::IWeaponModel* weapon, const std::string& traitId) const {
    return !weapon || weapon->GetTraitLevel(traitId) != Model::WeaponTraitLevel::Locked;
}

bool WeaponSystem::IsTraitUnlocked(const std::string& weaponId, const std::string& traitId) const {
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return IsTraitUnlocked(weapon.get(), traitId);
}

// A trait that names no parent has nothing to wait for, so it passes, as does a null weapon.
bool WeaponSystem::IsParentTraitUnlocked(const Model::IWeaponModel* weapon, const TraitContent& trait) const {
    if (!weapon || !trait.unlockedBy) return true;
    return weapon->GetTraitLevel(*trait.unlockedBy) != Model::WeaponTraitLevel::Locked;
}

IContentSystem::Shared<WeaponSystem::TraitContent> WeaponSystem::RequiredTrait(const std::string& weaponId,
                                                                 const std::string& traitId) const {
    auto trait = Trait(weaponId, traitId);
    if (!trait) {
        std::string message = "There is no trait '";
        message += traitId;
        message += "' of weapon '";
        message += weaponId;
        message += "'.";
        throw Engine::KeyNotFoundException(message);
    }
    return trait;
}

// Unlike the level test by ids, which answers false for an unknown trait, this one throws through
// RequiredTrait.
bool WeaponSystem::IsParentTraitUnlocked(const std::string& weaponId, const std::string& traitId) const {
    const auto trait = RequiredTrait(weaponId, traitId);
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return IsParentTraitUnlocked(weapon.get(), *trait);
}

// The minimum level itself is enough: with a minUnlockLevel of 5, level 5 passes and level 4 does
// not.
bool WeaponSystem::TraitUnlockLevelReached(const TraitContent* trait) const {
    if (!trait || !playerSystem) return false;
    return playerSystem->GetPlayerLevel() >= trait->minUnlockLevel;
}

bool WeaponSystem::TraitUnlockLevelReached(const std::string& weaponId, const std::string& traitId) const {
    return TraitUnlockLevelReached(Trait(weaponId, traitId).get());
}

// True for a trait that is still locked, whose level is reached and whose parent is open. The
// order matters: the level test is false for an empty trait, which is what allows the dereference
// in the last line. The price plays no part here.
bool WeaponSystem::CanBeUnlocked(const std::string& weaponId, const std::string& traitId) const {
    if (IsTraitUnlocked(weaponId, traitId)) return false;
    const auto trait = Trait(weaponId, traitId);
    if (!TraitUnlockLevelReached(trait.get())) return false;
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return IsParentTraitUnlocked(weapon.get(), *trait);
}

// One PREY_SPECIFIC condition among the trait's conditions is enough.
bool WeaponSystem::IsTraitPreySpecific(const TraitContent* trait) const {
    if (!trait || !trait->conditions) return false;
    for (const auto& condition : *trait->conditions)
        if (condition.type == Content::Model::Weapons::WeaponTraitConditionType::PREY_SPECIFIC) return true;
    return false;
}

bool WeaponSystem::IsTraitPreySpecific(const std::string& weaponId, const std::string& traitId) const {
    return IsTraitPreySpecific(Trait(weaponId, traitId).get());
}

// Picks the unlock or reroll price and, for a prey-specific trait, drops the tokens of other
// preys. If the content lists 100 of an ordinary currency, 5 tokens of prey A and 5 of prey B,
// then asking for B gives the 100 and B's 5 tokens.
PriceModel WeaponSystem::PreyPrice(const std::string& weaponId, const std::string& traitId,
                                   const PreyId& preyId, bool unlock) const {
    const auto trait = RequiredTrait(weaponId, traitId);
    // Refers into the trait, so the local pointer above has to stay alive until the price is
    // built.
    const auto& content = unlock ? trait->unlockPrice : trait->rerollPrice;
    // A trait that isn't prey-specific keeps its whole price, prey tokens included, and preyId is
    // not looked at.
    if (!IsTraitPreySpecific(trait.get())) return Whole(content);
    // No prey id, no content system and an id the content doesn't know all end in the same
    // exception.
    const auto prey = preyId && contentSystem ? contentSystem->GetPreyContentModel(*preyId) : nullptr;
    if (!prey) {
        std::string message = "The trait '";
        message += traitId;
        message += "' is priced per prey and needs a prey the content has. (Parameter 'preyId')";
        throw Engine::ArgumentException(message);
    }
    return Filtered(content, [&](const auto& item) {
        return item.currency != Currency::PREY_TOKEN || item.externalId == prey->preyTokenId;
    });
}

PriceModel WeaponSystem::GetTraitUnlockPrice(const std::string& weaponId, const std::string& traitId,
                                             const PreyId& preyId) const {
    return PreyPrice(weaponId, traitId, preyId, true);
}

PriceModel WeaponSystem::GetTraitRerollPrice(const std::string& weaponId, const std::string& traitId,
                                             const PreyId& preyId) const {
    return PreyPrice(weaponId, traitId, preyId, false);
}

// Needs no prey and doesn't throw for an unknown trait, which simply has an empty price. Only a
// prey-specific trait loses its tokens here; another trait keeps its full price.
PriceModel WeaponSystem::GetTraitUnlockPriceWithoutPreyTokens(const std::string& weaponId,
                                                              const std::string& traitId) const {
    const auto trait = Trait(weaponId, traitId);
    if (!trait) return PriceModel();
    if (!IsTraitPreySpecific(trait.get())) return Whole(trait->unlockPrice);
    return Filtered(trait->unlockPrice, [](const auto& item) { return item.currency != Currency::PREY_TOKEN; });
}

// Keeps the tokens whether or not the trait is prey-specific. For a trait that isn't, the tokens
// therefore appear both here and in the price without prey tokens, so the two must not be added
// up.
PriceModel WeaponSystem::GetTraitUnlockPriceOnlyPreyTokens(const std::string& weaponId,
                                                           const std::string& traitId) const {
    const auto trait = Trait(weaponId, traitId);
    if (!trait) return PriceModel();
    return Filtered(trait->unlockPrice, [](const auto& item) { return item.currency == Currency::PREY_TOKEN; });
}

PriceModel WeaponSystem::GetTraitRerollPriceOnlyPreyTokens(const std::string& weaponId,
                                                           const std::string& traitId) const {
    const auto trait = Trait(weaponId, traitId);
    if (!trait) return PriceModel();
    return Filtered(trait->rerollPrice, [](const auto& item) { return item.currency == Currency::PREY_TOKEN; });
}

// Gives one entry for each prey token item of the unlock price, in content order, and an empty
// list for a trait that isn't prey-specific.
std::vector<IWeaponSystem::PreyId> WeaponSystem::GetTraitUnlockTargetPreys(const std::string& weaponId,
                                                                           const std::string& traitId) const {
    std::vector<PreyId> preys;
    const auto trait = Trait(weaponId, traitId);
    if (!IsTraitPreySpecific(trait.get()) || !trait->unlockPrice || !trait->unlockPrice->priceItems) return preys;
    for (const auto& item : *trait->unlockPrice->priceItems) {
        if (item.currency != Currency::PREY_TOKEN) continue;
        // The content system needs no test: without it the trait would have been empty and the
        // method would have returned above.
        const auto prey = contentSystem->GetPreyContentModelByPreyToken(item.externalId.value_or(""));
        // A token without a known prey still adds an empty entry, so the positions keep matching
        // the price's token items.
        preys.push_back(prey ? prey->id : std::nullopt);
    }
    return preys;
}

// Looks only at the weapon's first locked trait; the player's level and the parent trait are not
// considered. The ordinary part of the price has to be affordable as a whole, while for a
// prey-specific trait one affordable token item is enough, since an unlock is paid with the tokens
// of a single prey.
bool WeaponSystem::HasAffordableTrait(const Model::IWeaponModel& weapon) const {
    const auto locked = weapon.GetFirstLockedTrait();
    if (!locked || !locked->unlockPrice) return false;
    const std::string weaponId = weapon.Id().value_or("");
    const std::string traitId = locked->id.value_or("");
    const auto player = playerSystem ? playerSystem->Player() : nullptr;
    if (!PriceExtension::IsPriceAffordable(GetTraitUnlockPriceWithoutPreyTokens(weaponId, traitId), player.get()))
        return false;
    if (!IsTraitPreySpecific(locked.get())) return true;
    return PriceExtension::IsAnyItemAffordable(GetTraitUnlockPriceOnlyPreyTokens(weaponId, traitId), player.get());
}

// Completes with false when the trait can't be unlocked or its price can't be paid, and fails with
// an exception when a needed system is missing or the request fails. An unknown trait is turned
// away by CanBeUnlocked before the price lookup could throw for it.
Engine::Task<bool> WeaponSystem::UnlockTrait(std::string weaponId, std::string traitId, PreyId preyId) {
    // Keeps the system alive across the await, after which its members are used again.
    auto self = shared_from_this();
    if (!CanBeUnlocked(weaponId, traitId)) co_return false;
    auto sending = SendTraitRequest<::UnlockWeaponTraitRequest, ::UnlockWeaponTraitReply>(
        Context(), weaponId, traitId, preyId, GetTraitUnlockPrice(weaponId, traitId, preyId));
    const std::optional<::UnlockWeaponTraitReply> reply = co_await sending;
    if (!reply) co_return false;
    // Done before the signal, so a listener already finds the new reward. A reply without a reward
    // replaces the held one with nothing.
    UpdateReward(RewardModel::FromGranted(reply->has_reward() ? &reply->reward() : nullptr));
    if (weaponTraitUnlockedSignal) weaponTraitUnlockedSignal->Dispatch(weaponId, traitId, preyId);
    co_return true;
}

// Goes the same way as UnlockTrait but leaves the held reward alone. An unknown trait fails with
// an exception from the price lookup instead of giving false.
Engine::Task<bool> WeaponSystem::RerollTrait(std::string weaponId, std::string traitId, PreyId preyId) {
    auto self = shared_from_this();
    auto sending = SendTraitRequest<::RerollWeaponTraitRequest, ::RerollWeaponTraitReply>(
        Context(), weaponId, traitId, preyId, GetTraitRerollPrice(weaponId, traitId, preyId));
    const std::optional<::RerollWeaponTraitReply> reply = co_await sending;
    if (!reply) co_return false;
    if (weaponTraitRerolledSignal) weaponTraitRerolledSignal->Dispatch(weaponId, traitId, preyId);
    co_return true;
}

void WeaponSystem::UpdateReward(std::shared_ptr<IRewardModel> rewardModel) {
    // Comes before the move below, which empties the pointer. If the reward system is missing this
    // throws, and the reward held so far stays.
    if (rewardModel) Required(rewardSystem, "reward system")->RegisterReward(rewardModel);
    reward->Setup(std::move(rewardModel));
}

// Starts the claim without waiting for it; the caller learns neither its end nor its outcome.
void WeaponSystem::ClaimUnlockingRewards() {
    ClaimRewardsAsync().Forget();
}

Engine::Task<> WeaponSystem::ClaimRewardsAsync() {
    auto self = shared_from_this();
    const auto held = reward->Value();
    // With no reward held there is nothing to claim, and the reward system isn't needed either.
    if (!held) co_return;
    auto claiming = Required(rewardSystem, "reward system")->Claim(held->Id());
    co_await claiming;
}

// Gives 0 when there is no player system or it has no such weapon, as do the two getters below, so
// a caller can't tell a missing weapon from a real 0.
float WeaponSystem::GetWeaponDamageWithTraitMultiplier(const std::string& weaponId) const {
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return weapon ? weapon->GetDamageWithTraitMultiplier(std::string(), Model::IWeaponModel::PreyTags{}) : 0.0f;
}

float WeaponSystem::GetWeaponRoundsPerSecond(const std::string& weaponId) const {
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return weapon ? weapon->RoundsPerSecond() : 0.0f;
}

float WeaponSystem::GetWeaponRecoil(const std::string& weaponId) const {
    const auto weapon = playerSystem ? playerSystem->GetWeaponModel(weaponId) : nullptr;
    return weapon ? weapon->Recoil() : 0.0f;
}

// Opens the overlay with fixed test values, among them a made-up prey id. A missing player system
// throws before the view model is built, a missing window system only after it.
void WeaponSystem::DebugOverlayWeaponTraitReroll() {
    auto context = Context();
    auto weapon = Required(playerSystem, "player system")->GetWeaponForLocation("detroit");
    auto windows = context ? context->Get<IWindowSystem>() : nullptr;
    auto model = std::make_shared<ViewModels::WeaponTraitRerollViewModel>(
        context, std::move(weapon), "trait_skinning", "preyFromDebugOverlayWeaponTraitRerollFunction", false);
    Required(windows, "window system")->template OverlayWindow<Views::WeaponTraitRerollView>(std::move(model)).Forget();
}

} // namespace Tarsk::Systems
