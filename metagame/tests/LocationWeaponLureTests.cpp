// The metagame location system, the weapon system and the lure system on a small content of their own
// (three locations, their prey and weapons) and a real player model.
#include <google/protobuf/text_format.h>

#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "minigame/shooting/IShootingSystem.h"
#include "metagame/systems/LureSystem.h"
#include "metagame/systems/MetagameLocationSystem.h"
#include "metagame/systems/MetagameRewardSystem.h"
#include "metagame/systems/WeaponSystem.h"
#include "metagame/tests/support/MetagameSystemsTest.h"
#include "game/rewards/PriceNotAffordableView.h"

using namespace Tarsk;
using namespace Tarsk::Systems;
namespace ContentModel = Tarsk::Content::Model;
using PriceCurrency = ::Assets::Tarsk::Content::Model::PriceCurrency;
using ContentModel::Animals::Rarity;
using ContentModel::Events::Tasks::RarityCondition;

namespace {

using Item = ::Assets::Tarsk::Content::Model::SinglePriceContentModel;

::Assets::Tarsk::Content::Model::PriceContentModel Price(std::vector<Item> items) {
    ::Assets::Tarsk::Content::Model::PriceContentModel price;
    // The list is an optional field; assigning sets it even when no items are given, so later code
    // may dereference it.
    price.priceItems = std::move(items);
    return price;
}

// With the id alone a trait has no level, parent or price; the weapon rules add those only where a
// test needs them.
ContentModel::Weapons::WeaponTraitContentModel Trait(std::string id) {
    ContentModel::Weapons::WeaponTraitContentModel trait;
    trait.id = std::move(id);
    return trait;
}

// Without a weapon id the prey still belongs to its location but adds no weapon to it, as with the
// city's prey.
ContentModel::Animals::PreyContentModel Prey(std::string id, std::string location,
                                             std::optional<std::string> weapon, Rarity rarity = Rarity::COMMON) {
    ContentModel::Animals::PreyContentModel prey;
    prey.id = std::move(id);
    prey.locationId = std::move(location);
    prey.weaponId = std::move(weapon);
    prey.rarity = rarity;
    return prey;
}

// forest (starting, content level 5), swamp (3), city (none); deer, boar in forest, croc in swamp, rat
// in city; rifle (t1..t3) and bow (t4) in forest, shotgun (t5, t6) in swamp. With `weaponRules` the
// rifle has t_dmg, t_rof and t_prey instead, and pA, pB, pC live in the city with tokA, tokB, tokC.
void EditContent(ContentModel::ContentModel& model, bool weaponRules) {
    // Replaces whatever locations the content had, so the counts in the tests depend on these
    // three alone.
    model.locations.emplace();
    for (const char* id : {"forest", "swamp", "city"}) {
        ContentModel::Locations::LocationContentModel location;
        location.id = id;
        (*model.locations)[id] = location;
    }
    // Progress that is already there is kept and only the fields set below are replaced; otherwise
    // an empty one is created.
    auto& progress = model.progress ? *model.progress : model.progress.emplace();
    progress.startingLocation = "forest";
    progress.locationsProgress.emplace();
    // City is left out on purpose of this list: without an unlock level it stays locked at any
    // player level. Forest gets 5, above the test player's level 2, to show that the starting
    // location is open regardless.
    for (auto [id, level] : {std::pair{"forest", 5}, std::pair{"swamp", 3}}) {
        ContentModel::Locations::ProgressLocationContentModel entry;
        entry.location = id;
        entry.unlockLevel = level;
        progress.locationsProgress->push_back(entry);
    }
    progress.unlockFeatureCriteria.emplace();
    ContentModel::Player::UnlockFeatureCriteriaContentModel weapons;
    // The weapons feature opens at player level 2: the rule test finds it closed at 1 and open at
    // 2.
    weapons.count = 2;
    (*progress.unlockFeatureCriteria)[ContentModel::Player::ProgressContentModel::FeatureType::WEAPONS] = weapons;

    model.prey = {};
    model.prey["deer"] = Prey("deer", "forest", "rifle");
    model.prey["boar"] = Prey("boar", "forest", "bow", Rarity::RARE);
    auto croc = Prey("croc", "swamp", "shotgun", Rarity::RARE);
    // A lure at level n uses entry n - 1. Croc at level 2 reads the second entry: 5 cards and 100
    // SC lead to level 3, so 7 cards become 2 and 150 SC become 50.
    croc.lureLevels.resize(3);
    croc.lureLevels[0].nextLevel = 3;
    croc.lureLevels[1].nextLevel = 5;
    croc.lureLevels[1].cost = Price({{PriceCurrency::SC, 100, std::nullopt}});
    model.prey["croc"] = croc;
    model.prey["rat"] = Prey("rat", "city", std::nullopt);

    auto weapon = [](std::string id, std::vector<ContentModel::Weapons::WeaponTraitContentModel> traits) {
        ContentModel::Weapons::WeaponContentModel w;
        w.id = std::move(id);
        w.traits = std::move(traits);
        return w;
    };
    model.weapons = {};
    if (weaponRules) {
        auto damage = Trait("t_dmg");
        damage.minUnlockLevel = 1;
        damage.unlockPrice = Price({{PriceCurrency::SC, 100, std::nullopt}});
        damage.rerollPrice = Price({{PriceCurrency::SC, 10, std::nullopt}});
        // Needs two things at once, the parent t_dmg and level 3, so a test can block it by either
        // one. It has no price.
        auto rate = Trait("t_rof");
        rate.unlockedBy = "t_dmg";
        rate.minUnlockLevel = 3;
        auto prey = Trait("t_prey");
        prey.conditions.emplace();
        ContentModel::Weapons::WeaponTraitConditionsContentModel specific;
        specific.type = ContentModel::Weapons::WeaponTraitConditionType::PREY_SPECIFIC;
        prey.conditions->push_back(specific);
        // The SC item stands between the tokens, so the price parts must be told apart by currency
        // and not by position. The amounts 5, 6 and 7 differ to show which token was kept.
        prey.unlockPrice = Price({{PriceCurrency::PREY_TOKEN, 5, "tokA"},
                                  {PriceCurrency::SC, 100, std::nullopt},
                                  {PriceCurrency::PREY_TOKEN, 6, "tokB"},
                                  {PriceCurrency::PREY_TOKEN, 7, "tokC"}});
        // All token amounts are 1 here, so only the external id tells which prey's token is
        // charged.
        prey.rerollPrice = Price({{PriceCurrency::SC, 20, std::nullopt},
                                  {PriceCurrency::PREY_TOKEN, 1, "tokA"},
                                  {PriceCurrency::PREY_TOKEN, 1, "tokB"},
                                  {PriceCurrency::PREY_TOKEN, 1, "tokC"}});
        model.weapons["rifle"] = weapon("rifle", {damage, rate, prey});
        // One carrier per token: the prey's preyTokenId is the link by which a token in a price
        // leads back to a prey.
        for (auto [id, token] : {std::pair{"pA", "tokA"}, std::pair{"pB", "tokB"}, std::pair{"pC", "tokC"}}) {
            auto carrier = Prey(id, "city", std::nullopt);
            carrier.preyTokenId = token;
            model.prey[id] = carrier;
            ContentModel::Animals::PreyTokenContentModel content;
            model.preyTokens[token] = content;
        }
    } else {
        model.weapons["rifle"] = weapon("rifle", {Trait("t1"), Trait("t2"), Trait("t3")});
    }
    model.weapons["bow"] = weapon("bow", {Trait("t4")});
    model.weapons["shotgun"] = weapon("shotgun", {Trait("t5"), Trait("t6")});
}

// A sign-in reply in protobuf text form. The player's level 2 is below swamp's 3, so croc and the
// shotgun are owned in a locked location; boar has cards but level 0, the bow is missing, and the
// rifle lacks t3. The location counts rest on these gaps.
const char* const PlayerText = R"(
info { player_id: 1 name: "Hunter" }
equipped_lure: "deer"
lures { prey_id: "deer" level: 1 amount: 0 }
lures { prey_id: "boar" level: 0 amount: 2 }
lures { prey_id: "croc" level: 2 amount: 7 }
weapons { id: "rifle" upgrades { id: "t1" value: 1 } upgrades { id: "t2" value: 1 } }
weapons { id: "shotgun" upgrades { id: "t5" value: 1 } }
buffs { type: RADAR amount: 0 }
buffs { type: PRECISION amount: 0 }
buffs { type: THREAT amount: 0 }
buffs { type: CLONE amount: 0 }
buffs { type: LUCK amount: 0 }
currencies { currency: SC amount: 150 }
levelInfo { level: 2 current_level_xp: 0 next_level_xp: 100 }
)";

