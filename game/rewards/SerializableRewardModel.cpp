/*
 * Implements the status changes, copying and JSON form of rewards authored as data. Clone copies
 * the stored fields, and the traits for item pointers make that a deep copy by building a new item
 * for each element. The same traits turn items into JSON records and back. A status change on
 * either type is stored first and then signalled, so listeners read the new value.
 */
#include "game/rewards/SerializableRewardModel.h"

namespace Tarsk {

void SerializableRewardItemModel::SetStatus(RewardStatus value) {
    status = value;
    SignalUpdate();
}

void SerializableRewardModel::SetStatus(RewardStatus value) {
    status = value;
    SignalUpdate();
}

std::shared_ptr<SerializableRewardModel> SerializableRewardModel::Clone() const {
    auto copy = std::make_shared<SerializableRewardModel>();
    Engine::Fields::CopyStored(*copy, *this);
    return copy;
}

void SerializableRewardModel::OnAfterDeserialize() {
    // Uses the item's SetStatus, so each item also signals, even if its status was already the
    // same. Null elements, which a stored null produces, are skipped.
    for (const auto& item : items)
        if (item) item->SetStatus(status);
}

} // namespace Tarsk

namespace Engine {

using Ptr = std::shared_ptr<Tarsk::SerializableRewardItemModel>;

// Two elements that share one item end up with separate items after a copy.
void FieldTraits<Ptr>::Copy(Ptr& dst, const Ptr& src, const CloneMap* map) {
    if (!src) {
        dst = nullptr;
        return;
    }
    auto fresh = std::make_shared<Tarsk::SerializableRewardItemModel>();
    FieldTraits<Tarsk::SerializableRewardItemModel>::Copy(*fresh, *src, map);
    dst = std::move(fresh);
}

Json FieldTraits<Ptr>::ToJson(const Ptr& v) {
    return v ? FieldTraits<Tarsk::SerializableRewardItemModel>::ToJson(*v) : Json(nullptr);
}

void FieldTraits<Ptr>::FromJson(Ptr& v, const Json& j, std::string_view path) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    auto fresh = std::make_shared<Tarsk::SerializableRewardItemModel>();
    FieldTraits<Tarsk::SerializableRewardItemModel>::FromJson(*fresh, j, path);
    v = std::move(fresh);
}

} // namespace Engine

// The stored fields of SerializableRewardModel's types.
ENGINE_DEFINE_FIELDS(::Tarsk::SerializableRewardItemModel, itemType, amount, itemId, status)
ENGINE_DEFINE_FIELDS(::Tarsk::SerializableRewardModel, id, source, status, xp, items)
