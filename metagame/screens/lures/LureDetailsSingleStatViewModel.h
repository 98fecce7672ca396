#pragma once
// One stat of the lure details (threat, spawn bonus or health) at the lure's level and at the next
// one; at the last level both columns show the current value.
#include <memory>
#include <string>

#include "game/content/IContentSystem.h"
#include "game/content/PreyContentModel.h"
#include "game/context/ILockitSystem.h"
#include "game/player/ILureModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class LureDetailsSingleStatViewModel : public TarskViewModel {
public:
    enum class Type { Threat = 0, Spawn = 1, Hp = 2 };
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using LevelContent = Systems::IContentSystem::Shared<Content::Model::LureLevelContentModel>;

    // NullReferenceException without a lure or the content or lockit system; a type outside Type is
    // ArgumentOutOfRangeException.
    LureDetailsSingleStatViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::ILureModel> item,
                                   Type type);

    const std::string& NameText() const { return nameText; }
    const std::string& UnitText() const { return unitText; }
    const Observable<std::string>& AmountText() const { return amountText; }
    const Observable<std::string>& NextAmountText() const { return nextAmountText; }
    const Observable<std::string>& UpgradeStateSwitch() const { return upgradeStateSwitch; }

    std::string GetName() const;
    std::string GetUnit() const;
    // The stat of a level's content; a level without content counts as all zeros.
    std::string CalculateValue(const LevelContent& levelContent) const;

private:
    std::string nameText;
    std::string unitText;
    Observable<std::string> amountText;
    Observable<std::string> nextAmountText;
    Observable<std::string> upgradeStateSwitch;
    Type type;
    Systems::IContentSystem::Shared<Content::Model::Animals::PreyContentModel> prey;
    Observable<LevelContent> level;
    Observable<LevelContent> nextLevel;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
};

} // namespace Tarsk::ViewModels