// The weapon in the hunt's hands; a change completes two frames after it began.
class FakeShootingSystem : public IShootingSystem {
public:
    // Set as soon as a change begins, while `changed` is set when it ends. Between the two the
    // hunt already shows the new weapon though the change is still running.
    std::shared_ptr<Model::WeaponModel> weapon;
    bool changed = false;
    std::shared_ptr<Model::WeaponModel> Model() const override { return weapon; }
    Engine::Ref<Controllers::WeaponController> Controller() const override { return {}; }
    bool IsFireOn() const override { return false; }
    // The weapon is stored before the first co_await, so a caller sees it right after the call;
    // the two frames after it make room to check that a request waits for the change.
    Engine::Task<> Change(std::shared_ptr<Model::WeaponModel> model) override {
        weapon = std::move(model);
        auto waiting = Engine::DelayFrame(2);
        co_await waiting;
        changed = true;
    }
    void FireOn() override {}
    void FireOff() override {}
    bool SingleShootWithRateOfFire() override { return false; }
    Engine::Vector3 GetRaycastPosition() override { return {}; }
};

} // namespace

class LocationWeaponLureTest : public Tarsk::Testing::MetagameSystemsTest {
protected:
    // Everything is prepared before Start, then the sign-in is done and one player model goes to
    // the player, location and lure systems. The weapon system gets no Load: it was built with the
    // content and player systems and reads the player through them.
    void Begin(bool weaponRules = false, const std::string& playerText = PlayerText) {
        content->AddContentModifier(IContentSystem::ContentModifier(
            [weaponRules, this](ContentModel::ContentModel& model) {
                EditContent(model, weaponRules);
                // Runs after the standard edit, so it can reach into finished entries such as the
                // rifle's third trait. It has to be set before Begin.
                if (extraEdit) extraEdit(model);
            }));
        // The shooting system goes into the hunt's context, which is itself registered in the
        // metagame's context below; the lure system has to reach the weapon through it.
        hunt->addSystems = [this](Tarsk::Testing::TestContext& c) { c.Add<IShootingSystem>(shooting); };
        addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<IRewardSystem>(rewards);
            c.Add<ILocationSystem>(locations);
            c.Add<ILureSystem>(lures);
            c.Add<IWeaponSystem>(weapons);
            c.Add<Tarsk::Testing::TestContext>(hunt);
        };
        Start();
        ::LoginReply reply;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(playerText, &reply));
        SignIn(reply, false);
        // The model gets its content first, then the reply, and is handed to the systems last. The
        // tests that build a further player keep to the same order.
        player = std::make_shared<Model::PlayerModel>();
        player->SetContent(content->Content());
        player->Update(reply);
        players->Load(player);
        locations->Load(player);
        lures->Load(player);
    }

    // Sets the level outright, so it may also go down; the rule test uses that to block a trait by
    // its level alone.
    void SetLevel(int level) {
        ::LevelUpInfo info;
        info.set_level(level);
        player->Update(info);
    }

    std::shared_ptr<Model::LocationModel> Location(const std::string& id) { return locations->GetLocationModel(id); }

    // True also for a task that failed, since failing is a way to complete. Callers read Result
    // afterwards to get the value or have the exception thrown.
    template <class T> bool Completes(Engine::Task<T>& task) {
        return Engine::Testing::StepUntil([&] { return task.IsCompleted(); });
    }

    std::function<void(ContentModel::ContentModel&)> extraEdit;
    // The location and weapon systems must share this one signal: the weapon system announces an
    // unlock on it and the location system recounts its traits. It is declared above both because
    // their initialisers copy the pointer.
    std::shared_ptr<WeaponTraitUnlockedSignal> unlocked = std::make_shared<WeaponTraitUnlockedSignal>();
    std::shared_ptr<WeaponTraitRerolledSignal> rerolled = std::make_shared<WeaponTraitRerolledSignal>();
    std::shared_ptr<MetagameRewardSystem> rewards = std::make_shared<MetagameRewardSystem>();
    std::shared_ptr<MetagameLocationSystem> locations = std::make_shared<MetagameLocationSystem>(unlocked);
    std::shared_ptr<LureSystem> lures = std::make_shared<LureSystem>(rewards);
    // content and players come from the base class, whose members exist before these initialisers
    // run; rewards and both signals are declared above for the same reason.
    std::shared_ptr<WeaponSystem> weapons =
        std::make_shared<WeaponSystem>(content, players, rewards, unlocked, rerolled);
    std::shared_ptr<Tarsk::Testing::TestContext> hunt = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<FakeShootingSystem> shooting = std::make_shared<FakeShootingSystem>();
};

