#pragma once
// The events hub's banner of the selected event: its background picture, the player's event score,
// the strip of its tier cards and the first tier's progress. It keeps the markers the tier cards place
// at their positions; once every tier of the event has placed one, EventTierAnchorUpdated tells the
// progress bar to lay itself out across them.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/screens/events/EventTiersViewModel.h"
#include "metagame/screens/events/IEventTierAnchors.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class EventProgressViewModel : public TarskViewModel,
                               public Code::Metagame::States::Events::IEventTierAnchors,
                               public std::enable_shared_from_this<EventProgressViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using EventPtr = std::shared_ptr<Systems::EventModel>;
    using Selection = std::shared_ptr<ZEV::MVVM::IObservableValue<EventPtr>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using TiersViewModel = Code::Metagame::States::Events::EventTiersViewModel;
    using Marker = Engine::Ref<Engine::Transform>;
    using Anchors = std::map<std::string, std::map<std::string, Marker>>;

    // NullReferenceException without a selection or an event system.
    EventProgressViewModel(std::shared_ptr<IContext> context, Selection selected);

    const Observable<std::shared_ptr<TiersViewModel>>& EventTiersModel() const { return eventTiersModel; }
    const Observable<float>& Progress() const { return progress; }
    const Observable<SpriteSource>& Banner() const { return banner; }
    const Observable<SpriteSource>& BannerMask() const { return bannerMask; }
    const Observable<std::string>& PlayerScore() const { return playerScore; }
    const Observable<std::string>& PlayerScoreState() const { return playerScoreState; }
    const Anchors& TierAnchors() const { return tierAnchors; }
    // The distinct tiers that placed a marker since the last rebuild.
    int TiersAmount() const { return static_cast<int>(registered.size()); }

    void Update();
    void Update(const EventPtr& eventModel);
    void UpdateProgress(const EventPtr& eventModel);
    void OnEventTaskClaimed(const std::string& eventId, const std::string& tierId, const std::string& taskId);
    void OnEventTierAdded(const std::string& eventId, const std::string& tierId);

    // A marker already placed for the tier is destroyed.
    void SetTierAnchor(const std::string& eventId, const std::string& tierId, Marker position) override;
    // None for an empty tier id, an unknown pair or a destroyed marker.
    Marker GetTierAnchor(const std::string& eventId, const std::string& tierId) const;

private:
    std::shared_ptr<Systems::EventSystem> eventSystem;
    Selection selected;
    Anchors tierAnchors;
    std::set<std::string> registered;
    Observable<std::shared_ptr<TiersViewModel>> eventTiersModel =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<TiersViewModel>>>();
    Observable<float> progress = std::make_shared<ZEV::MVVM::ModifiableValue<float>>(0.0f);
    Observable<SpriteSource> banner = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>();
    Observable<SpriteSource> bannerMask = std::make_shared<ZEV::MVVM::ModifiableValue<SpriteSource>>();
    Observable<std::string> playerScore = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>();
    Observable<std::string> playerScoreState = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>("false");
};

} // namespace Tarsk::ViewModels
