/*
 * Starts the attribution service and keeps track of whether the player's answer on tracking has
 * come. Initialize sets up the service first and then either finishes at once or registers a
 * listener and waits for the flag that the listener sets. The listener's handle is shared by
 * Initialize, the listener itself and the destructor, which all remove it through StopListening.
 */
#include "metagame/systems/TarskAnalytics.h"

#include "engine/base/Debug.h"
#include "engine/tasks/Waits.h"
#include "game/debug/DebugCommands.h"
#include "quality/acquisition/Tracking.h"
#include "quality/acquisition/UserAcquisitionEvents.h"
#include "quality/acquisition/UserAcquisitionService.h"

namespace Tarsk::Systems {

namespace {

using ZEV::UserAcquisition::Tracking;
using ZEV::UserAcquisition::UserAcquisitionEvents;

// The static's initializer runs once per process, so further instances don't register the commands
// again.
void RegisterDebugCommands() {
    static const bool registered = [] {
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<TarskAnalytics>(
            "Rep.tut.start", "report the tutorial's start", "ReportTutorialStart",
            std::type_index(typeid(IAnalytics)), false));
        DebugCommandRegistry::Register(DebugCommandRegistry::Instance<TarskAnalytics>(
            "Rep.tut.Fin", "report the tutorial's finish", "ReportTutorialFinish",
            std::type_index(typeid(IAnalytics)), false));
        return true;
    }();
    (void)registered;
}

} // namespace

// The debug commands find their methods by these names, so the strings must match those in
// RegisterDebugCommands.
void TarskAnalytics::DeclareFields(Engine::FieldList<TarskAnalytics>& f) {
    f.Method("ReportTutorialStart", &TarskAnalytics::ReportTutorialStart)
        .Method("ReportTutorialFinish", &TarskAnalytics::ReportTutorialFinish);
}

TarskAnalytics::TarskAnalytics() {
    RegisterDebugCommands();
}

TarskAnalytics::~TarskAnalytics() {
    StopListening();
}

// A handle of 0 means that no listener is registered, which makes repeated calls harmless.
void TarskAnalytics::StopListening() {
    if (authorizationListener == 0) return;
    Tracking::AuthorizationReceived.Remove(authorizationListener);
    authorizationListener = 0;
}

Engine::Task<> TarskAnalytics::Initialize(std::int64_t playerId) {
    Engine::Debug::Log("analyics INIT");
    isAuthFinished = false;
    if (initialized) co_return;
    // Kept in the coroutine's frame, so the object outlives the wait and can still be written to
    // after it.
    auto self = std::static_pointer_cast<TarskAnalytics>(shared_from_this());
    ZEV::UserAcquisition::UserAcquisitionService::Initialize(std::to_string(playerId));
    if (!Tracking::IsAuthorizationRequired()) {
        initialized = true;
        co_return;
    }
    // A call made while an earlier one still waits replaces that call's listener, so at most one
    // is registered.
    StopListening();
    std::weak_ptr<TarskAnalytics> weak = self;
    authorizationListener = Tracking::AuthorizationReceived.Add([weak](Tracking::Status) {
        auto analytics = weak.lock();
        if (!analytics) return;
        analytics->isAuthFinished = true;
        analytics->StopListening();
    });
    auto waiting = Engine::WaitUntil([weak] {
        auto analytics = weak.lock();
        return !analytics || analytics->isAuthFinished;
    });
    co_await waiting;
    initialized = true;
}

void TarskAnalytics::ReportLogin() {
    UserAcquisitionEvents::ReportLogin();
}

void TarskAnalytics::ReportTutorialStart() {
    UserAcquisitionEvents::ReportCustom("af_tutorial_started");
}

void TarskAnalytics::ReportTutorialFinish() {
    UserAcquisitionEvents::ReportCustom("af_tutorial_completion");
}

void TarskAnalytics::ReportGameCurrencyPurchase(const std::string&, double, ::Currency) {}

} // namespace Tarsk::Systems
