#pragma once
// Stand-in of the support-desk SDK: records every call with its arguments (options are ordered JSON
// objects, so tests compare them whole); nothing is shown or sent, nothing given is logged. Callbacks
// come only from the Simulate calls of tests, on the main thread: they call ConversationBegan or
// ConversationEnded (a method registered through Fields) on the components of the scene object named
// by the receiver option.
#include <string>
#include <vector>

#include "engine/sdk/SdkCall.h"

namespace Engine {

struct SupportUser {
    std::string identifier;
    std::string email;
    std::string name;
};

class SupportDesk {
public:
    static constexpr const char* kCallbackReceiverKey = "callbackReceiver";
    static constexpr const char* kCustomIssueFieldsKey = "customIssueFields";

    static void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                        const Json& options);
    static void RegisterDelegates();
    static void RequestUnreadMessagesCount();
    static void Login(const SupportUser& user);
    static void ShowConversation(const Json& options);
    static void Logout();
    static const std::vector<SdkCall>& calls();

    static void SimulateConversationBegan();
    static void SimulateConversationEnded();
};

namespace detail {
// Calls a method without parameters by name on every component of the named scene object that
// registers one; warns once when there is no such object or no such method.
void SendToSceneObject(const std::string& objectName, const std::string& method);
} // namespace detail

} // namespace Engine
