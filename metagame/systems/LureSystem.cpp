/*
 * Answers which lure is equipped, can be equipped or has a given rarity, and changes the player's
 * lures by equipping, upgrading or granting them. Content supplies the prey tables, the player
 * model holds what is owned, and the location system supplies the lures to search. Load has to
 * deliver the player model, and set-up the connection, before anything is changed; the private
 * accessors turn a missing one into an exception. Most changes come in two halves, one on the
 * local player and one sent as a request.
 */
#include "metagame/systems/LureSystem.h"

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/debug/DebugCommands.h"
#include "game/rewards/IPriceSystem.h"
#include "game/rewards/RewardModel.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::Systems {

namespace {

// The function-local static runs the lambda once per process, so a second LureSystem going through
// set-up does not register the commands again. The method names given here are the same strings
// that DeclareFields binds, so a rename has to be made in both places.
void RegisterDebugCommands() {
    static const bool registered = [] {
        const auto key = std::type_index(typeid(ILureSystem));
        DebugCommandParameter currencies;
        currencies.enumNames = std::vector<std::string>{"SC", "HC", "PREY_TOKEN", "WEAPON_TOKEN", "IN_APP"};
        const auto plain = DebugCommandParameter::Plain();
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "ADD_ALL", "grant buffs, tokens, lures and currencies", "DevCheatPack", key, false));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "add_lure", "add lures to the player", "AddLure", key, true, {DebugParameterType::PreyId},
            {plain, plain}));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "add_xp", "add experience to the player", "AddXP", key, false, {}, {plain}));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "add_currency", "add currency to the player", "AddCurrency", key, false, {}, {currencies, plain}));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "add_wt", "add weapon tokens to the player", "AddWeaponToken", key, true,
            {DebugParameterType::WeaponTokenId}, {plain, plain}));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<LureSystem>(
            "add_pt", "add prey tokens to the player", "AddPreyToken", key, true,
            {DebugParameterType::PreyTokenId}, {plain, plain}));
        return true;
    }();
    (void)registered;
}

// Being noreturn, it lets callers use the looked-up value straight after the check. With "prey
// table" and the key "fox" the message reads: The given key 'fox' was not present in the prey
// table.
[[noreturn]] void NotFound(const std::string& what, const std::string& key) {
    std::string message = "The given key '";
    message += key;
    message += "' was not present in the ";
    message += what;
    message += ".";
    throw Engine::KeyNotFoundException(message);
}

} // namespace

void LureSystem::DeclareFields(Engine::FieldList<LureSystem>& f) {
    f.Method("DevCheatPack", &LureSystem::DevCheatPack);
    f.Method("AddLure", &LureSystem::AddLure);
    f.Method("AddXP", &LureSystem::AddXP);
    f.Method("AddCurrency", &LureSystem::AddCurrency);
    f.Method("AddWeaponToken", &LureSystem::AddWeaponToken);
    f.Method("AddPreyToken", &LureSystem::AddPreyToken);
}

LureSystem::LureSystem(std::shared_ptr<IRewardSystem> rewards) : rewardSystem(std::move(rewards)) {}

// Without a context the three pointers stay null: CanEquip then answers false and GetLureByRarity
// null, while Connection throws.
Engine::Task<> LureSystem::InitImpl() {
    RegisterDebugCommands();
    auto context = Context();
    if (context) {
        connectionSystem = context->Get<IConnectionSystem>();
        contentSystem = context->Get<IContentSystem>();
        locationSystem = context->Get<ILocationSystem>();
    }
    co_return;
}

void LureSystem::Load(std::shared_ptr<Model::IPlayerModel> model) {
    playerModel = std::move(model);
}

Model::IPlayerModel& LureSystem::Player() const {
    if (!playerModel)
        throw Engine::NullReferenceException("LureSystem: there is no player model (Load has not run)");
    return *playerModel;
}

IConnectionSystem& LureSystem::Connection() const {
    if (!connectionSystem)
        throw Engine::NullReferenceException("LureSystem: there is no connection system (set-up has not run)");
    return *connectionSystem;
}

// Looked up in the context on each call, not kept from set-up. The local shared pointer ends with
// the call, so the reference relies on another owner and should be used at once, not stored.
IPlayerSystem& LureSystem::PlayerSystem() const {
    auto context = Context();
    auto players = context ? context->Get<IPlayerSystem>() : nullptr;
    if (!players) throw Engine::NullReferenceException("LureSystem: there is no player system");
    return *players;
}

// Gives nullopt for each missing link on the way to the id, so unlike the methods that go through
// Player it can be asked before Load.
std::optional<std::string> LureSystem::EquippedLureId() const {
    if (!playerModel || !playerModel->EquippedLure()) return std::nullopt;
    const auto& lure = playerModel->EquippedLure()->Value();
    if (!lure || !lure->Id()) return std::nullopt;
    return lure->Id()->Value();
}

