#pragma once
// One task row of the events hub's tasks view: the task's icon, localised name and description with
// its parameters filled in, its points, its progress (repeats and streaks) and its state. The row's
// buttons all fire `Clicked`, which acts on the row's current state: go to where the task is done,
// or claim it. A claim changes the row only when the event system confirms it (EventTaskClaimed);
// until then, or until the tasks list is rebuilt, further taps send no second claim.
#include <memory>
#include <optional>
#include <string>

#include "core/base/ICommand.h"
#include "game/content/ContentEnums.h"
#include "game/content/EventTaskContentModel.h"
#include "game/player/EventTaskModel.h"
#include "game/player/EventTierModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Systems {
class EventSystem;
class ILockitSystem;
class IContentSystem;
} // namespace Tarsk::Systems

namespace Tarsk::Code::Metagame::Events {
class EventSystemNavigation;
}

namespace Tarsk::ViewModels {

class EventTaskViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using TaskPtr = std::shared_ptr<Systems::EventTaskModel>;
    using TaskContent = Content::Model::Events::Tasks::EventTaskContentModel;

    static constexpr const char* StateLocked = "locked";
    static constexpr const char* StateClaimed = "claimed";
    static constexpr const char* StateReadyToClaim = "readyToClaim";
    static constexpr const char* StateInProgress = "inProgress";
    static constexpr const char* True = "true";
    static constexpr const char* False = "false";
    static constexpr const char* RepeatsKey = "events_task_repeats_x_out_of_y";
    static constexpr const char* StreaksKey = "events_task_streaks_x_out_of_y";

    // NullReferenceException without a task model, an event system, a lockit or a content system.
    EventTaskViewModel(std::shared_ptr<IContext> context, std::string eventId, std::string tierId, TaskPtr model);

    const TaskPtr& Model() const { return model; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Description() const { return description; }
    const Observable<std::string>& Value() const { return value; }
    const Observable<std::string>& Progress() const { return progress; }
    const Observable<float>& ProgressNormalized() const { return progressNormalized; }
    const Observable<std::string>& TaskSwitchState() const { return taskSwitchState; }
    const Observable<std::string>& HighlightSwitchState() const { return highlightSwitchState; }
    const Observable<std::string>& ProgressSwitchState() const { return progressSwitchState; }
    const Observable<std::string>& TypeSwitchState() const { return typeSwitchState; }
    // Fired with the row's model.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    // A claim was sent and its confirmation has not arrived.
    bool IsClaimPending() const { return claimPending; }

    void UpdateProgress();
    void UpdateState();
    void OnEventTaskChanged(const std::string& eventId, const std::string& tierId, const std::string& taskId,
                            int progress);
    void OnEventTaskClaimed(const std::string& eventId, const std::string& tierId, const std::string& taskId);
    // NullReferenceException when the task is in progress and the context has no task navigation.
    void OnClick(const TaskPtr& argument);

    // The localised description of the content's kind with its placeholders filled in; "" without a
    // content record. `task` is the event system's task (its streak limit), may be none.
    std::string GetTaskDescription(const TaskPtr& task, const TaskContent* content) const;
    std::string GetRoundResultTaskDesc(std::string description, const TaskPtr& task, const TaskContent& content) const;
    std::string GetPreyHuntTaskDesc(std::string description, const TaskPtr& task, const TaskContent& content) const;
    std::string GetCurrencyChangeTaskDesc(std::string description, const TaskContent& content) const;
    std::string GetGetLureTaskDesc(std::string description, const TaskContent& content) const;
    std::string GetUpgradeLureTaskDesc(std::string description, const TaskContent& content) const;
    // The name key of a token currency's weapon or prey; "" for other currencies or an unknown token.
    std::string GetExternalCurrencyNameId(Content::Model::Enums::Currency currency, const std::string& externalId) const;

private:
    bool Matches(const std::string& eventId, const std::string& tierId, const std::string& taskId) const;
    std::string Localised(const std::optional<std::string>& key) const;
    // The localised title or name of the record the id names; none when the content lacks it.
    std::optional<std::string> PreyTitle(const std::optional<std::string>& preyId) const;
    std::optional<std::string> WeaponName(const std::optional<std::string>& weaponId) const;
    std::optional<std::string> LocationTitle(const std::optional<std::string>& locationId) const;
    // The lure's prey title and the rarity condition's name, shared by the lure task kinds.
    void FillLure(std::string& description, const std::optional<std::string>& lureId,
                  Content::Model::Events::Tasks::RarityCondition rarity) const;

    std::string eventId;
    std::string tierId;
    TaskPtr model;
    std::shared_ptr<Systems::EventTierModel> tierModel;
    std::shared_ptr<Systems::EventSystem> eventSystem;
    std::shared_ptr<Code::Metagame::Events::EventSystemNavigation> navigation;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;

    Observable<SpriteSource> icon = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>();
    Observable<std::string> name = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> description = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> value = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> progress = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<float> progressNormalized = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    Observable<std::string> taskSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> highlightSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(False);
    Observable<std::string> progressSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(False);
    Observable<std::string> typeSwitchState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(False);
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
    bool claimPending = false;
};

} // namespace Tarsk::ViewModels
