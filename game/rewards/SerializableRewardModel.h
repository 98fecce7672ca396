#pragma once
// A reward authored as data (engine stored fields), such as the local game's hunt summary reward.
// Loading hands the reward's status to every stored item. Each showing works on a Clone, so claiming
// never changes the authored settings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "engine/scene/Fields.h"
#include "game/rewards/IRewardModel.h"

namespace Tarsk {
class SerializableRewardItemModel;
}

namespace Engine {
// Stored items are held by shared pointers (reward items are shared with the screens): each element is
// stored as the item's record; reading and copying always make fresh items, so a failed load leaves
// the old ones untouched. A null element is written as null and read back as none.
template <> struct FieldTraits<std::shared_ptr<Tarsk::SerializableRewardItemModel>> {
    using Ptr = std::shared_ptr<Tarsk::SerializableRewardItemModel>;
    static constexpr FieldKind kind = FieldKind::Record;
    static void Copy(Ptr& dst, const Ptr& src, const CloneMap* map);
    static Json ToJson(const Ptr& v);
    static void FromJson(Ptr& v, const Json& j, std::string_view path);
};
} // namespace Engine

namespace Tarsk {

class SerializableRewardItemModel : public ZEV::Base::BaseObservable, public virtual IRewardItemModel {
public:
    SerializableRewardItemModel() = default;
    SerializableRewardItemModel(RewardItemType itemType, int amount, std::string itemId, RewardStatus status)
        : itemType(itemType), amount(amount), itemId(std::move(itemId)), status(status) {}

    RewardItemType ItemType() const override { return itemType; }
    RewardStatus Status() const override { return status; }
    // Stores the status and announces.
    void SetStatus(RewardStatus value) override;
    // A new fixed amount on every read.
    Code::Utils::MinMaxModel Amount() const override { return Code::Utils::MinMaxModel(amount); }
    std::optional<std::string> ItemId() const override { return itemId; }

    ENGINE_DECLARE_FIELDS(SerializableRewardItemModel)

private:
    RewardItemType itemType = RewardItemType::SC;
    std::int32_t amount = 0;
    std::string itemId;
    RewardStatus status = RewardStatus::ToGet;
};

class SerializableRewardModel : public ZEV::Base::BaseObservable, public IRewardModel {
public:
    using ItemPtr = std::shared_ptr<SerializableRewardItemModel>;

    SerializableRewardModel() = default;
    SerializableRewardModel(std::int64_t id, Content::Model::Enums::RewardSource source, RewardStatus status,
                            std::int32_t xp, std::vector<ItemPtr> items)
        : id(id), source(source), status(status), xp(xp), items(std::move(items)) {}

    std::int64_t Id() const override { return id; }
    Content::Model::Enums::RewardSource Source() const override { return source; }
    RewardStatus Status() const override { return status; }
    // Stores the status and announces the reward's own update; the items keep theirs.
    void SetStatus(RewardStatus value) override;
    // A new list of the stored items on every read.
    Items_t Items() const override { return Items_t(items.begin(), items.end()); }
    // Not stored; always empty.
    std::vector<std::shared_ptr<BoosterRewardItemModel>> Boosters() const override { return boosters; }
    std::int32_t XP() const override { return xp; }
    bool HasBooster() const override { return !boosters.empty(); }

    // An independent copy of the stored fields and of every item; listeners are not copied.
    std::shared_ptr<SerializableRewardModel> Clone() const;

    // After a load: every stored item takes the reward's status.
    void OnAfterDeserialize();

    ENGINE_DECLARE_FIELDS(SerializableRewardModel)

private:
    std::int64_t id = 0;
    Content::Model::Enums::RewardSource source = Content::Model::Enums::RewardSource::LEVEL_UP;
    RewardStatus status = RewardStatus::ToGet;
    std::int32_t xp = 0;
    std::vector<ItemPtr> items;
    std::vector<std::shared_ptr<BoosterRewardItemModel>> boosters;
};

} // namespace Tarsk
