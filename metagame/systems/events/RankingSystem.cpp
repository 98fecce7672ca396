/*
 * Sends one backend request per ranking query, by location id or by prey id, and returns the task
 * of its reply; the ids go out as given. Initialisation takes the connection system from the
 * context and keeps it for both queries, so it has to run before the first of them.
 */
#include "metagame/systems/events/RankingSystem.h"

#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"

namespace Tarsk::Systems {

namespace {

template <class TReply>
Engine::Task<TReply> Send(const std::shared_ptr<IConnectionSystem>& connection, const google::protobuf::Message& request) {
    // A missing connection comes back as a faulted task instead of a throw, so a caller meets it
    // where it awaits the reply.
    if (!connection)
        return Engine::Task<TReply>::FromException(std::make_exception_ptr(
            Engine::NullReferenceException("RankingSystem: there is no connection system (set-up has not run)")));
    return connection->SendRequestAsync<TReply>(request);
}

} // namespace

Engine::Task<> RankingSystem::InitImpl() {
    if (auto context = Context()) connectionSystem = context->Get<IConnectionSystem>();
    co_return;
}

Engine::Task<::GetBestPlayerRankingReply> RankingSystem::GetForLocation(std::string locationId) {
    ::GetBestPlayerRankingRequest request;
    request.set_location_id(locationId);
    return Send<::GetBestPlayerRankingReply>(connectionSystem, request);
}

Engine::Task<::GetPreyRankingReply> RankingSystem::GetForPrey(std::string preyId) {
    ::GetPreyRankingRequest request;
    request.set_prey_id(preyId);
    return Send<::GetPreyRankingReply>(connectionSystem, request);
}

} // namespace Tarsk::Systems