// A missing content system is reported the same way as an unknown prey, so callers that get a
// result know that contentSystem is set.
ILureSystem::PreyContent LureSystem::GetContentModel(const std::string& lureId) const {
    auto prey = contentSystem ? contentSystem->GetPreyContentModel(lureId) : nullptr;
    if (!prey) NotFound("prey table", lureId);
    return prey;
}

ILureSystem::PreyContent LureSystem::GetContentModel(const ILureModel& lureModel) const {
    const auto& id = lureModel.Id()->Value();
    return GetContentModel(id.value_or(""));
}

// An entry holding a null pointer counts as not owned. The result is a shared pointer, so a caller
// such as Upgrade keeps the lure across its awaits.
std::shared_ptr<ILureModel> LureSystem::OwnedLure(const std::string& preyId) const {
    const auto& lures = Player().Lures()->Value();
    const auto found = lures.find(preyId);
    if (found == lures.end() || !found->second) NotFound("player's lures", preyId);
    return found->second;
}

// The first lure with a matching id settles the answer. An id that none of the locations lists
// gives false.
bool LureSystem::CanEquip(const std::string& lureId) const {
    if (!locationSystem) return false;
    for (const auto& location : locationSystem->LocationModels())
        for (const auto& lure : locationSystem->GetLocationLureModels(location->Identifier()))
            if (lure->Id()->Value() == lureId)
                return lure->GetUpgradeAvailability(Context()) != LureUpgradeAvailability::None;
    return false;
}

// The first match wins, in the order of the locations and then of the lures within each. A listed
// lure whose prey is not in the content ends the search with KeyNotFoundException instead of being
// passed over.
std::shared_ptr<ILureModel> LureSystem::GetLureByRarity(Content::Model::Animals::Rarity rarity) const {
    if (!locationSystem) return nullptr;
    for (const auto& location : locationSystem->LocationModels())
        for (const auto& lure : locationSystem->GetLocationLureModels(location->Identifier()))
            if (GetContentModel(*lure)->rarity == rarity) return lure;
    return nullptr;
}

std::shared_ptr<ILureModel>
LureSystem::GetLureByRarity(Content::Model::Events::Tasks::RarityCondition rarity) const {
    // A condition stands for the rarity one below it; ANY stands for none.
    const int value = static_cast<int>(rarity) - 1;
    // A condition with value 0 becomes -1 and finds nothing; one with value 3 looks for the rarity
    // with value 2.
    if (value < 0) return nullptr;
    return GetLureByRarity(static_cast<Content::Model::Animals::Rarity>(value));
}

// The id is taken by value so that it is still valid after the awaits, when the request is filled
// in. The prey, the weapon and the ownership are checked before the first change to the player.
Engine::Task<> LureSystem::Equip(std::string preyId) {
    auto self = shared_from_this();
    const auto prey = GetContentModel(preyId);
    const auto weapon = contentSystem->GetWeaponContentModel(prey->weaponId.value_or(""));
    if (!weapon) NotFound("weapons table", prey->weaponId.value_or(""));
    // Called for its exception only; the lure it returns is not needed.
    OwnedLure(preyId);
    Player().ChangeLure(preyId);
    Player().ChangeWeapon(*weapon);
    auto context = Context();
    // The shooting system lives in the hunt's context; without one there is no weapon in hand to change.
    if (auto shooting = context ? context->Get<IShootingSystem>() : nullptr) {
        // Read back after ChangeWeapon, so the shooting system receives the player's own weapon
        // model and not the content entry.
        auto equipped = Player().EquippedWeapon()->Value();
        auto changing = shooting->Change(std::move(equipped));
        co_await changing;
    }
    ::EquipLureRequest request;
    request.set_prey_id(preyId);
    auto sending = Connection().SendRequestAsync<::EquipLureReply>(request);
    co_await sending;
}

// Uses up lures and pays a price to raise the level by one, then claims the reward if the reply
// brings one. For example, with 25 lures at level 3 and a nextLevel of 20, the lure ends at level
// 4 with 5 left. The amount is not checked here, so the caller must know that it suffices.
Engine::Task<> LureSystem::Upgrade(std::string preyId) {
    auto self = shared_from_this();
    const auto prey = GetContentModel(preyId);
    const auto lure = OwnedLure(preyId);
    // The row is picked by the level before the upgrade, so it has to be read before ChangeLevel.
    const auto level = contentSystem->GetLureLevelContentModel(prey, lure->Level()->Value());
    auto context = Context();
    auto prices = context ? context->Get<IPriceSystem>() : nullptr;
    if (!prices) throw Engine::NullReferenceException("LureSystem.Upgrade: there is no price system");
    // Fetched ahead of the changes, like the price system, so that a missing one throws while
    // amount, money and level are still untouched.
    auto& connection = Connection();
    lure->ChangeAmount(lure->Amount()->Value() - level->nextLevel);
    // A level without a cost still goes through Pay, with a default PriceModel.
    prices->Pay(level->cost ? PriceModel(*level->cost) : PriceModel());
    lure->ChangeLevel(lure->Level()->Value() + 1);
    ::UpgradeLureRequest request;
    request.set_prey_id(preyId);
    auto sending = connection.SendRequestAsync<::UpgradeLureReply>(request);
    const ::UpgradeLureReply reply = co_await sending;
    auto reward = RewardModel::FromGranted(reply.has_reward() ? &reply.reward() : nullptr);
    if (!reward) co_return;
    // Checked only once there is a reward, so a system constructed without a reward system can
    // still carry out upgrades that grant nothing.
    if (!rewardSystem) throw Engine::NullReferenceException("LureSystem.Upgrade: there is no reward system");
    // Claim finds the reward by its id, so it has to be registered first.
    rewardSystem->RegisterReward(reward);
    auto claiming = rewardSystem->Claim(reward->Id());
    co_await claiming;
}