// ---- Locations ----

TEST_F(LocationWeaponLureTest, LocationsCountWhatTheUnlockedLocationsHold) {
    Begin();
    ASSERT_EQ(locations->LocationModels().size(), 3u);
    auto forest = Location("forest");
    EXPECT_EQ(forest->Level(), 0) << "the starting location, whatever the content says";
    EXPECT_FALSE(forest->IsLocked());
    // Forest holds deer at level 1 and boar at level 0, so one of two lures counts.
    EXPECT_EQ(forest->UnlockedLureAmount(), 1) << "boar at level 0 does not count";
    EXPECT_EQ(forest->TotalLureAmount(), 2);
    EXPECT_EQ(forest->UnlockedWeaponTraitAmount()->Value(), 2) << "bow is not owned";
    // Three rifle traits and one bow trait make 4; the player owns t1 and t2, hence 2 unlocked.
    EXPECT_EQ(forest->TotalWeaponTraitAmount(), 4);

    auto swamp = Location("swamp");
    EXPECT_TRUE(swamp->IsLocked());
    EXPECT_EQ(swamp->Level(), 3);
    EXPECT_EQ(swamp->UnlockedLureAmount(), 0) << "croc is owned but the location is locked";
    EXPECT_EQ(swamp->UnlockedWeaponTraitAmount()->Value(), 0);
    // The totals ignore the lock: croc and the shotgun's two traits are counted although nothing
    // here is unlocked yet.
    EXPECT_EQ(swamp->TotalLureAmount(), 1);
    EXPECT_EQ(swamp->TotalWeaponTraitAmount(), 2);

    auto city = Location("city");
    EXPECT_EQ(city->Level(), 0);
    EXPECT_TRUE(city->IsLocked());

    // Level 3 is exactly swamp's unlock level, so the bound is inclusive. The same model objects
    // change, without being fetched again: croc now counts, and t5 of t5 and t6.
    SetLevel(3);
    EXPECT_FALSE(swamp->IsLocked());
    EXPECT_EQ(swamp->UnlockedLureAmount(), 1);
    EXPECT_EQ(swamp->UnlockedWeaponTraitAmount()->Value(), 1);
    EXPECT_EQ(swamp->TotalLureAmount(), 1);
    EXPECT_EQ(swamp->TotalWeaponTraitAmount(), 2);
    EXPECT_EQ(swamp->Level(), 3);
    EXPECT_TRUE(city->IsLocked());
    SetLevel(100);
    EXPECT_TRUE(city->IsLocked()) << "no level unlocks it";

    // Unlocking t3 (as the weapon system does) and announcing it refreshes the trait counts.
    players->UnlockTrait("rifle", "t3", "", 1.0f);
    // Still 2 although the trait is stored: the count is a kept value that only the signal
    // refreshes. Whoever unlocks a trait has to dispatch it as well, or the location shows the old
    // number.
    EXPECT_EQ(forest->UnlockedWeaponTraitAmount()->Value(), 2);
    unlocked->Dispatch("rifle", "t3", std::nullopt);
    EXPECT_EQ(forest->UnlockedWeaponTraitAmount()->Value(), 3);
}

