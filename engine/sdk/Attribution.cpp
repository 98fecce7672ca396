/*
 * Records each SDK call as a name with a JSON array of arguments, and passes simulated conversion
 * results to the receiver given to Initialize. The receiver lives in a process-wide state, while
 * the calls go to a log obtained from SdkCallLog. The Simulate methods add nothing to that log and
 * need an earlier Initialize with a receiver.
 */
#include "engine/sdk/Attribution.h"

#include "engine/app/Application.h"
#include "engine/base/Debug.h"

namespace Engine {

namespace {
struct State {
    Ref<IConversionDataReceiver> receiver;
};
State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the reset hook points at it
        // A reset assigns a fresh State in place, which drops the receiver but keeps the address
        // that the hook and S() use.
        Application::AddResetHook([s] { *s = State(); });
        return s;
    }();
    return *state;
}
// Only its address is used, as the argument that asks SdkCallLog for this log; the value is never
// read.
int tag;
std::vector<SdkCall>& Log() {
    return detail::SdkCallLog(&tag);
}

template <class F> void ToReceiver(F call) {
    // A local copy, so a callback that calls Initialize again replaces the stored receiver without
    // reassigning the one being called.
    auto receiver = S().receiver;
    if (!receiver) {
        Debug::LogWarning("Attribution: no conversion data receiver");
        return;
    }
    call(*receiver);
}
} // namespace

void Attribution::Initialize(const std::string& devKey, const std::string& appId,
                             const Ref<IConversionDataReceiver>& receiver) {
    S().receiver = receiver;
    // Stays JSON null when the receiver has no object, so the recorded call still has three
    // arguments.
    Json target = nullptr;
    if (auto* object = receiver.object()) target = object->name();
    Log().push_back({"Initialize", Json::array({devKey, appId, target})});
}
void Attribution::SetCustomerUserId(const std::string& id) {
    Log().push_back({"SetCustomerUserId", Json::array({id})});
}
void Attribution::Start() {
    Log().push_back({"Start", Json::array()});
}
void Attribution::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) {
    // Starts as an object so that an event without parameters records {} and not null. The name
    // "level" with n = "3" is recorded as ["level", {"n": "3"}].
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    Log().push_back({"SendEvent", Json::array({name, values})});
}
void Attribution::DebugLog(const std::string& name, const std::string& text) {
    Log().push_back({"DebugLog", Json::array({name, text})});
}
const std::vector<SdkCall>& Attribution::calls() {
    return Log();
}

void Attribution::SimulateConversionDataSuccess(const std::string& data) {
    ToReceiver([&](IConversionDataReceiver& r) { r.onConversionDataSuccess(data); });
}
void Attribution::SimulateConversionDataFail(const std::string& error) {
    ToReceiver([&](IConversionDataReceiver& r) { r.onConversionDataFail(error); });
}
void Attribution::SimulateAppOpenAttribution(const std::string& data) {
    ToReceiver([&](IConversionDataReceiver& r) { r.onAppOpenAttribution(data); });
}
void Attribution::SimulateAppOpenAttributionFailure(const std::string& error) {
    ToReceiver([&](IConversionDataReceiver& r) { r.onAppOpenAttributionFailure(error); });
}

} // namespace Engine
