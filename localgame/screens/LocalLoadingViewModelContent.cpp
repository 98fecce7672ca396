// The local game's changes to the content it reads, and its prices.
#include "localgame/screens/LocalLoadingViewModel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/content/ContentModel.h"

namespace Tarsk::ViewModels {

namespace {

namespace PriceRecords = ::Assets::Tarsk::Content::Model;

// Records without an id share one key, so two of them in a list count as duplicates.
std::string IdOf(const std::optional<std::string>& id) { return id ? *id : std::string(); }

// The list as a map by id, in list order; a second record of one id is ArgumentException.
template <class Map, class Record> Map ById(const std::vector<Record>& records) {
    Map map;
    for (const Record& record : records) {
        std::string id = IdOf(record.id);
        // Checked first because the assignment below would silently replace the earlier record.
        // For the ids a, b, a the third record throws, with a message that ends in "Key: a".
        if (map.find(id) != map.end()) {
            std::string message = "An item with the same key has already been added. Key: ";
            message += id;
            throw Engine::ArgumentException(message);
        }
        // The record is copied, so the lure levels that Patch adds later go into the content and
        // not into the settings' list.
        map[id] = record;
    }
    return map;
}

} // namespace

PriceRecords::PriceContentModel LocalLoadingViewModel::CreateSimplePrice(PriceRecords::PriceCurrency currency, int amount,
                                                                       std::optional<std::string> id) {
    // The price has exactly one item. An id of nullopt leaves that item without an external id.
    PriceRecords::SinglePriceContentModel single;
    single.externalId = std::move(id);
    single.currency = currency;
    single.amount = amount;
    PriceRecords::PriceContentModel price;
    price.priceItems = std::vector<PriceRecords::SinglePriceContentModel>{single};
    return price;
}

// Runs while the content is being loaded. The three maps are replaced whole, not merged, and a
// list asset that is not set gives an empty map. Prey must be replaced before the lure is looked
// up, since the lookup has to find the settings' record.
void LocalLoadingViewModel::Patch(Content::Model::ContentModel& content) const {
    // 2. The settings' lists replace the content's.
    content.paths = ById<Content::Model::Catalogue<PriceRecords::PathContentModel>>(
        settings->paths ? settings->paths->content : std::vector<PriceRecords::PathContentModel>{});
    content.prey = ById<Content::Model::Catalogue<Content::Model::Animals::PreyContentModel>>(
        settings->preys ? settings->preys->content : std::vector<Content::Model::Animals::PreyContentModel>{});
    content.weapons = ById<Content::Model::Catalogue<Content::Model::Weapons::WeaponContentModel>>(
        settings->weapons ? settings->weapons->content : std::vector<Content::Model::Weapons::WeaponContentModel>{});
    // 3. Two more levels for the equipped lure, after its own.
    auto& lure = content.prey.at(settings->equippedLureId);
    // The lure above is a reference into the content's map, so the additions below change the
    // content itself. The step to level 2 costs 22 SC and the step to level 3 costs 33 SC.
    Content::Model::LureLevelContentModel second;
    second.nextLevel = 2;
    second.cost = CreateSimplePrice(PriceRecords::PriceCurrency::SC, 22, std::nullopt);
    Content::Model::LureLevelContentModel third;
    third.nextLevel = 3;
    third.cost = CreateSimplePrice(PriceRecords::PriceCurrency::SC, 33, std::nullopt);
    lure.lureLevels.push_back(std::move(second));
    lure.lureLevels.push_back(std::move(third));
    // 4. No player levels.
    content.progress = Content::Model::Player::ProgressContentModel{};
    // The level list is made present but empty, which differs from leaving it unset.
    content.progress->levels.emplace();
}

} // namespace Tarsk::ViewModels
