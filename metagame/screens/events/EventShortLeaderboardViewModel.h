#pragma once
// The few leaderboard lines of the event details screen (the top places and those around the player)
// and the claim button of the leaderboard reward. The lines come as the details screen fetched them;
// each is fixed when made. Names are the players' own text and are shown as typed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "game/player/EventModel.h"
#include "game/ui/TarskViewModel.h"
#include "messages/messages.pb.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::Systems {
class EventSystem;
}

namespace Tarsk::Code::Metagame::States::Events {

class ShortLeaderboardEntryViewModel : public ViewModels::TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    static constexpr const char* NoIcon = "no-icon";
    static constexpr const char* NoPlace = "-";
    static constexpr const char* StatePlayer = "player";
    static constexpr const char* StateFirst = "first";
    static constexpr const char* StateSecond = "second";
    static constexpr const char* StateThird = "third";
    static constexpr const char* StateNormal = "normal";

    ShortLeaderboardEntryViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::EventModel> eventModel,
                                   const ::PlayerRankingEntryInfo& model);

    const Observable<std::string>& Name() const { return name; }
    const Observable<std::string>& Points() const { return points; }
    const Observable<SpriteSource>& Avatar() const { return avatar; }
    const Observable<std::string>& PlaceState() const { return placeState; }
    const Observable<bool>& IsActive() const { return isActive; }

    // "-" for an entry without a place (and for a rank whose place cannot be shown), else rank + 1.
    static std::string PlaceText(std::int64_t rank);
    static std::string GetPlaceState(std::int64_t rank, bool isPlayer);

private:
    Observable<std::string> name;
    Observable<std::string> points;
    Observable<SpriteSource> avatar;
    Observable<std::string> placeState;
    Observable<bool> isActive;
};

class EventShortLeaderboardViewModel : public ViewModels::TarskViewModel {
public:
    using Lines = std::vector<std::shared_ptr<ShortLeaderboardEntryViewModel>>;

    // The entries in display order, copied.
    EventShortLeaderboardViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::EventModel> eventModel,
                                   std::vector<::PlayerRankingEntryInfo> models);

    // The lines, made on the first read.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<Lines>>& ViewModels();

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Lines>> viewModels;
    std::shared_ptr<Systems::EventModel> eventModel;
    std::vector<::PlayerRankingEntryInfo> models;
};

class EventLeaderboardRewardViewModel : public ViewModels::TarskViewModel {
public:
    // NullReferenceException without an event system.
    EventLeaderboardRewardViewModel(std::shared_ptr<IContext> context, std::string eventId);

    // Claims the event's leaderboard reward; the argument is not read.
    const std::shared_ptr<ZEV::Base::ICommand<>>& ClaimCommand() const { return claimCommand; }

private:
    std::shared_ptr<ZEV::Base::ICommand<>> claimCommand;
};

} // namespace Tarsk::Code::Metagame::States::Events
