#pragma once
// The store's products as the price views see them: a product by id whose price text and readiness
// are observable. The shop's purchase with real money implements it.
#include <memory>
#include <optional>
#include <string>

#include "game/context/ISystem.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Systems {

struct StoreProduct {
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> priceText;
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> ready;
};

class IStoreProductSource : public virtual ISystem {
public:
    // None for an unknown id.
    virtual std::optional<StoreProduct> GetProduct(const std::string& productId) const = 0;
};

} // namespace Tarsk::Systems
