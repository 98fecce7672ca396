#include "metagame/systems/ShopItemModel.h"

#include <algorithm>
#include <utility>

#include "core/timer/Timer.h"
#include "game/rewards/RewardModel.h"

namespace Tarsk::Model {

namespace {

// The ids compare as the culture-aware comparison of the invariant culture orders them, written as a
// rule: character by character ignoring case, white space (and control characters) first, then
// punctuation and symbols, then digits, then letters, each class by code point; a text before a longer
// one it begins. Only texts equal so are ordered by their first difference of case, lower case first.
// ASCII is ranked this way; any other character (a UTF-8 lead or continuation byte) by code point
// after it, which comparing the UTF-8 bytes gives.
std::pair<int, int> Rank(unsigned char c) {
    if (c >= 0x80) return {4, c};
    if (c <= 0x20 || c == 0x7f) return {0, c};
    if (c >= '0' && c <= '9') return {2, c};
    if (c >= 'a' && c <= 'z') return {3, c};
    if (c >= 'A' && c <= 'Z') return {3, c - 'A' + 'a'};
    return {1, c};
}

bool IsUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

int CompareIds(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ra = Rank(static_cast<unsigned char>(a[i]));
        const auto rb = Rank(static_cast<unsigned char>(b[i]));
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        const bool ua = IsUpper(static_cast<unsigned char>(a[i]));
        const bool ub = IsUpper(static_cast<unsigned char>(b[i]));
        if (ua != ub) return ua ? 1 : -1;
    }
    return 0;
}

} // namespace

std::shared_ptr<ShopItemModel> ShopItemModel::Create(const ::ShopItemInfo& proto,
                                                     Content::Model::Shop::ShopCategory category) {
    std::shared_ptr<ShopItemModel> item(new ShopItemModel(proto.id(), category));
    item->Update(proto);
    return item;
}

ShopItemModel::ShopItemModel(std::string id, Content::Model::Shop::ShopCategory category)
    : id(std::move(id)), category(category) {}

ShopItemModel::~ShopItemModel() {
    CancelTimers();
}

void ShopItemModel::Update(const ::ShopItemInfo& proto) {
    price = PriceModel(proto.price());
    reward = RewardModel::FromItemPackInfo(proto.has_reward() ? &proto.reward() : nullptr);
    const ::ShopItemLayoutInfo& layout = proto.layout();
    titleId = layout.title_id();
    expirationTime.reset();
    if (proto.expires_in() >= 0) expirationTime.emplace(static_cast<float>(proto.expires_in()));
    renewTime.reset();
    if (proto.renew_in() >= 0) renewTime.emplace(static_cast<float>(proto.renew_in()));
    image = layout.image();
    heroImage = layout.hero_image();
    priority = layout.priority();
    discount = proto.discount();
    remainingLimit = proto.remaininglimit();
    limit = proto.limit();
    descriptionId = layout.description_id();
    descriptionTitleId = layout.description_title_id();
    size = static_cast<Content::Model::Shop::ShopItemSize>(static_cast<int>(layout.size()));

    CancelTimers();
    if (proto.expires_in() > 0) Schedule(proto.expires_in());
    if (proto.renew_in() > 0) Schedule(proto.renew_in());
    SignalUpdate();
}

void ShopItemModel::Schedule(int seconds) {
    std::weak_ptr<ShopItemModel> weak = weak_from_this();
    const int task = ZEV::Timer::Timer::AddTask(static_cast<float>(seconds), [weak] {
        if (auto self = weak.lock()) self->SignalUpdate();
    });
    if (task != ZEV::Timer::Timer::UNINITIALIZED_TASK_ID) timers.push_back(task);
}

void ShopItemModel::CancelTimers() {
    for (const int task : timers)
        ZEV::Timer::Timer::RemoveTask(task);
    timers.clear();
}

bool ShopItemModel::IsVisible() const {
    if (expirationTime && expirationTime->IsAchieved()) return false;
    return remainingLimit != 0;
}

bool ShopItemModel::IsAvailableToBuy() const {
    if (expirationTime && expirationTime->IsAchieved()) return false;
    if (renewTime && !renewTime->IsAchieved()) return false;
    return remainingLimit != 0;
}

int ShopItemModel::CompareTo(const ZEV::Base::IObservable* other) const {
    const auto* item = dynamic_cast<const ShopItemModel*>(other);
    if (!item) return -1;
    return CompareIds(id, item->id);
}

} // namespace Tarsk::Model
