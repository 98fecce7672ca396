/*
 * Obtains the content text, turns it into a ContentModel and answers lookups on the model in
 * force. Load downloads either a diff against the packed model or the full model, LoadLocal takes
 * a given or packed text, and both end in SetContent, which patches, reads on a worker thread,
 * applies the modifiers, swaps content and then notifies listeners. Lookups return pointers into
 * the current model that share its ownership, so a record stays valid after a later load but keeps
 * describing the older model. Before the first load they answer with null, empty or fallback
 * values.
 */
#include "game/content/ContentSystem.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Uri.h"
#include "engine/tasks/WorkerThread.h"
#include "game/content/JsonPatch.h"
#include "game/content/WireEnums.h"
#include "game/context/IContext.h"
#include "game/context/IResourceSystem.h"
#include "game/context/ResourceSystem.h"
#include "game/context/WebRequestSystem.h"
#include "messages/messages.pb.h"

namespace Tarsk::Systems {

namespace {

using Model = ContentRecords::ContentModel;

// Uses the aliasing form of shared_ptr: the result points at the record but counts as an owner of
// the whole model. No record is copied, and holding one small record keeps its entire model in
// memory.
template <class T, class Owner>
std::shared_ptr<const T> Share(const std::shared_ptr<Owner>& owner, const T* record) {
    // Without this test the result would compare as null yet still hold the owner alive.
    if (!record) return {};
    return std::shared_ptr<const T>(owner, record);
}

// The entry of a dictionary the model may lack.
template <class V>
const V* Entry(const std::optional<Engine::OrderedMap<std::string, V>>& map, const std::string& id) {
    if (!map) return nullptr;
    auto found = map->find(id);
    return found == map->end() ? nullptr : &found->second;
}
// Serves the catalogues that are not optional, so the getters can be written alike for both sorts.
template <class V> const V* Entry(const Engine::OrderedMap<std::string, V>& map, const std::string& id) {
    auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

std::string AssetName(const std::optional<ContentRecords::AssetBundleEntry>& entry) {
    return entry ? entry->assetName : std::string();
}

// Accepts a null weapon, which lets GetWeaponTraitContentModel pass on a failed weapon lookup
// untested.
const ContentRecords::Weapons::WeaponTraitContentModel*
FindTrait(const ContentRecords::Weapons::WeaponContentModel* weapon, const std::string& traitId) {
    if (!weapon || !weapon->traits) return nullptr;
    for (const auto& trait : *weapon->traits)
        if (trait.id == traitId) return &trait;
    return nullptr;
}

// Stands for a lure that has not been upgraded yet: it leads to level 1, costs 0 SC and adds no
// spawn bonus. It is built anew per call and belongs to no model.
std::shared_ptr<const ContentRecords::LureLevelContentModel> DefaultLureLevel() {
    auto level = std::make_shared<ContentRecords::LureLevelContentModel>();
    level->nextLevel = 1;
    level->reward = ContentRecords::LureLevelRewardContentModel{};
    level->cost = ::Assets::Tarsk::Content::Model::PriceContentModel{
        std::vector<::Assets::Tarsk::Content::Model::SinglePriceContentModel>{
            {::Assets::Tarsk::Content::Model::PriceCurrency::SC, 0, std::nullopt}}};
    level->spawnBonus = 0;
    return level;
}

// Any other outcome counts as not failed, which is why the callers also look at the exception
// caught while sending.
bool Failed(const ZEV::Base::IWebRequest& request) {
    auto result = request.result();
    return result == Engine::WebRequestResult::ConnectionError ||
           result == Engine::WebRequestResult::ProtocolError ||
           result == Engine::WebRequestResult::DataProcessingError;
}

} // namespace

void ContentSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    std::shared_ptr<IResourceSystem> resources = context ? context->Get<IResourceSystem>() : nullptr;
    // A missing context or an unregistered resource system is replaced by a ResourceSystem of its
    // own, so the manifest can still be read.
    if (!resources) resources = std::make_shared<ResourceSystem>();
    // An unreadable manifest becomes a default one instead of an error. Load looks at its
    // modelHash to choose between a diff and a full download.
    manifest = resources->LoadJsonObject<::Tarsk::Content::Manifest>(::Tarsk::Content::Manifest::Path)
                   .value_or(::Tarsk::Content::Manifest{});
}

std::shared_ptr<IWebRequestSystem> ContentSystem::WebRequests() {
    // Found on first use and then kept, so a system registered in the context later does not
    // replace the one already chosen.
    if (!webRequests) {
        auto context = Context();
        webRequests = context ? context->Get<IWebRequestSystem>() : nullptr;
        if (!webRequests) webRequests = std::make_shared<WebRequestSystem>();
    }
    return webRequests;
}

Engine::Task<> ContentSystem::LoadLocal(std::optional<std::string> model) {
    // Keeps this object alive while the coroutine is suspended, even if the last outside owner
    // lets go.
    auto self = shared_from_this();
    // An empty text is treated like a missing one. If there is no packed model either, SetContent
    // throws for the missing json.
    if (!model || model->empty()) model = ::Tarsk::Content::Manifest::GetLocalModel();
    Engine::Task<> setting = SetContent(std::move(model), std::nullopt);
    co_await setting;
}

Engine::Task<> ContentSystem::Load(std::string currentHttpUrl, std::string loginReplyModelHash,
                                   std::string loginReplyModelPatchId) {
    auto self = shared_from_this();
    // Without the hash of the packed model the backend cannot be asked for a difference, so the
    // full model is fetched.
    if (!manifest.modelHash) {
        Engine::Task<> full = LoadNotCached(std::move(currentHttpUrl), std::move(loginReplyModelHash),
                                            std::move(loginReplyModelPatchId));
        co_await full;
        co_return;
    }
    // The base address is joined without a separator and has to end in a slash. The hashes and the
    // patch id are escaped so that characters such as & or = cannot split the query.
    std::string address = currentHttpUrl +
                          "content/model-diff?source=" + Engine::Uri::EscapeDataString(*manifest.modelHash) +
                          "&target=" + Engine::Uri::EscapeDataString(loginReplyModelHash) +
                          "&patch=" + Engine::Uri::EscapeDataString(loginReplyModelPatchId);
    auto web = WebRequests();
    auto request = web->Get(address);
    Engine::Debug::Log("ContentSystem: downloading model diff: " + address);
    std::exception_ptr sendError;
    try {
        Engine::Task<> sending = web->SendWebRequest(request);
        co_await sending;
    } catch (...) {
        // The request's own outcome decides below; an error it does not account for is the cause.
        sendError = std::current_exception();
    }
    bool failed = Failed(*request);
    // The text has to be taken before Dispose, and only a successful request has one to use.
    std::string diff = failed ? std::string() : request->downloadedText();
    request->Dispose();
    // The send threw although the request reports no failure, so the exception is the sole sign of
    // trouble and is passed on. When the request itself failed, the exception is dropped in favour
    // of the fallback below.
    if (!failed && sendError) std::rethrow_exception(sendError);
    // A failed diff download is not final: the full model is tried once, and an error there
    // reaches the caller.
    if (failed) {
        Engine::Debug::Log("ContentSystem: failed downloading model diff");
        Engine::Task<> full = LoadNotCached(std::move(currentHttpUrl), std::move(loginReplyModelHash),
                                            std::move(loginReplyModelPatchId));
        co_await full;
        co_return;
    }
    std::optional<std::string> local = ::Tarsk::Content::Manifest::GetLocalModel();
    // Without the packed model the diff has nothing to apply to.
    if (!local) throw Engine::InvalidOperationException("Missing local model");
    // The diff goes in as json and the packed text as cachedModel, the base it is applied to.
    Engine::Task<> setting = SetContent(std::move(diff), std::move(local));
    co_await setting;
}

// Fetches the complete model by hash and patch id. It holds no owner pointer itself and relies on
// Load, which awaits it, holding one.
Engine::Task<> ContentSystem::LoadNotCached(std::string httpUrl, std::string targetHash, std::string patch) {
    std::string address = httpUrl + "content/model?model=" + Engine::Uri::EscapeDataString(targetHash) +
                          "&patch=" + Engine::Uri::EscapeDataString(patch);
    auto web = WebRequests();
    auto request = web->Get(address);
    std::exception_ptr sendError;
    try {
        Engine::Task<> sending = web->SendWebRequest(request);
        co_await sending;
    } catch (...) {
        sendError = std::current_exception();
    }
    bool failed = Failed(*request);
    // One variable carries either the model or the request's error message, depending on failed;
    // both are read before Dispose.
    std::string text = failed ? request->error().value_or("") : request->downloadedText();
    request->Dispose();
    if (!failed && sendError) std::rethrow_exception(sendError);
    // There is no further source to fall back on, so the failure ends the load and content stays
    // as it was.
    if (failed) throw Engine::InvalidOperationException("Can not load content: " + text);
    Engine::Task<> setting = SetContent(std::move(text), std::nullopt);
    co_await setting;
}

// Called either with a full model and no cachedModel, or with a diff and the model it applies to.
// The stored content changes only after patching, reading and modifying have succeeded, so a
// failure in one of them leaves the former model in force.
Engine::Task<> ContentSystem::SetContent(std::optional<std::string> json,
                                         std::optional<std::string> cachedModel) {
    auto self = shared_from_this();
    if (!json) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'json')");
    if (cachedModel) json = Utils::JsonPatch().Patch(cachedModel, *json);
    // Held by shared pointer so that the read function owns the text for as long as it needs it,
    // and copying the function does not copy a large text.
    auto text = std::make_shared<const std::string>(std::move(*json));
    // Named, not temporaries of the await expression: the compiler mishandles those in coroutines.
    std::function<Shared<Model>()> read = [text]() { return Model::Read(*text); };
    Engine::Task<Shared<Model>> reading = Engine::RunOnWorkerThread(std::move(read));
    Shared<Model> model = co_await reading;
    if (!modifiers.empty()) {
        // The model was just read and nobody else holds it yet.
        Model& editable = const_cast<Model&>(*model);
        // Works on a copy of the list, so a modifier may add or remove modifiers while it runs
        // without upsetting the loop. Such changes count from the next load on. The order is that
        // of adding, and later modifiers see the edits of earlier ones.
        std::vector<ContentModifier> current = modifiers;
        for (const ContentModifier& modify : current) modify(editable);
    }
    // Assigned before the notifications, so that a listener calling a getter already sees the new
    // model.
    content = model;
    // The signal goes out first and contentLoaded second; without a context only contentLoaded is
    // raised.
    if (auto context = Context()) context->Signals().Get<ContentLoadedSignal>()->Dispatch(content);
    contentLoaded.Invoke();
}

