#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "game/player/IWeaponTraitModel.h"

namespace Tarsk::Model {

// Never changes after creation: a new roll is a new trait model.
class WeaponTraitModel : public ZEV::Base::BaseObservable, public IWeaponTraitModel {
public:
    using ConditionList =
        std::optional<std::vector<::Tarsk::Content::Model::Weapons::WeaponTraitConditionsContentModel>>;

    // The content pointer shares the content model's ownership; it must not be empty (ArgumentNullException).
    // No prey id reads as the empty text.
    WeaponTraitModel(std::shared_ptr<const TraitContent> content, std::optional<std::string> preyId,
                     float value);

    const std::optional<std::string>& Id() const override { return content->id; }
    float Value() const override { return value; }
    const std::string& PreyId() const override { return preyId; }
    TraitType Type() const override { return content->type; }
    const std::shared_ptr<const TraitContent>& Content() const override { return content; }
    const ConditionList& Conditions() const { return content->conditions; }

private:
    std::shared_ptr<const TraitContent> content;
    float value;
    std::string preyId;
};

} // namespace Tarsk::Model
