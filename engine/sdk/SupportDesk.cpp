/*
 * Appends each SDK request to a call log, and reads that log back to decide where simulated
 * callbacks go. A Simulate call takes the receiver's name from the newest Install entry and passes
 * it to SendToSceneObject, which finds the object and invokes the method on its components through
 * their field tables.
 */
#include "engine/sdk/SupportDesk.h"

#include "engine/base/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
int tag; // identifies this stand-in's call log
std::vector<SdkCall>& Log() {
    return detail::SdkCallLog(&tag);
}

std::string ReceiverName() {
    // The receiver of the last installation.
    const auto& calls = Log();
    // Newest first, and the search ends at the first Install met: after one with receiver A and
    // then one without a receiver, the result is empty, not A.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method != "Install") continue;
        // Install logs apiKey, domainName, appId and options in that order, so options is at index
        // 3.
        const Json& options = it->arguments.at(3);
        auto found = options.find(SupportDesk::kCallbackReceiverKey);
        if (found != options.end() && found->is_string()) return found->get<std::string>();
        return {};
    }
    return {};
}
} // namespace

void detail::SendToSceneObject(const std::string& objectName, const std::string& method) {
    auto object = objectName.empty() ? Ref<SceneObject>() : SceneObject::Find(objectName);
    if (!object) {
        Debug::LogWarning("SendMessage: no scene object named '" + objectName + "' to receive " + method);
        return;
    }
    bool reached = false;
    for (auto& component : object->GetComponents<Component>()) {
        const FieldInfo* info = component->GetFieldTable().Find(method);
        // A registered member that is not a method, or a method that takes parameters, is passed
        // over even when the name matches.
        if (!info || info->role() != MemberRole::Method || info->ParameterCount() != 0) continue;
        // Set before the call, so a receiver that throws does not also cause the no-receiver
        // warning.
        reached = true;
        try {
            Fields::Call(*component, method);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    if (!reached) Debug::LogWarning("SendMessage " + method + " has no receiver on '" + objectName + "'");
}

void SupportDesk::Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                          const Json& options) {
    Log().push_back({"Install", Json::array({apiKey, domainName, appId, options})});
}
void SupportDesk::RegisterDelegates() {
    Log().push_back({"RegisterDelegates", Json::array()});
}
void SupportDesk::RequestUnreadMessagesCount() {
    Log().push_back({"RequestUnreadMessagesCount", Json::array()});
}
void SupportDesk::Login(const SupportUser& user) {
    Log().push_back({"Login", Json::array({user.identifier, user.email, user.name})});
}
void SupportDesk::ShowConversation(const Json& options) {
    Log().push_back({"ShowConversation", Json::array({options})});
}
void SupportDesk::Logout() {
    Log().push_back({"Logout", Json::array()});
}
const std::vector<SdkCall>& SupportDesk::calls() {
    return Log();
}

void SupportDesk::SimulateConversationBegan() {
    detail::SendToSceneObject(ReceiverName(), "ConversationBegan");
}
void SupportDesk::SimulateConversationEnded() {
    detail::SendToSceneObject(ReceiverName(), "ConversationEnded");
}

} // namespace Engine
