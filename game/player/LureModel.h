#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/player/ILureModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

// The seen flag lives in the stored preferences as an integer under "{prey id}_is_new": above 0, or
// nothing stored, is new; 0 is seen. It is shared by every model of the same prey.
class LureModel : public ILureModel {
public:
    explicit LureModel(const ::Lure& lure);

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>> Id() const override {
        return id;
    }
    std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Level() const override { return level; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<int>> Amount() const override { return amount; }
    std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> IsNew() const override { return isNew; }
    void ChangeLevel(int newLevel) override { level->Setup(newLevel); }
    void ChangeAmount(int newAmount) override { amount->Setup(newAmount); }
    void Update(const ::Lure& lure) override;
    // Reads the stored flag afresh.
    bool GetNew() const override;
    // Stores the flag without committing the stored preferences to storage.
    void SetNew(bool isNew) override;
    LureUpgradeAvailability GetUpgradeAvailability(const std::shared_ptr<IContext>& context) const override;

private:
    static constexpr std::string_view newKeyFormat = "{0}_is_new";

    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>> id =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<int>> level =
        std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    std::shared_ptr<ZEV::MVVM::ModifiableValue<int>> amount =
        std::make_shared<ZEV::MVVM::ModifiableValue<int>>(0);
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isNew =
        std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(false);
    std::string newKey;
};

} // namespace Tarsk::Systems