TEST_F(LocationWeaponLureTest, EquippedLocationFollowsTheLureAndUnknownIdsAreNamed) {
    Begin();
    EXPECT_EQ(locations->EquippedLocationId(), "forest");
    // The equipped location is not stored by itself but follows from the lure's prey: croc lives
    // in swamp. That swamp is still locked at level 2 plays no part.
    player->ChangeLure("croc");
    EXPECT_EQ(locations->EquippedLocationId(), "swamp");
    EXPECT_EQ(locations->GetEquippedLocationModel()->Identifier(), "swamp");
    EXPECT_TRUE(locations->LocationContainsLure("forest", "deer"));
    EXPECT_FALSE(locations->LocationContainsLure("swamp", "deer"));
    EXPECT_EQ(locations->GetLocationLureModels("forest").size(), 2u);
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked for the id
    // that was asked for.
    try {
        locations->GetLocationModel("moon");
        FAIL() << "no location moon";
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("moon"), std::string::npos) << e.what();
    }
}

TEST_F(LocationWeaponLureTest, BeforeLoadNothingIsUnlockedAndNoLuresAreListed) {
    content->AddContentModifier(IContentSystem::ContentModifier(
        [](ContentModel::ContentModel& model) { EditContent(model, false); }));
    // Only the location system is registered and its Load is never called, so there is no player
    // to take lures or a level from.
    addSystems = [this](Tarsk::Testing::TestContext& c) { c.Add<ILocationSystem>(locations); };
    Start();
    EXPECT_TRUE(locations->GetLocationLureModels("forest").empty());
    EXPECT_EQ(Location("forest")->UnlockedLureAmount(), 0);
    // Having an unlock level and having none differ here: swamp has one but no player level to
    // hold it against, so it is open, while city has none and stays locked.
    EXPECT_FALSE(Location("swamp")->IsLocked()) << "no player level yet";
    EXPECT_TRUE(Location("city")->IsLocked());
}

// ---- Weapon rules ----

TEST_F(LocationWeaponLureTest, TraitUnlockRulesFollowLevelParentAndState) {
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 })");
    // Level 1 equals the trait's minimum and it has no parent, so nothing blocks it.
    EXPECT_TRUE(weapons->CanBeUnlocked("rifle", "t_dmg"));
    // Level 5 is well above the 3 that t_rof needs, which leaves the locked parent as the only
    // reason for the refusal.
    SetLevel(5);
    EXPECT_FALSE(weapons->CanBeUnlocked("rifle", "t_rof")) << "its parent is locked";
    players->UnlockTrait("rifle", "t_dmg", "", 1.0f);
    // Now the parent is unlocked and only the level is short, so both conditions have been seen to
    // refuse alone before level 3 lets the trait through.
    SetLevel(2);
    EXPECT_FALSE(weapons->CanBeUnlocked("rifle", "t_rof")) << "level 3 needed";
    SetLevel(3);
    EXPECT_TRUE(weapons->CanBeUnlocked("rifle", "t_rof"));
    EXPECT_FALSE(weapons->CanBeUnlocked("rifle", "t_dmg")) << "already unlocked";
    EXPECT_TRUE(weapons->IsTraitPreySpecific("rifle", "t_prey"));
    EXPECT_FALSE(weapons->IsTraitPreySpecific("rifle", "t_dmg"));

    // For a weapon the player does not own the three values are 0 instead of an exception, so
    // callers may ask about any weapon in the content.
    EXPECT_EQ(weapons->GetWeaponRecoil("bow"), 0.0f) << "a weapon the player lacks";
    EXPECT_EQ(weapons->GetWeaponRoundsPerSecond("bow"), 0.0f);
    EXPECT_EQ(weapons->GetWeaponDamageWithTraitMultiplier("bow"), 0.0f);
    SetLevel(1);
    EXPECT_FALSE(weapons->IsFeatureUnlocked());
    SetLevel(2);
    EXPECT_TRUE(weapons->IsFeatureUnlocked());
}

namespace {
// Leaves out the external ids; Tokens below walks the same items in the same order, so an index
// means the same item in both lists.
std::vector<std::pair<PriceCurrency, int>> Items(const PriceModel& price) {
    std::vector<std::pair<PriceCurrency, int>> items;
    for (const auto& item : price.PriceItems()) items.emplace_back(item.Currency(), item.Amount());
    return items;
}
std::vector<std::string> Tokens(const PriceModel& price) {
    std::vector<std::string> tokens;
    for (const auto& item : price.PriceItems()) tokens.push_back(item.ExternalId());
    return tokens;
}
} // namespace

