/*
 * Keeps the banner's values in step with the selected event. A new selection, an EventsUpdated
 * signal or a tier added to the selected event rebuilds everything, while a claimed task refreshes
 * only the progress and the score. A rebuild empties the set of registered tiers and publishes a
 * new tier strip, whose cards hand their markers back through a weak handle. The markers are kept
 * per event and tier, but only those of the selected event count towards the anchor signal.
 */
#include "metagame/screens/events/EventProgressViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/context/SignalWatcher.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/systems/events/EventSystem.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

// What the tier strip holds of the progress view model: the strip is the view model's own value, so a
// strong handle back would keep both alive for good.
class WeakTierAnchors final : public Code::Metagame::States::Events::IEventTierAnchors {
public:
    explicit WeakTierAnchors(std::weak_ptr<EventProgressViewModel> target) : target(std::move(target)) {}
    void SetTierAnchor(const std::string& eventId, const std::string& tierId,
                       Engine::Ref<Engine::Transform> position) override {
        // A marker that comes after the progress view model is gone is ignored.
        if (auto progress = target.lock()) progress->SetTierAnchor(eventId, tierId, std::move(position));
    }

private:
    std::weak_ptr<EventProgressViewModel> target;
};

} // namespace

EventProgressViewModel::EventProgressViewModel(std::shared_ptr<IContext> context, Selection selection)
    : TarskViewModel(context), selected(std::move(selection)) {
    if (!selected) throw Engine::NullReferenceException("EventProgressViewModel: no selection");
    eventSystem = Parts::Require<Systems::EventSystem>(context, "EventProgressViewModel", "EventSystem");

    namespace Signals = Code::Signals;
    auto& signals = context->Signals();
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string, std::string>>(
        [this](const std::string& eventId, const std::string& tierId, const std::string& taskId) {
            OnEventTaskClaimed(eventId, tierId, taskId);
        },
        signals.Get<Systems::EventTaskClaimed>()));
    Register(std::make_shared<Signals::SignalWatcher<>>([this] { Update(); }, signals.Get<Systems::EventsUpdated>()));
    Register(std::make_shared<Signals::SignalWatcher<std::string, std::string>>(
        [this](const std::string& eventId, const std::string& tierId) { OnEventTierAdded(eventId, tierId); },
        signals.Get<Systems::EventTierAdded>()));
    Watch([this](const EventPtr& event) { Update(event); }, selected);
    // The tier strip needs this view model by shared ownership, so it is first made at the switch-on.
}

void EventProgressViewModel::Update() { Update(selected->Value()); }

void EventProgressViewModel::Update(const EventPtr& eventModel) {
    // With nothing selected the values of the last event stay as they are, and so does the set of
    // registered tiers.
    if (!eventModel) return;
    // Emptied before the new strip is published, so that markers its cards place from then on are
    // counted. The markers in tierAnchors are kept, and each is destroyed only when another takes
    // its place.
    registered.clear();
    const auto content = eventSystem->GetEventContentModel(eventModel->Id());
    const std::string bannerName = Systems::EventSystem::GetBackgroundIconAssetName(content.get());
    banner->Setup(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(bannerName));
    bannerMask->Setup(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(bannerName));
    playerScoreState->Setup(eventModel->HasEnded() ? "true" : "false");
    // weak_from_this gives an empty handle until a shared_ptr owns this object, so a strip made
    // inside the constructor would have its markers dropped.
    eventTiersModel->Setup(
        std::make_shared<TiersViewModel>(Context(), eventModel, content, eventSystem,
                                         std::make_shared<WeakTierAnchors>(weak_from_this())));
    UpdateProgress(eventModel);
}

void EventProgressViewModel::UpdateProgress(const EventPtr& eventModel) {
    const auto& tiers = eventModel->Tiers();
    // Only the first tier feeds the bar; an event without tiers shows 0.
    progress->Setup(tiers.empty() ? 0.0f : Systems::EventSystem::GetTierProgress(tiers.front()));
    playerScore->Setup(Engine::ToString(eventSystem->GetEventScore(eventModel->Id())));
}

void EventProgressViewModel::OnEventTaskClaimed(const std::string& eventId, const std::string&, const std::string&) {
    const EventPtr event = selected->Value();
    if (event && event->Id() == eventId) UpdateProgress(event);
}

// A new tier changes the number of markers to wait for, so the strip is rebuilt and the count
// starts again from zero.
void EventProgressViewModel::OnEventTierAdded(const std::string& eventId, const std::string&) {
    const EventPtr& event = selected->Value();
    if (event && event->Id() == eventId) Update();
}

void EventProgressViewModel::SetTierAnchor(const std::string& eventId, const std::string& tierId, Marker position) {
    Marker& slot = tierAnchors[eventId][tierId];
    // Placing the same marker again must not destroy it, hence the comparison of the pointers.
    if (slot && slot.get() != position.get()) Engine::Object::Destroy(slot->sceneObject());
    slot = std::move(position);
    const EventPtr& event = selected->Value();
    if (!event || event->Id() != eventId) return;
    // With three tiers the set grows to 1, 2 and 3, and the signal goes out on the third marker.
    // Replacing one afterwards finds its id already in the set and sends nothing until a rebuild
    // empties it.
    const bool first = registered.insert(tierId).second;
    // Once every tier has its marker; a marker placed again for a tier does not count twice.
    if (first && TiersAmount() >= static_cast<int>(event->Tiers().size()))
        Context()->Signals().Get<Systems::EventTierAnchorUpdated>()->Dispatch();
}

EventProgressViewModel::Marker EventProgressViewModel::GetTierAnchor(const std::string& eventId,
                                                                     const std::string& tierId) const {
    if (tierId.empty()) return {};
    // Looked up with find, since operator[] would add empty entries for unknown ids.
    const auto event = tierAnchors.find(eventId);
    if (event == tierAnchors.end()) return {};
    const auto tier = event->second.find(tierId);
    return tier != event->second.end() && tier->second ? tier->second : Marker();
}

} // namespace Tarsk::ViewModels
