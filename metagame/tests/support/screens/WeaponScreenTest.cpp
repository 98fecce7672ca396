/*
 * Puts recording doubles and a small hand-made weapon catalogue under the weapon screens. SetUp
 * registers the content edit, the windows and a hook that builds the weapon system when it runs;
 * StartWeaponScreens then looks up the rifle and the shotgun that the edit put in. The recording
 * overrides note a call before they pass it on, so the list and the real effects come from the
 * same calls. Trait ids, icon names and token ids are plain strings repeated across the edit, and
 * they have to agree.
 */
#include "metagame/tests/support/screens/WeaponScreenTest.h"

namespace Tarsk::Testing {

WeaponScreenTest::WeaponScreenTest() : tierLockit(std::make_shared<TierLockit>()) {}

WeaponScreenTest::~WeaponScreenTest() = default;

Engine::Task<bool> RecordingWeapons::UnlockTrait(std::string weaponId, std::string traitId, PreyId preyId) {
    // Noted before the real call, so a refused unlock is listed too, and before the moves below
    // empty the strings. Without a prey the entry ends in "-", as in "unlock t_dmg -".
    calls.push_back("unlock " + traitId + " " + preyId.value_or("-"));
    return WeaponSystem::UnlockTrait(std::move(weaponId), std::move(traitId), std::move(preyId));
}

Engine::Task<bool> RecordingWeapons::RerollTrait(std::string weaponId, std::string traitId, PreyId preyId) {
    calls.push_back("reroll " + traitId + " " + preyId.value_or("-"));
    return WeaponSystem::RerollTrait(std::move(weaponId), std::move(traitId), std::move(preyId));
}

void RecordingWeapons::ClaimUnlockingRewards() {
    calls.push_back("claim");
    WeaponSystem::ClaimUnlockingRewards();
}

std::string TierLockit::GetLockit(const std::optional<std::string>& id) const {
    // rfind from position 0 tests the prefix only: "weapon_window_a" gives "weapon_window_a={X}",
    // while an id with that text further in, or no id, goes to the base.
    if (id && id->rfind("weapon_window_", 0) == 0) return *id + "={X}";
    return RecordingLockit::GetLockit(id);
}

void WeaponScreenTest::SetUp() {
    LureScreenTest::SetUp();
    content->AddContentModifier(Systems::IContentSystem::ContentModifier(&WeaponScreenTest::EditWeapons));
    RegisterWindow<Views::WeaponTraitRerollView>(Views::WeaponTraitRerollAddress(),
                                                 [] { return Views::BuildWeaponTraitRerollTemplate(); });
    RegisterWindow<Views::WeaponTraitSelectTargetView>(Views::WeaponTraitSelectTargetAddress(), [] {
        return Views::BuildWeaponTraitSelectTargetTemplate();
    });
    RegisterWindow<PriceNotAffordableView>("ui/price");
    Engine::Assets::RegisterTemplate(Views::WeaponWindowAddress(),
                                     [] { return Views::BuildWeaponWindowTemplate(); });
    // The earlier hook is copied out before moreSystems is replaced; calling moreSystems from
    // inside the new hook would recurse without end.
    auto lureSystems = moreSystems;
    moreSystems = [this, lureSystems](TestContext& c) {
        lureSystems(c);
        c.Add<Systems::ILockitSystem>(tierLockit);
        // The member is set only when this hook runs, so `calls` cannot be read before that.
        weaponSystem = std::make_shared<RecordingWeapons>(
            content, players, rewards, c.Signals().Get<Systems::WeaponTraitUnlockedSignal>(),
            c.Signals().Get<Systems::WeaponTraitRerolledSignal>());
        c.Add<Systems::IWeaponSystem>(weaponSystem);
    };
}

void WeaponScreenTest::StartWeaponScreens() {
    // Comes first because the lines below use the player.
    StartLureScreens();
    player->AddWeapon(content->GetWeaponContentModel("rifle"));
    player->AddWeapon(content->GetWeaponContentModel("shotgun"));
}

WeaponScreenTest::LocationPtr WeaponScreenTest::AddWeaponLocation(const std::string& id, int unlocked,
                                                                  int total, bool isLocked) {
    auto model = std::make_shared<Model::LocationModel>(id, 0, 0, unlocked, total, 0, isLocked);
    albumLocations->list.push_back(model);
    // The lock is held twice, as the model's own flag and in the system's set. Changing one later
    // does not change the other.
    if (isLocked) albumLocations->locked.insert(id);
    return model;
}

void WeaponScreenTest::AddAllLocations() {
    // The totals repeat the trait counts of EditWeapons by hand: four for the rifle, two for the
    // shotgun, none for the bow. A trait added there needs its total raised here.
    AddWeaponLocation("forest", 0, 4);
    AddWeaponLocation("swamp", 0, 2);
    AddWeaponLocation("city", 0, 0);
}

std::shared_ptr<Model::IWeaponModel> WeaponScreenTest::Rifle() const {
    return player->GetWeaponModel("rifle");
}

void WeaponScreenTest::SetLevel(int level) {
    ::LevelUpInfo info;
    info.set_level(level);
    player->Update(info);
}

void WeaponScreenTest::Store(const std::string& traitId, float value, const std::string& preyId) {
    // Goes straight to the players system and for the rifle only, so nothing is added to the
    // weapon system's `calls`.
    players->UnlockTrait("rifle", traitId, preyId, value);
}

std::vector<std::string> WeaponScreenTest::Sounds() {
    std::vector<std::string> sounds;
    // Entries of other kinds are taken along and dropped, so a test that needs them should read
    // the script first.
    for (const auto& entry : windowScript().Take())
        if (entry.rfind("sound.", 0) == 0) sounds.push_back(entry);
    return sounds;
}

// One frame runs after the firing, but the task may still be pending when it is returned.
Engine::Task<> WeaponScreenTest::FireNow(const std::shared_ptr<ZEV::Base::ICommand<>>& command) {
    Engine::Task<> firing = command->Fire(ZEV::Base::Boxed());
    Frame();
    return firing;
}

void WeaponScreenTest::EditWeapons(Content::Model::ContentModel& model) {
    namespace C = Content::Model;
    namespace W = Content::Model::Weapons;
    using Price = ::Assets::Tarsk::Content::Model::PriceContentModel;
    using Item = ::Assets::Tarsk::Content::Model::SinglePriceContentModel;
    using Currency = ::Assets::Tarsk::Content::Model::PriceCurrency;
    auto price = [](std::vector<Item> items) {
        Price record;
        record.priceItems = std::move(items);
        return record;
    };
    // Neighbouring tiers share a bound: with step 10 the first ends at 20 and the second starts
    // there, so a test value of exactly 20 lies in both ranges.
    auto tiers = [](double step) {
        std::vector<W::WeaponTraitTierContentModel> list;
        for (int i = 0; i < 3; ++i) {
            W::WeaponTraitTierContentModel tier;
            tier.value = W::DoubleRangeContentModel{step * (i + 1), step * (i + 2)};
            // The weights fall with the tier and add up to 100.
            tier.drawingWeight = i == 0 ? 60 : i == 1 ? 30 : 10;
            list.push_back(tier);
        }
        return list;
    };
    // Gives a complete trait by value; callers change their copy before they push it, since
    // push_back copies the record as it is then.
    auto trait = [&](const std::string& id) {
        W::WeaponTraitContentModel record;
        record.id = id;
        record.nameId = id + "_name";
        record.description = id + "_desc";
        record.icon = C::AssetBundleEntry("traits", id + "_icon");
        record.tiers = tiers(10);
        record.unlockPrice = price({Item{Currency::SC, 100, std::nullopt}});
        record.rerollPrice = price({Item{Currency::SC, 50, std::nullopt}});
        return record;
    };
    W::WeaponContentModel rifle;
    rifle.id = "rifle";
    rifle.nameId = "rifle_name";
    rifle.descriptionId = "rifle_desc";
    rifle.weaponTokenId = "rifle_token";
    rifle.baseDamage = 1234.6f;
    rifle.recoil = 2.5f;
    rifle.rateOfFire = 180;
    // The trait list is optional and must be created before the first push_back. The bow never
    // gets one.
    rifle.traits.emplace();
    rifle.traits->push_back(trait("t_dmg"));
    auto child = trait("t_child");
    child.unlockedBy = "t_dmg";
    child.minUnlockLevel = 5;
    rifle.traits->push_back(child);
    auto prey = trait("t_prey");
    prey.conditions =
        std::vector<W::WeaponTraitConditionsContentModel>{{W::WeaponTraitConditionType::PREY_SPECIFIC, {}}};
    // Both lists start with the SC item and gain one token item per prey, so each price ends with
    // four items.
    std::vector<Item> unlockItems{Item{Currency::SC, 10, std::nullopt}};
    std::vector<Item> rerollItems{Item{Currency::SC, 10, std::nullopt}};
    for (const char* preyId : {"f_epic", "f_common", "s_rare"}) {
        unlockItems.push_back(Item{Currency::PREY_TOKEN, 5, std::string(preyId) + "_token"});
        rerollItems.push_back(Item{Currency::PREY_TOKEN, 2, std::string(preyId) + "_token"});
    }
    prey.unlockPrice = price(unlockItems);
    prey.rerollPrice = price(rerollItems);
    rifle.traits->push_back(prey);
    auto perMille = trait("t_pm");
    perMille.type = W::WeaponTraitType::SCORE_BONUS_PM;
    perMille.tiers = tiers(100);
    rifle.traits->push_back(perMille);
    // Replaces any weapon already stored under this id; the map holds a copy, so later edits to
    // the local record would not reach it.
    model.weapons["rifle"] = rifle;

    W::WeaponContentModel shotgun;
    shotgun.id = "shotgun";
    shotgun.nameId = "shotgun_name";
    shotgun.traits.emplace();
    shotgun.traits->push_back(trait("s_1"));
    shotgun.traits->push_back(trait("s_2"));
    model.weapons["shotgun"] = shotgun;
    W::WeaponContentModel bow;
    bow.id = "bow";
    bow.nameId = "bow_name";
    bow.descriptionId = "bow_desc";
    model.weapons["bow"] = bow;

    // Created only when absent, which keeps tokens the content already has.
    if (!model.weaponTokens) model.weaponTokens.emplace();
    W::WeaponTokenContentModel token;
    token.id = "rifle_token";
    token.smallIcon = C::AssetBundleEntry("tokens", "rifle_token_icon");
    (*model.weaponTokens)["rifle_token"] = token;
    for (auto& [id, record] : model.prey) {
        // Only prey already in the content are edited; an id missing there gets no token record.
        if (id != "f_epic" && id != "f_common" && id != "s_rare") continue;
        record.preyTokenId = id + "_token";
        C::Animals::PreyTokenContentModel preyToken;
        preyToken.id = id + "_token";
        preyToken.smallIcon = C::AssetBundleEntry("tokens", id + "_token_icon");
        model.preyTokens[id + "_token"] = preyToken;
    }
    // Sprites for the icons the screens load.
    std::vector<std::string> icons{"rifle_token_icon", "f_epic_token_icon", "f_common_token_icon",
                                   "s_rare_token_icon"};
    for (const char* id : {"t_dmg", "t_child", "t_prey", "t_pm", "s_1", "s_2"})
        icons.push_back(std::string(id) + "_icon");
    // An icon already registered is kept, so running the edit again does not register it twice.
    for (const auto& icon : icons)
        if (!Engine::Assets::IsRegistered(icon))
            Engine::Assets::RegisterAsset(
                icon, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                             Engine::Rect(0, 0, 8, 8)));
    if (model.locations) {
        for (auto [location, weapon] :
             {std::pair{"forest", "rifle"}, std::pair{"swamp", "shotgun"}, std::pair{"city", "bow"}})
            if (auto found = model.locations->find(location); found != model.locations->end())
                found->second.defaultWeapon = weapon;
    }
}

} // namespace Tarsk::Testing