TEST_F(LocationWeaponLureTest, PreySpecificPricesChargeOnlyTheChosenPreysToken) {
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 })");
    using P = std::vector<std::pair<PriceCurrency, int>>;
    // From tokA 5, SC 100, tokB 6, tokC 7 the price for pB keeps SC 100 and tokB 6. The content's
    // order is kept, so the token is at index 1.
    const auto forB = weapons->GetTraitUnlockPrice("rifle", "t_prey", "pB");
    EXPECT_EQ(Items(forB), (P{{PriceCurrency::SC, 100}, {PriceCurrency::PREY_TOKEN, 6}}));
    EXPECT_EQ(Tokens(forB)[1], "tokB");
    const auto rerollC = weapons->GetTraitRerollPrice("rifle", "t_prey", "pC");
    EXPECT_EQ(Items(rerollC), (P{{PriceCurrency::SC, 20}, {PriceCurrency::PREY_TOKEN, 1}}));
    EXPECT_EQ(Tokens(rerollC)[1], "tokC");
    EXPECT_EQ(Items(weapons->GetTraitUnlockPriceWithoutPreyTokens("rifle", "t_prey")), (P{{PriceCurrency::SC, 100}}));
    const auto onlyTokens = weapons->GetTraitUnlockPriceOnlyPreyTokens("rifle", "t_prey");
    // Together with the price without tokens this splits the full price in two; the tokens stay in
    // content order, so index 2 is tokC with 7.
    EXPECT_EQ(Tokens(onlyTokens), (std::vector<std::string>{"tokA", "tokB", "tokC"}));
    EXPECT_EQ(Items(onlyTokens)[2].second, 7);
    // A trait that is not tied to a prey needs no prey id, and its price comes back whole.
    EXPECT_EQ(Items(weapons->GetTraitUnlockPrice("rifle", "t_dmg", std::nullopt)), (P{{PriceCurrency::SC, 100}}));

    using Preys = std::vector<std::optional<std::string>>;
    // Each token in the price is turned into the prey that carries it, in the order of the price:
    // tokA gives pA, and so on. A price without tokens gives an empty list.
    EXPECT_EQ(weapons->GetTraitUnlockTargetPreys("rifle", "t_prey"), (Preys{"pA", "pB", "pC"}));
    EXPECT_TRUE(weapons->GetTraitUnlockTargetPreys("rifle", "t_dmg").empty());

    // A missing prey and one that carries none of the tokens are refused alike, with the same
    // exception naming the parameter.
    for (const std::optional<std::string>& prey : {std::optional<std::string>{}, std::optional<std::string>{"pZ"}}) {
        try {
            weapons->GetTraitUnlockPrice("rifle", "t_prey", prey);
            FAIL() << "a prey-specific price needs a prey";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("preyId"), std::string::npos) << e.what();
        }
    }
}

TEST_F(LocationWeaponLureTest, ATargetPreyNoPreyCarriesIsNone) {
    extraEdit = [](ContentModel::ContentModel& model) {
        // Index 2 is t_prey, the third rifle trait under the weapon rules.
        auto& items = *model.weapons["rifle"].traits->at(2).unlockPrice->priceItems;
        items.push_back({PriceCurrency::PREY_TOKEN, 1, "tokD"});
    };
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 })");
    using Preys = std::vector<std::optional<std::string>>;
    // The token without a carrier keeps its place as an empty entry and is not dropped, so the
    // list still matches the price's tokens one for one.
    EXPECT_EQ(weapons->GetTraitUnlockTargetPreys("rifle", "t_prey"), (Preys{"pA", "pB", "pC", std::nullopt}));
}

TEST_F(LocationWeaponLureTest, AnAffordableTraitNeedsTheWholeNonTokenPartAndOnePreysTokens) {
    // t_dmg and t_rof unlocked, so t_prey is the first locked trait.
    const std::string weapon =
        R"(weapons { id: "rifle" upgrades { id: "t_dmg" value: 1 } upgrades { id: "t_rof" value: 1 } })";
    struct Case {
        const char* name;
        std::string wallet;
        bool affordable;
    };
    // The first wallet covers the price for pB exactly, SC 100 and tokB 6. Each of the others is
    // short in one part only: one SC, all the tokens, or one token.
    const std::vector<Case> cases = {
        {"soft 100 and tokB 6", R"(currencies { currency: SC amount: 100 }
            currencies { currency: PREY_TOKEN amount: 6 external_id: "tokB" })", true},
        {"soft 99", R"(currencies { currency: SC amount: 99 }
            currencies { currency: PREY_TOKEN amount: 6 external_id: "tokB" })", false},
        {"soft 100, no tokens", R"(currencies { currency: SC amount: 100 })", false},
        {"tokB 5", R"(currencies { currency: SC amount: 100 }
            currencies { currency: PREY_TOKEN amount: 5 external_id: "tokB" })", false},
    };
    Begin(true, weapon + "levelInfo { level: 1 }");
    for (const auto& c : cases) {
        ::LoginReply reply;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(weapon + c.wallet, &reply));
        // A new model for each case, so that no currency from the wallet before is left over.
        auto model = std::make_shared<Model::PlayerModel>();
        model->SetContent(content->Content());
        model->Update(reply);
        // The wallet is read through the player system, so the model has to be loaded there before
        // the question is asked.
        players->Load(model);
        EXPECT_EQ(weapons->HasAffordableTrait(*model->GetWeaponModel("rifle")), c.affordable) << c.name;
    }
    // Asks players->Player() below and not the fixture's `player`: the loop has replaced Begin's
    // model. With all three traits unlocked nothing is left to afford.
    players->UnlockTrait("rifle", "t_prey", "pA", 1.0f);
    EXPECT_FALSE(weapons->HasAffordableTrait(*players->Player()->GetWeaponModel("rifle"))) << "no locked trait";
}

// ---- Unlock and reroll ----

