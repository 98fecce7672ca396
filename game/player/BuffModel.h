#pragma once
#include <memory>
#include <optional>

#include "game/content/BuffContentModel.h"
#include "game/player/IBuffModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

class BuffModel : public IBuffModel {
public:
    // The content must not be empty (ArgumentNullException).
    explicit BuffModel(std::shared_ptr<const ::Tarsk::Content::Model::Mocks::BuffContentModel> contentModel);

    ::Buff Id() const override { return contentModel->id; }
    const std::optional<::Tarsk::Content::Model::AssetBundleEntry>& Icon() const override {
        return contentModel->icon;
    }
    std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Amount() const override { return amount; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> Equipped() const override { return equipped; }
    // A buff used up is unequipped first, so its watchers hear the unequip before the amount.
    void ChangeAmount(int newAmount) override;
    void SetEquipped(bool isEquipped) override { equipped->Setup(isEquipped); }
    // Takes the amount only; the equipped flag stays.
    void Update(const ::BuffInfo& info) override;

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<int>> amount =
        std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> equipped =
        std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(false);
    std::shared_ptr<const ::Tarsk::Content::Model::Mocks::BuffContentModel> contentModel;
};

} // namespace Tarsk::Systems
