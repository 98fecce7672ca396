#pragma once
// The events hub's kit: the event panels' kit with the events "ranked" (a leaderboard) and "plain"
// (none), each with the tiers "t1" and "t2" of one task "x" worth 5 points; the hub's, the list's, the
// details' and the progress' view models kept on until the test ends, and the hub opened over a bare
// window.
#include <memory>
#include <string>
#include <vector>

#include "metagame/screens/events/EventDetailsViewModel.h"
#include "metagame/screens/events/EventProgressViewModel.h"
#include "metagame/screens/events/EventsHubViewModel.h"
#include "metagame/screens/events/EventsListViewModel.h"
#include "metagame/systems/events/EventSignals.h"
#include "metagame/tests/support/EventPanelsTest.h"

namespace Tarsk::Testing {

namespace C = Content::Model;
using ViewModels::EventDetailsViewModel;
using ViewModels::EventProgressViewModel;
using ViewModels::EventsListViewModel;
using ViewModels::EventThumbnailViewModel;
using ViewModels::EventsHubViewModel;
using EventPtr = std::shared_ptr<Systems::EventModel>;

// Both tiers, each of one task "x" given out of 1, claimed as asked.
std::vector<::EventInfo_EventTierInfo> TwoTiers(bool firstClaimed = false, bool secondClaimed = false);
// The ranked event, ended, both tiers claimed, with ranking rewards claimed or not.
::EventInfo EndedWithRewards(int instance, bool claimed);

class EventsHubTest : public EventPanelsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T> std::shared_ptr<T> On(std::shared_ptr<T> model) {
        model->On();
        live.push_back(model);
        return model;
    }
    std::shared_ptr<EventsListViewModel> List() { return On(std::make_shared<EventsListViewModel>(context)); }
    std::shared_ptr<EventDetailsViewModel> Details() {
        return On(std::make_shared<EventDetailsViewModel>(context, selected));
    }
    std::shared_ptr<EventProgressViewModel> Progress() {
        return On(std::make_shared<EventProgressViewModel>(context, selected));
    }
    static std::vector<std::string> Ids(const EventsListViewModel& list) {
        std::vector<std::string> ids;
        for (const auto& thumbnail : list.Events()->Value()) ids.push_back(thumbnail->Model()->Id());
        return ids;
    }
    std::size_t RankingRequests() const { return client->SentOf<::GetEventRankingRequest>().size(); }
    void Updated() { context->Signals().Get<Systems::EventsUpdated>()->Dispatch(); }
    // The hub opened on the default layer over a bare window.
    std::shared_ptr<EventsHubViewModel> OpenHub();
    static std::string StateOf(const Engine::Ref<Views::StateSwitch::TarskStateSwitch>& stateSwitch) {
        return stateSwitch->CurrentState().value_or("<none>");
    }

    std::shared_ptr<ZEV::MVVM::ModifiableValue<EventPtr>> selected = std::make_shared<ZEV::MVVM::ModifiableValue<EventPtr>>();
    std::vector<std::shared_ptr<ZEV::MVVM::ViewModel>> live;
};

} // namespace Tarsk::Testing
