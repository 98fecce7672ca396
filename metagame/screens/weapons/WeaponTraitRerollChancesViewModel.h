#pragma once
// The tier table of the trait reroll window: each tier's value range and chance as texts, set once.
#include <memory>
#include <optional>
#include <string>

#include "game/content/WeaponTraitContentModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class WeaponTraitRerollChancesViewModel : public TarskViewModel {
public:
    using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>;
    using Range = Content::Model::Weapons::DoubleRangeContentModel;

    // A trait the content lacks shows empty ranges and chances of "0%". NullReferenceException without
    // the content or lockit system.
    WeaponTraitRerollChancesViewModel(std::shared_ptr<IContext> context, const std::string& weaponId,
                                      const std::string& traitId);

    const Observable& ValueForGold() const { return valueForGold; }
    const Observable& ValueForSilver() const { return valueForSilver; }
    const Observable& ValueForBronze() const { return valueForBronze; }
    const Observable& ChanceForGold() const { return chanceForGold; }
    const Observable& ChanceForSilver() const { return chanceForSilver; }
    const Observable& ChanceForBronze() const { return chanceForBronze; }

    // "{0:0.#}% - {1:0.#}%"; empty for a tier without a range.
    static std::string GetRange(const std::optional<Range>& range);
    // The chance times 100, "{0:N0}%".
    static std::string GetPercentage(float chance);

private:
    Observable valueForGold;
    Observable valueForSilver;
    Observable valueForBronze;
    Observable chanceForGold;
    Observable chanceForSilver;
    Observable chanceForBronze;
};

} // namespace Tarsk::ViewModels