void LureSystem::AddLure(std::string preyId, int amount) {
    // Both the player and the connection are asked for before the lures are added, so if either is
    // missing neither the request nor the local change happens.
    auto& player = Player();
    ::GibLureRequest request;
    request.set_prey_id(preyId);
    request.set_amount(amount);
    Connection().SendRequestAsync<::GibLureReply>(request).Forget();
    player.AddLure(preyId, amount);
}

void LureSystem::AddXP(int sc) {
    // Taken first so that a missing connection throws before the experience is added locally.
    auto& connection = Connection();
    Player().AddXp(sc);
    ::GibXpRequest request;
    request.set_amount(sc);
    connection.SendRequestAsync<::GibXpReply>(request).Forget();
}

// Sends a grant of one item. The external id is the token's id for the two token currencies and
// null for soft and hard currency, which leaves the field unset.
void LureSystem::SendMoney(::Currency currency, int amount, const std::string* externalId) {
    ::GibMoneyRequest request;
    auto* item = request.add_items();
    item->set_currency(currency);
    item->set_amount(amount);
    if (externalId) item->set_external_id(*externalId);
    Connection().SendRequestAsync<::GibMoneyReply>(request).Forget();
}

void LureSystem::AddWeaponToken(std::string tokenId, int amount) {
    // Called for its exception only: without a connection it throws before the tokens are added,
    // which SendMoney would do too late.
    Connection();
    PlayerSystem().AddWeaponToken(tokenId, amount);
    SendMoney(::WEAPON_TOKEN, amount, &tokenId);
}

void LureSystem::AddPreyToken(std::string tokenId, int amount) {
    // As in AddWeaponToken, the check has to come before the local grant.
    Connection();
    PlayerSystem().AddPreyToken(tokenId, amount);
    SendMoney(::PREY_TOKEN, amount, &tokenId);
}

void LureSystem::AddCurrency(::Currency currencyType, int amount) {
    // Tested before the switch, because default would otherwise swallow an invalid number
    // silently.
    if (!::Currency_IsValid(currencyType)) {
        std::string message = "Specified argument was out of the range of valid values. (Parameter 'currencyType')"
                              "\nActual value was ";
        message += std::to_string(static_cast<int>(currencyType));
        message += ".";
        throw Engine::ArgumentOutOfRangeException(message);
    }
    switch (currencyType) {
    case ::SC:
        Connection();
        PlayerSystem().AddSoftCurrency(amount);
        break;
    case ::HC:
        Connection();
        PlayerSystem().AddHardCurrency(amount);
        break;
    default:
        // Returns instead of breaking, so SendMoney is not reached and no request goes out. Tokens
        // need an id and have their own methods.
        return;
    }
    SendMoney(currencyType, amount, nullptr);
}

// Grants a fixed amount of everything by way of the single commands, so each buff, token, lure and
// currency goes out as its own request.
void LureSystem::DevCheatPack() {
    auto& player = Player();
    auto& connection = Connection();
    for (int value = ::Buff_MIN; value <= ::Buff_MAX; ++value) {
        // The enumeration may have gaps between its smallest and largest value; numbers without a
        // name are skipped.
        if (!::Buff_IsValid(value)) continue;
        const auto buff = static_cast<::Buff>(value);
        player.AddBuff(buff, 50);
        ::GibBuffRequest request;
        request.set_buff(buff);
        request.set_amount(50);
        connection.SendRequestAsync<::GibBuffReply>(request).Forget();
    }
    const auto content = contentSystem ? contentSystem->Content() : nullptr;
    if (!content) throw Engine::NullReferenceException("LureSystem.DevCheatPack: there is no content model");
    // This table is optional, unlike the prey tokens and the prey below, so it is tested before
    // the loop.
    if (content->weaponTokens)
        for (const auto& [id, token] : *content->weaponTokens) AddWeaponToken(id, 1000);
    for (const auto& [id, token] : content->preyTokens) AddPreyToken(id, 1000);
    for (const auto& [id, prey] : content->prey) AddLure(id, 1000);
    AddCurrency(::HC, 10000);
    AddCurrency(::SC, 10000);
}

} // namespace Tarsk::Systems
