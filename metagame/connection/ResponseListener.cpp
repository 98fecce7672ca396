/*
 * Keeps registrations in lists per message descriptor and delivers each reply to the matching
 * ones. NotifyReply first collects its matches into a buffer, then drops the one-shot ones from
 * the lists, and only then runs handlers, so handlers may register, remove or deliver again.
 * Messages injected by the simulator take the same path with number -1. The two Take methods hand
 * waiting registrations to the caller without invoking their handlers.
 */
#include "metagame/connection/ResponseListener.h"

#include <algorithm>

#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "messages/Equality.h"
#include "metagame/simulators/IServerSimulator.h"

namespace Tarsk::Connection {

ResponseListener::ResponseListener(std::shared_ptr<Systems::IServerSimulator> simulator)
    : simulator(std::move(simulator)) {
    if (!this->simulator) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'simulator')");
    // Number -1 equals no waiting request, so injected messages reach only registrations with a
    // negative number.
    subscription = this->simulator->asynchronousMessage().Add(
        [this](google::protobuf::Message& message) { NotifyReply(-1, message); });
}

// The subscribed lambda captures this, so it must be removed before the object goes away.
ResponseListener::~ResponseListener() { simulator->asynchronousMessage().Remove(subscription); }

std::uint64_t ResponseListener::RegisterResponse(const google::protobuf::Descriptor* type,
                                                 const google::protobuf::Message* message, int serialNumber,
                                                 bool once, Handler onReply, FailureHandler onFailure) {
    auto registration = std::make_shared<ListenerData>();
    // Number 5 with once false is still stored as one-shot; number -1 with once true stays until
    // the first message of its type.
    registration->once = serialNumber >= 0 ? true : once;
    registration->onResponse = std::move(onReply);
    registration->registerTime = Engine::Time::time();
    registration->serialNumber = serialNumber;
    // The copy lets UnregisterResponse and ModifyResponse use the request after the caller's
    // message is gone.
    if (message) {
        std::shared_ptr<google::protobuf::Message> copy(message->New());
        copy->CopyFrom(*message);
        registration->request = std::move(copy);
    }
    registration->onFailure = std::move(onFailure);
    registration->id = nextId++;
    registration->type = type;
    data[type].push_back(registration);
    return registration->id;
}

void ResponseListener::NotifyReply(int serialNumber, google::protobuf::Message& reply) {
    const auto* type = reply.GetDescriptor();
    auto found = data.find(type);
    if (found == data.end()) return;

    // A handler that delivers again runs at depth 1 and fills buffers[1], while the outer loop
    // still walks buffers[0].
    if (buffers.size() <= depth) buffers.emplace_back();
    List& matches = buffers[depth];
    matches.clear();
    // Reply 7 picks registrations numbered 7 or below 0 and skips number 8.
    for (const auto& registration : found->second)
        if (registration->serialNumber == serialNumber || registration->serialNumber < 0)
            matches.push_back(registration);
    if (matches.empty()) return;

    List& list = found->second;
    // The buffer's shared pointers keep the removed registrations alive until their handlers have
    // run.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Registration& r) {
                                  return r->once && std::find(matches.begin(), matches.end(), r) != matches.end();
                              }),
               list.end());
    // From here on neither found nor list may be used: the entry may be gone, and handlers may
    // change the map.
    if (list.empty()) data.erase(found);

    ++depth;
    const float now = Engine::Time::time();
    // Indexed: a nested delivery at a deeper level may add buffers, never touching this one.
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const ListenerData& registration = *matches[i];
        try {
            // All handlers share one reply object, so a change made for one is seen by the next.
            simulator->ModifyResponse(registration.request.get(), reply);
            // Registered at 10.0 and delivered at 12.5 gives 2.5; now is read once, so slow
            // handlers do not add to it.
            float elapsed = registration.once ? now - registration.registerTime : 0.0f;
            if (registration.onResponse) registration.onResponse(reply, elapsed);
        } catch (...) {
            if (registration.onFailure)
                registration.onFailure(std::current_exception());
            else
                Engine::UnobservedFailures::Report(std::current_exception());
        }
    }
    --depth;
    // Releases the registrations but keeps the buffer for the next delivery at this depth.
    matches.clear();
}

void ResponseListener::UnregisterResponse(const google::protobuf::Descriptor* type,
                                          const google::protobuf::Message* message, int serialNumber) {
    auto found = data.find(type);
    if (found == data.end()) return;
    List& list = found->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Registration& r) {
                                  if (r->serialNumber != serialNumber) return false;
                                  // Without a message only registrations without a request match;
                                  // if just one side has a request, they differ.
                                  if (!message || !r->request) return !message && !r->request;
                                  return Tarsk::Messages::Equals(*message, *r->request);
                              }),
               list.end());
    EraseEmpty(type);
}

// Drops the registrations without calling their failure handlers; nextId runs on, so old ids are
// not reused.
void ResponseListener::Clear() { data.clear(); }

bool ResponseListener::Remove(std::uint64_t id) {
    // The map is keyed by type, not id, so the lists are searched in turn; returning right after
    // the erase avoids the invalidated iterators.
    for (auto it = data.begin(); it != data.end(); ++it) {
        List& list = it->second;
        auto match = std::find_if(list.begin(), list.end(), [&](const Registration& r) { return r->id == id; });
        if (match == list.end()) continue;
        list.erase(match);
        if (list.empty()) data.erase(it);
        return true;
    }
    return false;
}

std::vector<ResponseListener::Registration>
ResponseListener::TakeWaitingOtherType(int serialNumber, const google::protobuf::Descriptor* type) {
    std::vector<Registration> taken;
    for (auto it = data.begin(); it != data.end();) {
        if (it->first == type) {
            ++it;
            continue;
        }
        List& list = it->second;
        for (auto r = list.begin(); r != list.end();) {
            // Permanent registrations stay, as does a one-shot registration under another number.
            if ((*r)->once && (*r)->serialNumber == serialNumber) {
                taken.push_back(*r);
                r = list.erase(r);
            } else {
                ++r;
            }
        }
        // Emptied entries go at once, because HasList reports the mere presence of a key.
        it = list.empty() ? data.erase(it) : std::next(it);
    }
    return taken;
}

std::vector<ResponseListener::Registration> ResponseListener::TakeAllWaiting() {
    std::vector<Registration> taken;
    for (auto it = data.begin(); it != data.end();) {
        List& list = it->second;
        for (auto r = list.begin(); r != list.end();) {
            if ((*r)->serialNumber >= 0) {
                taken.push_back(*r);
                r = list.erase(r);
            } else {
                ++r;
            }
        }
        it = list.empty() ? data.erase(it) : std::next(it);
    }
    // The unordered map yields types in no fixed order; ids grow with each registration, so
    // sorting restores registration order.
    std::sort(taken.begin(), taken.end(), [](const Registration& a, const Registration& b) { return a->id < b->id; });
    return taken;
}

std::size_t ResponseListener::Count(const google::protobuf::Descriptor* type) const {
    auto found = data.find(type);
    return found == data.end() ? 0 : found->second.size();
}

void ResponseListener::EraseEmpty(const google::protobuf::Descriptor* type) {
    auto found = data.find(type);
    if (found != data.end() && found->second.empty()) data.erase(found);
}

} // namespace Tarsk::Connection