TEST_F(LocationWeaponLureTest, UnlockSendsThenPaysStoresTheFloatAndHoldsTheReward) {
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 } currencies { currency: SC amount: 150 })");
    std::vector<std::optional<std::string>> signalled;
    // Filtered to this one trait, and the prey is kept as passed on, so an unlock without a prey
    // shows as an empty optional and not as an empty string.
    unlocked->AddListener([&](const std::string& w, const std::string& t, const std::optional<std::string>& p) {
        if (w + "/" + t == "rifle/t_dmg") signalled.push_back(p);
    });
    Engine::Task<bool> unlocking = weapons->UnlockTrait("rifle", "t_dmg", std::nullopt);
    Frame();
    ASSERT_EQ(client->SentOf<::UnlockWeaponTraitRequest>().size(), 1u);
    // A missing prey goes over the wire as an empty string, as the protobuf field is a plain
    // string.
    EXPECT_EQ(client->SentOf<::UnlockWeaponTraitRequest>()[0]->prey_id(), "");
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 150) << "paid only after the reply";
    ::UnlockWeaponTraitReply reply;
    // More digits than a float holds. The trait stores a float, so the check below casts the same
    // double and compares exactly, without a tolerance.
    reply.set_value(12.345678901);
    reply.mutable_reward()->set_id(77);
    Answer<::UnlockWeaponTraitRequest>(reply);
    ASSERT_TRUE(Completes(unlocking));
    EXPECT_TRUE(unlocking.Result());
    // 150 less the unlock price of 100.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 50);
    auto trait = player->GetWeaponModel("rifle")->GetTraitModel("t_dmg");
    ASSERT_TRUE(trait);
    EXPECT_EQ(trait->Value(), static_cast<float>(12.345678901));
    ASSERT_TRUE(rewards->GetReward(77));
    ASSERT_TRUE(weapons->HeldReward());
    EXPECT_EQ(weapons->HeldReward()->Id(), 77);
    EXPECT_EQ(signalled, (std::vector<std::optional<std::string>>{std::nullopt}));

    // Called twice on purpose: the held reward may be claimed once only, so just one request goes
    // out.
    weapons->ClaimUnlockingRewards();
    weapons->ClaimUnlockingRewards();
    Frame(2);
    EXPECT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>().size(), 1u);

    // An unlock without reward empties the held one.
    SetLevel(3);
    Engine::Task<bool> second = weapons->UnlockTrait("rifle", "t_rof", std::nullopt);
    Frame();
    Answer<::UnlockWeaponTraitRequest>(::UnlockWeaponTraitReply{});
    ASSERT_TRUE(Completes(second));
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(weapons->HeldReward());
}

TEST_F(LocationWeaponLureTest, UnlockRefusedOrFailedChangesNothing) {
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 } currencies { currency: SC amount: 99 })");
    int signals = 0;
    unlocked->AddListener([&](const std::string&, const std::string&, const std::optional<std::string>&) { ++signals; });

    // Refused by the rules, since the parent t_dmg is locked. This must not open the price
    // overlay, which is why exactly one is counted after the next attempt.
    Engine::Task<bool> locked = weapons->UnlockTrait("rifle", "t_rof", std::nullopt);
    ASSERT_TRUE(Completes(locked));
    EXPECT_FALSE(locked.Result());
    // The rules allow this one, but 99 SC is one short of 100. The answer is again false and not
    // an exception; the overlay is what tells the player.
    Engine::Task<bool> poor = weapons->UnlockTrait("rifle", "t_dmg", std::nullopt);
    ASSERT_TRUE(Completes(poor));
    EXPECT_FALSE(poor.Result());
    Frame(3);
    EXPECT_EQ(Windows<PriceNotAffordableView>().size(), 1u) << "the price overlay opens once";
    EXPECT_TRUE(client->SentOf<::UnlockWeaponTraitRequest>().empty());

    Engine::Task<bool> noPrey = weapons->UnlockTrait("rifle", "t_prey", std::nullopt);
    ASSERT_TRUE(Completes(noPrey));
    // A missing prey is a caller's mistake, not a refusal: the call itself does not throw, but the
    // task faults and Result throws.
    EXPECT_THROW(noPrey.Result(), Engine::ArgumentException);

    // 99 and 1 make exactly the price, so this attempt passes all checks and reaches the server,
    // where it fails.
    player->AddSoftCurrency(1);
    Engine::Task<bool> failing = weapons->UnlockTrait("rifle", "t_dmg", std::nullopt);
    Frame();
    Fail<::UnlockWeaponTraitRequest>();
    ASSERT_TRUE(Completes(failing));
    EXPECT_ANY_THROW(failing.Result());
    // Payment, trait and signal all come after the reply, so a failed request has nothing to take
    // back.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 100);
    EXPECT_FALSE(player->GetWeaponModel("rifle")->GetTraitModel("t_dmg"));
    EXPECT_EQ(signals, 0);
}

TEST_F(LocationWeaponLureTest, RerollPaysAfterTheReplyAndSignalsOnlyTheReroll) {
    Begin(true, R"(weapons { id: "rifle" } levelInfo { level: 1 } currencies { currency: SC amount: 30 })");
    int unlocks = 0;
    std::vector<std::string> rerolls;
    unlocked->AddListener([&](const std::string&, const std::string&, const std::optional<std::string>&) { ++unlocks; });
    rerolled->AddListener([&](const std::string&, const std::string& t, const std::optional<std::string>&) {
        rerolls.push_back(t);
    });
    // t_dmg is still locked: a reroll checks no rule.
    Engine::Task<bool> rerolling = weapons->RerollTrait("rifle", "t_dmg", std::nullopt);
    Frame();
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 30);
    ::RerollWeaponTraitReply reply;
    // 0.75 and the 0.5 further down are exact in binary, so the float comparisons need no cast or
    // tolerance.
    reply.set_value(0.75);
    Answer<::RerollWeaponTraitRequest>(reply);
    ASSERT_TRUE(Completes(rerolling));
    EXPECT_TRUE(rerolling.Result());
    // A reroll costs 10: 30 becomes 20 here and 10 after the second.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 20);
    EXPECT_EQ(player->GetWeaponModel("rifle")->GetTraitModel("t_dmg")->Value(), 0.75f);

    Engine::Task<bool> again = weapons->RerollTrait("rifle", "t_dmg", std::nullopt);
    Frame();
    reply.set_value(0.5);
    Answer<::RerollWeaponTraitRequest>(reply);
    ASSERT_TRUE(Completes(again));
    EXPECT_EQ(player->GetWeaponModel("rifle")->GetTraitModel("t_dmg")->Value(), 0.5f) << "replaced";
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 10);
    // The reroll has a signal of its own; listeners for unlocks, such as the location counts, must
    // not hear it, as the number of traits is unchanged.
    EXPECT_EQ(rerolls, (std::vector<std::string>{"t_dmg", "t_dmg"}));
    EXPECT_EQ(unlocks, 0);
}

