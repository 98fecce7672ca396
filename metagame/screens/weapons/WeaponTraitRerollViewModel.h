#pragma once
// The trait reroll window: one unlocked trait of a weapon with its value, level, the tiers' chances
// and ranges, the reroll price and button, and fake values for the spinning strip. Opened right after
// an unlock (IsUnlock: the window plays the first roll by itself) or to reroll. Value, level and fake
// values are passed on at every update of the weapon, also when the text stays the same, so every
// stored roll reaches the view.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/content/WeaponTraitContentModel.h"
#include "game/player/IWeaponModel.h"
#include "game/player/WeaponTraitLevel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk {
class ComplexPriceViewModel;
}
namespace Tarsk::Systems {
class IWeaponSystem;
}

namespace Tarsk::ViewModels {

class WeaponTraitRerollChancesViewModel;

class WeaponTraitRerollViewModel : public TarskWindowViewModel<> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using TraitContent = Content::Model::Weapons::WeaponTraitContentModel;

    static constexpr int fakeValueCount = 5;

    // `preyId` none for a trait not taken for a prey. KeyNotFoundException for a trait the weapon's
    // content lacks; NullReferenceException without a weapon or one of the systems it reads.
    WeaponTraitRerollViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon,
                               std::string traitId, std::optional<std::string> preyId, bool isUnlock);
    // The player's weapon of that id (NullReferenceException when the player has none).
    WeaponTraitRerollViewModel(std::shared_ptr<IContext> context, const std::string& weaponId, std::string traitId,
                               std::optional<std::string> preyId, bool isUnlock);

    const Observable<std::string>& Value() const { return value; }
    const Observable<std::string>& Level() const { return level; }
    const Observable<std::vector<std::string>>& FakeValues() const { return fakeValues; }
    const Observable<std::shared_ptr<ComplexPriceViewModel>>& Price() const { return price; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Observable<std::shared_ptr<WeaponTraitRerollChancesViewModel>>& RerollChances() const { return rerollChances; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Description() const { return description; }
    bool IsUnlock() const { return isUnlock; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& Reroll() const { return reroll; }
    Observable<float> RollDelta() const { return rollDelta; }

    const std::shared_ptr<Model::IWeaponModel>& Weapon() const { return weapon; }
    const std::string& TraitId() const { return traitId; }
    const std::optional<std::string>& PreyId() const { return preyId; }
    Model::WeaponTraitLevel TraitLevel() const;

    // Five texts drawn in the range of the trait's current tier; none for a trait without one.
    std::vector<std::string> GetFakeValues(const std::string& id) const;
    std::string GetLevel() const;
    static std::string GetLevel(int level);

    void StartRoll();
    // The rolled cue, then RollDelta: the value now minus the value when the button was pressed.
    void RollFinished(Model::WeaponTraitLevel traitLevel);

private:
    Engine::Task<> RerollAsync();

    Observable<std::string> value;
    Observable<std::string> level;
    Observable<std::vector<std::string>> fakeValues;
    Observable<std::shared_ptr<ComplexPriceViewModel>> price;
    Observable<SpriteSource> icon;
    Observable<std::shared_ptr<WeaponTraitRerollChancesViewModel>> rerollChances;
    Observable<std::string> name;
    Observable<std::string> description;
    bool isUnlock;
    std::shared_ptr<ZEV::Base::ICommand<>> reroll;
    std::shared_ptr<Model::IWeaponModel> weapon;
    std::string traitId;
    std::optional<std::string> preyId;
    std::shared_ptr<const TraitContent> trait;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<float>> rollDelta = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    float lastRollValue = 0;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
