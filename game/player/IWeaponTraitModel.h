/*
 * Gives read-only access to a trait: the accessors declared here are const and no setter exists,
 * so code holding this interface can read the rolled value and its content but not replace them.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/base/IObservable.h"
#include "game/content/WeaponTraitContentModel.h"

namespace Tarsk::Model {

// One unlocked trait of a player's weapon with its rolled value.
class IWeaponTraitModel : public virtual ZEV::Base::IObservable {
public:
    using TraitContent = ::Tarsk::Content::Model::Weapons::WeaponTraitContentModel;
    using TraitType = ::Tarsk::Content::Model::Weapons::WeaponTraitType;

    virtual const std::optional<std::string>& Id() const = 0;
    virtual float Value() const = 0;
    virtual const std::string& PreyId() const = 0;
    virtual TraitType Type() const = 0;
    virtual const std::shared_ptr<const TraitContent>& Content() const = 0;
};

} // namespace Tarsk::Model