// ---- Lures ----

TEST_F(LocationWeaponLureTest, WhichLuresCanBeEquippedAndFoundByRarity) {
    // Text form lets a repeated field go on at the end, so the rat is added to the lures of the
    // standard player.
    Begin(false, std::string(PlayerText) + R"(lures { prey_id: "rat" level: 0 amount: 0 })");
    EXPECT_FALSE(lures->CanEquip("rat")) << "level 0 with no cards";
    EXPECT_TRUE(lures->CanEquip("boar")) << "level 0 with cards";
    EXPECT_TRUE(lures->CanEquip("deer"));
    EXPECT_FALSE(lures->CanEquip("moose")) << "no location lists it";

    // Held croc, deer, boar: the first rare one in location order is boar.
    ::LoginReply reply;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        lures { prey_id: "croc" level: 1 } lures { prey_id: "deer" level: 1 } lures { prey_id: "boar" level: 1 })",
                                                              &reply));
    // Loaded only into the location and lure systems. The player's own order has croc first, also
    // rare, so a search in that order would find croc; forest comes before swamp, hence boar.
    auto ordered = std::make_shared<Model::PlayerModel>();
    ordered->SetContent(content->Content());
    ordered->Update(reply);
    locations->Load(ordered);
    lures->Load(ordered);
    auto rare = lures->GetLureByRarity(RarityCondition::RARE);
    ASSERT_TRUE(rare);
    EXPECT_EQ(rare->Id()->Value(), "boar");
    // ANY matches no lure at all here, instead of the first one found.
    EXPECT_FALSE(lures->GetLureByRarity(RarityCondition::ANY));
    // The overload that takes the animal's rarity, where the calls above take the task
    // condition's.
    EXPECT_EQ(lures->GetLureByRarity(Rarity::COMMON)->Id()->Value(), "deer");
}

TEST_F(LocationWeaponLureTest, EquipSwitchesLureAndWeaponThenWaitsForTheHuntsWeaponBeforeSending) {
    Begin();
    Engine::Task<> equipping = lures->Equip("croc");
    // Checked without a frame in between: lure, player's weapon, the hunt's weapon and location
    // all change within the call, before its first wait.
    EXPECT_EQ(lures->EquippedLureId(), "croc");
    EXPECT_EQ(player->EquippedWeapon()->Value()->Id(), "shotgun");
    ASSERT_TRUE(shooting->weapon);
    EXPECT_EQ(shooting->weapon->Id(), "shotgun");
    EXPECT_EQ(locations->EquippedLocationId(), "swamp");
    // One frame is less than the two the fake weapon change takes, so a request sent without
    // waiting would be seen here.
    Frame();
    EXPECT_TRUE(client->SentOf<::EquipLureRequest>().empty()) << "the weapon change has not completed";
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return !client->SentOf<::EquipLureRequest>().empty(); }));
    EXPECT_TRUE(shooting->changed);
    EXPECT_EQ(client->SentOf<::EquipLureRequest>()[0]->prey_id(), "croc");
    Fail<::EquipLureRequest>();
    ASSERT_TRUE(Completes(equipping));
    EXPECT_ANY_THROW(equipping.Result());
    // The change is made locally first and is not rolled back, so the client stays on croc though
    // the server never confirmed it.
    EXPECT_EQ(lures->EquippedLureId(), "croc") << "a failed request keeps the change";
}