// A modifier equal to one already listed is ignored, so it runs once per load. Adding one does not
// touch the model already loaded.
void ContentSystem::AddContentModifier(ContentModifier modifier) {
    if (std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end()) return;
    modifiers.push_back(std::move(modifier));
}

// Removing an unknown modifier does nothing, and edits it made to the loaded model remain until
// the next load.
void ContentSystem::RemoveContentModifier(const ContentModifier& modifier) {
    auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
    if (found != modifiers.end()) modifiers.erase(found);
}

std::optional<std::string> ContentSystem::GetStartingLocation() const {
    if (!content || !content->progress) return std::nullopt;
    return content->progress->startingLocation;
}

// Null means either that nothing is loaded or that the identifier is unknown; the catalogue
// getters below follow the same rule.
ContentSystem::Shared<ContentRecords::Animals::PreyContentModel>
ContentSystem::GetPreyContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->prey, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponContentModel>
ContentSystem::GetWeaponContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->weapons, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Locations::LocationContentModel>
ContentSystem::GetLocationContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->locations, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Animals::PreyTokenContentModel>
ContentSystem::GetPreyTokenContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->preyTokens, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponTokenContentModel>
ContentSystem::GetWeaponTokenContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->weaponTokens, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Items::BoosterContentModel>
ContentSystem::GetBoosterContentModel(const std::string& identifier) const {
    return content ? Share(content, Entry(content->boosters, identifier)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Tooltips::TooltipContentModel>
ContentSystem::GetTooltipContentModel(const std::string& id) const {
    return content ? Share(content, Entry(content->tooltips, id)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Events::EventContentModel>
ContentSystem::GetEventContentModel(const std::string& contentId) const {
    return content ? Share(content, Entry(content->events, contentId)) : nullptr;
}

ContentSystem::Shared<ContentRecords::Vanity::VanityItemContentModel>
ContentSystem::GetVanityItemContentModel(const std::string& id) const {
    if (!content) return nullptr;
    const auto* item = Entry(content->vanityItems, id);
    // Entries are pointers themselves, so both the entry and what it holds are tested. The result
    // is tied to the model rather than to the entry's own pointer.
    return item && *item ? Share(content, item->get()) : nullptr;
}

// Null covers a model without buffs, a type without an entry and an entry holding no record.
ContentSystem::Shared<ContentRecords::Mocks::BuffContentModel>
ContentSystem::GetBuffContentModel(::Buff buffType) const {
    if (!content || !content->buffs) return nullptr;
    auto found = content->buffs->find(buffType);
    if (found == content->buffs->end() || !found->second) return nullptr;
    return Share(content, found->second.get());
}

ContentSystem::Shared<ContentRecords::Mocks::BuffContentModel>
ContentSystem::GetBuffContentModel(const std::string& identifier) const {
    // Names are tried first, then decimal text.
    std::optional<std::int64_t> number =
        Utils::WireEnumNumber(*google::protobuf::GetEnumDescriptor<::Buff>(), identifier, false);
    if (!number) {
        std::int32_t value = 0;
        auto [end, error] = std::from_chars(identifier.data(), identifier.data() + identifier.size(), value);
        // The number must fill the whole identifier: "7" is accepted, "7x" and an empty text
        // throw. A readable identifier with no buff behind it does not throw but gives null from
        // the overload above.
        if (identifier.empty() || error != std::errc() || end != identifier.data() + identifier.size())
            throw Engine::ArgumentException("Requested value '" + identifier + "' was not found.");
        number = value;
    }
    return GetBuffContentModel(static_cast<::Buff>(*number));
}

std::optional<std::string> ContentSystem::GetPreyLocationIdentifier(const std::string& identifier) const {
    auto prey = GetPreyContentModel(identifier);
    return prey ? prey->locationId : std::nullopt;
}

std::optional<std::string> ContentSystem::GetLocationDefaultWeapon(const std::string& identifier) const {
    auto location = GetLocationContentModel(identifier);
    return location ? location->defaultWeapon : std::nullopt;
}

// The records form a list rather than a map, so this scans it and takes the first entry for the
// location.
ContentSystem::Shared<ContentRecords::Locations::ProgressLocationContentModel>
ContentSystem::GetProgressLocationContentModel(const std::string& identifier) const {
    if (!content || !content->progress || !content->progress->locationsProgress) return nullptr;
    for (const auto& entry : *content->progress->locationsProgress)
        if (entry.location == identifier) return Share(content, &entry);
    return nullptr;
}

// Answers -1 when the location has no progress entry, so callers must tell that apart from a real
// level.
int ContentSystem::GetLocationUnlockLevel(const std::string& identifier) const {
    auto entry = GetProgressLocationContentModel(identifier);
    return entry ? entry->unlockLevel : -1;
}

ContentSystem::Shared<ContentRecords::Player::UnlockFeatureCriteriaContentModel>
ContentSystem::GetUnlockFeatureCriteriaContentModel(FeatureType type) const {
    if (!content || !content->progress || !content->progress->unlockFeatureCriteria) return nullptr;
    const auto& criteria = *content->progress->unlockFeatureCriteria;
    auto found = criteria.find(type);
    return found == criteria.end() ? nullptr : Share(content, &found->second);
}

// A feature without criteria gets the largest 32-bit value, the opposite of the -1 used for
// locations, so a check of the form level >= unlock level keeps it locked at ordinary levels.
int ContentSystem::GetFeatureUnlockLevel(FeatureType type) const {
    auto entry = GetUnlockFeatureCriteriaContentModel(type);
    return entry ? entry->count : std::numeric_limits<std::int32_t>::max();
}

std::vector<ContentSystem::Shared<ContentRecords::Animals::PreyContentModel>>
ContentSystem::GetPreyContentModelsByLocation(const std::string& identifier) const {
    std::vector<ContentSystem::Shared<ContentRecords::Animals::PreyContentModel>> found;
    if (!content) return found;
    // Prey without a location match no identifier, since an empty optional is unequal to every
    // text. The result follows catalogue order.
    for (const auto& [id, prey] : content->prey)
        if (prey.locationId == identifier) found.push_back(Share(content, &prey));
    return found;
}

std::vector<ContentSystem::Shared<ContentRecords::Weapons::WeaponContentModel>>
ContentSystem::GetWeaponContentModelsByLocation(const std::string& identifier) const {
    std::vector<ContentSystem::Shared<ContentRecords::Weapons::WeaponContentModel>> found;
    for (const auto& prey : GetPreyContentModelsByLocation(identifier)) {
        if (!prey->weaponId) continue;
        auto weapon = GetWeaponContentModel(*prey->weaponId);
        // Several prey may name the same weapon. Pointers to one record compare equal because they
        // hold its address, so the weapon is listed once, at the place of the first prey that uses
        // it. Weapon ids missing from the catalogue are skipped.
        if (weapon && std::find(found.begin(), found.end(), weapon) == found.end()) found.push_back(weapon);
    }
    return found;
}

ContentSystem::Shared<ContentRecords::Animals::PreyContentModel>
ContentSystem::GetPreyContentModelByPreyToken(const std::string& identifier) const {
    // The walk does not stop at a match, so if several prey share a token the last in catalogue
    // order is returned. Stopping early would change the answer.
    const ContentRecords::Animals::PreyContentModel* last = nullptr;
    if (content)
        for (const auto& [id, prey] : content->prey)
            if (prey.preyTokenId == identifier) last = &prey;
    return Share(content, last);
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponContentModel>
ContentSystem::GetWeaponContentModelByWeaponToken(const std::string& identifier) const {
    // As with prey tokens, the last weapon naming the token wins.
    const ContentRecords::Weapons::WeaponContentModel* last = nullptr;
    if (content)
        for (const auto& [id, weapon] : content->weapons)
            if (weapon.weaponTokenId == identifier) last = &weapon;
    return Share(content, last);
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponTokenContentModel>
ContentSystem::GetWeaponTokenContentModelByWeapon(const std::string& identifier) const {
    auto weapon = GetWeaponContentModel(identifier);
    // Null if the weapon is unknown, names no token, or names one the catalogue lacks.
    return weapon && weapon->weaponTokenId ? GetWeaponTokenContentModel(*weapon->weaponTokenId) : nullptr;
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponTokenContentModel>
ContentSystem::GetWeaponTokenContentModelByLocation(const std::string& identifier) const {
    // Goes from location to default weapon to token, and a gap at either step gives null.
    auto weapon = GetLocationDefaultWeapon(identifier);
    return weapon ? GetWeaponTokenContentModelByWeapon(*weapon) : nullptr;
}

// The position is zero-based within the weapon's own list, the first match counts, and -1 stands
// for no such trait.
int ContentSystem::GetWeaponTraitIndex(const ContentRecords::Weapons::WeaponContentModel& weapon,
                                       const std::string& traitId) const {
    if (!weapon.traits) return -1;
    for (std::size_t i = 0; i < weapon.traits->size(); ++i)
        if ((*weapon.traits)[i].id == traitId) return static_cast<int>(i);
    return -1;
}

int ContentSystem::GetWeaponTraitIndex(const std::string& weaponId, const std::string& traitId) const {
    auto weapon = GetWeaponContentModel(weaponId);
    return weapon ? GetWeaponTraitIndex(*weapon, traitId) : -1;
}

ContentSystem::Shared<ContentRecords::Weapons::WeaponTraitContentModel>
ContentSystem::GetWeaponTraitContentModel(const std::string& weaponId, const std::string& traitId) const {
    auto weapon = GetWeaponContentModel(weaponId);
    // The weapon pointer already shares the model's ownership, so the trait found through it keeps
    // the model alive too.
    return Share(weapon, FindTrait(weapon.get(), traitId));
}

int ContentSystem::GetWeaponTraitUnlockLevel(const std::string& weaponId, const std::string& traitId) const {
    auto trait = GetWeaponTraitContentModel(weaponId, traitId);
    // Unlike the neighbouring lookups this one throws, and an unknown weapon gives the same
    // message as an unknown trait.
    if (!trait) throw Engine::KeyNotFoundException("No trait " + traitId + " of weapon " + weaponId);
    return trait->minUnlockLevel;
}

std::string ContentSystem::GetPreySmallIconAssetName(const std::string& identifier) const {
    auto prey = GetPreyContentModel(identifier);
    return prey ? AssetName(prey->iconSmall) : std::string();
}

std::string ContentSystem::GetWeaponSmallIconAssetName(const std::string& identifier) const {
    auto weapon = GetWeaponContentModel(identifier);
    return weapon ? AssetName(weapon->fullIcon) : std::string();
}

std::string ContentSystem::GetBuffSmallIconAssetName(const std::string& identifier) const {
    // An identifier that is neither a buff name nor a number throws here as well; a known buff
    // without a record gives empty text.
    auto buff = GetBuffContentModel(identifier);
    return buff ? AssetName(buff->icon) : std::string();
}

// The level indexes the list directly from 0: with xp values 100 and 250, level 1 gives 250, while
// level 2 and negative levels give 0.
int ContentSystem::GetLevelXp(int level) const {
    if (!content || !content->progress || !content->progress->levels || level < 0) return 0;
    const auto& levels = *content->progress->levels;
    return static_cast<std::size_t>(level) < levels.size() ? levels[static_cast<std::size_t>(level)].xp : 0;
}

ContentSystem::Shared<ContentRecords::LureLevelContentModel>
ContentSystem::GetLureLevelContentModel(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                                        int level) const {
    // Tested before the prey, so level 0 yields the default even for a null prey.
    if (level < 1) return DefaultLureLevel();
    if (!prey) return nullptr;
    // Levels count from 1 while the list counts from 0: with two entries, level 2 reads index 1
    // and level 3 throws.
    if (static_cast<std::size_t>(level) > prey->lureLevels.size())
        throw Engine::ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less "
                                                  "than the size of the collection. (Parameter 'index')");
    return Share(prey, &prey->lureLevels[static_cast<std::size_t>(level - 1)]);
}

ContentSystem::Shared<ContentRecords::LureLevelContentModel>
ContentSystem::GetLureLevelContentModel(const std::string& identifier, int level) const {
    return GetLureLevelContentModel(GetPreyContentModel(identifier), level);
}

int ContentSystem::GetLureUpgradeXpReward(const Shared<ContentRecords::Animals::PreyContentModel>& prey,
                                          int level) const {
    auto lureLevel = GetLureLevelContentModel(prey, level);
    // A null prey or a level without a reward gives 0, but a level beyond the prey's list still
    // throws from the lookup.
    return lureLevel && lureLevel->reward ? lureLevel->reward->xp : 0;
}

int ContentSystem::GetLureUpgradeXpReward(const std::string& identifier, int level) const {
    return GetLureUpgradeXpReward(GetPreyContentModel(identifier), level);
}

std::optional<std::string>
ContentSystem::GetRewardDescription(ContentRecords::Enums::RewardSource source) const {
    // Two different absences: a model without descriptions gives an empty text, while a source
    // missing from existing descriptions gives none.
    if (!content || !content->settings || !content->settings->rewardDescriptions) return std::string();
    const auto& descriptions = *content->settings->rewardDescriptions;
    auto found = descriptions.find(source);
    return found == descriptions.end() ? std::nullopt : found->second;
}

int ContentSystem::GetVisibleLureLevels() const {
    return content && content->settings ? content->settings->visibleLureLevels : 0;
}

std::optional<std::string> ContentSystem::GetSinglePriceIconPath(const ::Tarsk::SinglePriceModel& price) const {
    using PriceCurrency = ::Tarsk::SinglePriceModel::PriceCurrency;
    // Generic so that it serves both token types, which share the smallIcon member. An unknown
    // token or one without an icon gives none, in contrast to the empty text for currencies not
    // listed below.
    const auto smallIcon = [](const auto& token) -> std::optional<std::string> {
        if (!token || !token->smallIcon) return std::nullopt;
        return token->smallIcon->assetName;
    };
    switch (price.Currency()) {
    // The two plain currencies have fixed icon names and work without loaded content; the token
    // prices look up their icon by the price's external id.
    case PriceCurrency::SC: return "icon-currency-silver";
    case PriceCurrency::HC: return "icon-currency-gold";
    case PriceCurrency::PREY_TOKEN: return smallIcon(GetPreyTokenContentModel(price.ExternalId()));
    case PriceCurrency::WEAPON_TOKEN: return smallIcon(GetWeaponTokenContentModel(price.ExternalId()));
    default: return "";
    }
}

} // namespace Tarsk::Systems
