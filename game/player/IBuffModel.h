#pragma once
#include <memory>
#include <optional>

#include "game/content/AssetBundleEntry.h"
#include "messages/MessagesFwd.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Systems {

// The player's stock of one buff kind and whether it is equipped for the next hunt.
class IBuffModel {
public:
    virtual ~IBuffModel() = default;

    virtual ::Buff Id() const = 0;
    virtual const std::optional<::Tarsk::Content::Model::AssetBundleEntry>& Icon() const = 0;
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Amount() const = 0;
    virtual std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> Equipped() const = 0;
    virtual void ChangeAmount(int newAmount) = 0;
    virtual void SetEquipped(bool isEquipped) = 0;
    virtual void Update(const ::BuffInfo& info) = 0;
};

} // namespace Tarsk::Systems