TEST_F(LocationWeaponLureTest, UpgradeSpendsCardsPaysAndRaisesTheLevelBeforeSending) {
    Begin();
    auto croc = player->GetLureModel("croc");
    for (bool succeed : {true, false}) {
        SCOPED_TRACE(succeed ? "answered with a reward" : "failed");
        croc->ChangeLevel(2);
        croc->ChangeAmount(7);
        // Brings the wallet back to 150 whatever the round before left: after the first round it
        // holds 50, so 100 is added. Level and cards are reset above for the same reason.
        player->AddSoftCurrency(150 - player->GetSoftCurrencyAmount());
        Engine::Task<> upgrading = lures->Upgrade("croc");
        Frame();
        // The client keeps all the messages it has sent, so the second round finds two requests.
        ASSERT_EQ(client->SentOf<::UpgradeLureRequest>().size(), succeed ? 1u : 2u);
        // All spent while the request is still unanswered: 7 - 5 = 2 cards, level 2 to 3, 150 -
        // 100 = 50 SC. An unlock of a trait works the other way round and pays after the reply.
        EXPECT_EQ(croc->Amount()->Value(), 2);
        EXPECT_EQ(croc->Level()->Value(), 3);
        EXPECT_EQ(player->GetSoftCurrencyAmount(), 50);
        if (succeed) {
            ::UpgradeLureReply reply;
            reply.mutable_reward()->set_id(91);
            Answer<::UpgradeLureRequest>(reply);
            Frame();
            ASSERT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>().size(), 1u);
            // The reward in the reply is claimed by the upgrade itself, so this second request has
            // to be answered as well before the task is waited for.
            Answer<::ClaimGrantedItemPackRequest>(::ClaimGrantedItemPackReply{});
        } else {
            Fail<::UpgradeLureRequest>();
        }
        ASSERT_TRUE(Completes(upgrading));
        if (succeed) {
            // Reading the result throws if the upgrade failed, which would end the test.
            upgrading.Result();
            ASSERT_TRUE(rewards->GetReward(91));
            ASSERT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>().size(), 1u);
            EXPECT_EQ(client->SentOf<::ClaimGrantedItemPackRequest>()[0]->id(), 91);
        } else {
            EXPECT_ANY_THROW(upgrading.Result());
        }
        // The same numbers in both rounds: a failed request neither gives cards and money back nor
        // lowers the level.
        EXPECT_EQ(croc->Amount()->Value(), 2);
        EXPECT_EQ(croc->Level()->Value(), 3);
        EXPECT_EQ(player->GetSoftCurrencyAmount(), 50);
    }
}

TEST_F(LocationWeaponLureTest, APreyTheContentLacksFailsBeforeAnythingChanges) {
    Begin();
    // The player owns the lure with 3 cards, so the calls get past any check of ownership and fail
    // on the content alone.
    player->AddLure("ghost", 3);
    const int soft = player->GetSoftCurrencyAmount();
    Engine::Task<> equipping = lures->Equip("ghost");
    Engine::Task<> upgrading = lures->Upgrade("ghost");
    ASSERT_TRUE(Completes(equipping) && Completes(upgrading));
    EXPECT_THROW(equipping.Result(), Engine::KeyNotFoundException);
    EXPECT_THROW(upgrading.Result(), Engine::KeyNotFoundException);
    EXPECT_THROW(lures->GetContentModel("ghost"), Engine::KeyNotFoundException);
    // The content is looked up before the first change, so lure, cards and money are all as they
    // were.
    EXPECT_EQ(lures->EquippedLureId(), "deer");
    EXPECT_EQ(player->GetLureModel("ghost")->Amount()->Value(), 3);
    EXPECT_EQ(player->GetSoftCurrencyAmount(), soft);
    Frame();
    EXPECT_TRUE(client->sent.size() == 1u) << "only the sign-in went out";
}

TEST_F(LocationWeaponLureTest, DevelopmentCommandsGrantLocallyAndTellTheBackend) {
    Begin();
    // Counts are taken relative to this, since the sign-in has already been sent.
    const std::size_t before = client->sent.size();
    lures->AddCurrency(::PREY_TOKEN, 5);
    Frame();
    EXPECT_EQ(client->sent.size(), before) << "token and in-app kinds do nothing";
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 150);

    lures->AddCurrency(::SC, 10);
    lures->AddWeaponToken("w1", 3);
    Frame();
    // 150 + 10. The weapon token adds no soft currency and is seen only in its request.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 160);
    auto money = client->SentOf<::GibMoneyRequest>();
    ASSERT_EQ(money.size(), 2u);
    ASSERT_EQ(money[0]->items_size(), 1);
    EXPECT_EQ(money[0]->items(0).currency(), ::SC);
    EXPECT_EQ(money[0]->items(0).amount(), 10);
    EXPECT_TRUE(money[0]->items(0).external_id().empty());
    EXPECT_EQ(money[1]->items(0).currency(), ::WEAPON_TOKEN);
    // Pins the number that stands for the kind on the wire, not just its name.
    EXPECT_EQ(static_cast<int>(money[1]->items(0).currency()), 3);
    EXPECT_EQ(money[1]->items(0).amount(), 3);
    EXPECT_EQ(money[1]->items(0).external_id(), "w1");

    try {
        lures->AddCurrency(static_cast<::Currency>(9), 1);
        FAIL() << "9 is no currency";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("currencyType"), std::string::npos) << e.what();
    }

    const std::size_t start = client->sent.size();
    lures->DevCheatPack();
    Frame();
    // Keeps the indexing below within the list, and asks for at least one more message after the
    // five buffs.
    ASSERT_GT(client->sent.size(), start + 5);
    for (int i = 0; i < 5; ++i) {
        // The cast gives null for another kind of message, so the first five must all be buff
        // requests, one for each kind from 0 to 4 in that order.
        const auto* buff = dynamic_cast<const ::GibBuffRequest*>(client->sent[start + i].message.get());
        ASSERT_TRUE(buff) << i;
        EXPECT_EQ(static_cast<int>(buff->buff()), i);
        EXPECT_EQ(buff->amount(), 50);
    }
    EXPECT_EQ(client->SentOf<::GibBuffRequest>().size(), 5u);
    // One request for each prey in the content: deer, boar, croc and rat. The player need not own
    // them, as the rat shows.
    EXPECT_EQ(client->SentOf<::GibLureRequest>().size(), 4u);
    // The 160 from before and 10000 from the pack; the deer's cards go from 0 to 1000 in the same
    // way, without waiting for an answer.
    EXPECT_EQ(player->GetSoftCurrencyAmount(), 10160);
    EXPECT_EQ(player->GetLureModel("deer")->Amount()->Value(), 1000);
}
