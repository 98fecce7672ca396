#pragma once
// Stand-in of the crash-reporting SDK: records the user and every reported failure; nothing is sent.
// It also receives the crashes the application's default uncaught-failure handler reports.
#include <exception>
#include <string>
#include <vector>

namespace Engine {

struct CrashUser {
    std::string id;
    std::string email;
    std::string name;
    friend bool operator==(const CrashUser&, const CrashUser&) = default;
};

struct CrashReport {
    std::string type; // the failure's class, "Engine::InvalidOperationException"
    std::string message;
};

class CrashReporting {
public:
    static void SetUser(CrashUser user);
    static const CrashUser& currentUser();
    static void ReportException(std::exception_ptr error);
    static const std::vector<CrashReport>& reports();
};

} // namespace Engine
