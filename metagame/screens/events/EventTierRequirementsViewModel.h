#pragma once
// The requirements a tier card shows (those of the next tier): one line per condition with whether
// the player meets it and its localised text. A condition type without a text (DATE) logs an error
// and reads "lockit error!".
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/EventConditionContentModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {
class EventSystem;
class ILockitSystem;
} // namespace Tarsk::Systems

namespace Tarsk::Code::Metagame::States::Events {

class EventTierRequirementViewModel : public ViewModels::TarskViewModel {
public:
    using Condition = Content::Model::Events::EventConditionContentModel;
    using ConditionType = Content::Model::Events::EventConditionType;
    using TextFunction =
        std::function<std::string(const Condition&, const Systems::ILockitSystem&, const std::shared_ptr<IContext>&)>;

    static constexpr const char* Any = "tier_condition.any";
    static constexpr const char* LockitError = "lockit error!";

    // NullReferenceException without a condition, an event system or a lockit system.
    EventTierRequirementViewModel(std::shared_ptr<IContext> context, std::shared_ptr<const Condition> requirementModel);

    // "true" or "false".
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>& State() const { return state; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>& Text() const { return text; }

    // The text function of the type; for a type without one the error is logged and the function
    // reads "lockit error!".
    TextFunction GetLockitFor(ConditionType type) const;

private:
    std::map<ConditionType, TextFunction> lockitsByType;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> state;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> text;
    std::shared_ptr<const Condition> requirementModel;
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
};

class EventTierRequirementsViewModel : public ViewModels::TarskViewModel {
public:
    using Conditions = std::vector<std::shared_ptr<const Content::Model::Events::EventConditionContentModel>>;
    using Lines = std::vector<std::shared_ptr<EventTierRequirementViewModel>>;

    // No list gives no lines.
    EventTierRequirementsViewModel(std::shared_ptr<IContext> context, std::optional<Conditions> models);

    // The lines, made on the first read.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<Lines>>& ViewModels();
    const std::optional<Conditions>& Models() const { return models; }

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Lines>> viewModels;
    std::optional<Conditions> models;
};

} // namespace Tarsk::Code::Metagame::States::Events
