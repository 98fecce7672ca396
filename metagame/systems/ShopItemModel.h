#pragma once
// One item of the shop's offer, kept up to date from the backend's ShopItemInfo. Expiry and renewal
// each notify the item's observers once when their moment passes (real, unscaled time, through the
// core timer; without a timer manager nothing is scheduled, and IsVisible and IsAvailableToBuy still
// read the time points right). A timer holds its item weakly; a new update or CancelTimers cancels
// the pending ones.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "game/content/ShopContentModel.h"
#include "game/context/TimePointModel.h"
#include "game/player/PriceModel.h"
#include "game/rewards/IRewardModel.h"
#include "messages/messages.pb.h"

namespace Tarsk::Model {

class ShopItemModel : public ZEV::Base::BaseObservable, public std::enable_shared_from_this<ShopItemModel> {
public:
    // Made through Create, so that the timers can hold the item weakly.
    static std::shared_ptr<ShopItemModel> Create(const ::ShopItemInfo& proto,
                                                 Content::Model::Shop::ShopCategory category);
    ~ShopItemModel() override;

    const std::string& Id() const { return id; }
    const PriceModel& Price() const { return price; }
    const std::shared_ptr<IRewardModel>& Reward() const { return reward; }
    const std::string& TitleId() const { return titleId; }
    // None when the item never expires (a negative expires_in).
    const std::optional<Code::TimePointModel>& ExpirationTime() const { return expirationTime; }
    // None when the item does not renew (a negative renew_in).
    const std::optional<Code::TimePointModel>& RenewTime() const { return renewTime; }
    const std::string& Image() const { return image; }
    const std::string& HeroImage() const { return heroImage; }
    float Priority() const { return priority; }
    int Discount() const { return discount; }
    int RemainingLimit() const { return remainingLimit; }
    int Limit() const { return limit; }
    const std::string& DescriptionId() const { return descriptionId; }
    const std::string& DescriptionTitleId() const { return descriptionTitleId; }
    Content::Model::Shop::ShopCategory Category() const { return category; }
    Content::Model::Shop::ShopItemSize Size() const { return size; }
    // The ids of the pending notifications.
    const std::vector<int>& Timers() const { return timers; }

    // Takes every value but the id and the category from the message and schedules its notifications.
    void Update(const ::ShopItemInfo& proto);
    void CancelTimers();
    bool IsVisible() const;
    bool IsAvailableToBuy() const;
    // The ids' order (see ShopItemModel.cpp for the collation); -1 for none or another kind of object.
    int CompareTo(const ZEV::Base::IObservable* other) const;

private:
    ShopItemModel(std::string id, Content::Model::Shop::ShopCategory category);
    void Schedule(int seconds);

    std::string id;
    PriceModel price;
    std::shared_ptr<IRewardModel> reward;
    std::string titleId;
    std::optional<Code::TimePointModel> expirationTime;
    std::optional<Code::TimePointModel> renewTime;
    std::string image;
    std::string heroImage;
    float priority = 0;
    int discount = 0;
    int remainingLimit = 0;
    int limit = 0;
    std::string descriptionId;
    std::string descriptionTitleId;
    Content::Model::Shop::ShopCategory category;
    Content::Model::Shop::ShopItemSize size = Content::Model::Shop::ShopItemSize::SIZE_1_X_1;
    std::vector<int> timers;
};

} // namespace Tarsk::Model
