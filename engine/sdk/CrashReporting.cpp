#include "engine/sdk/CrashReporting.h"

#include <typeinfo>

#include "engine/app/Application.h"
#include "engine/scene/Type.h"

namespace Engine {

namespace {
struct State {
    CrashUser user;
    std::vector<CrashReport> reports;
};

State& S() {
    static State* state = [] {
        auto* s = new State(); // lives for the process: the hooks point at it
        Application::AddResetHook([s] { *s = State(); });
        Application::SetCrashReportHook([](std::exception_ptr e) { CrashReporting::ReportException(e); });
        return s;
    }();
    return *state;
}

// A program that links the crash reporter has its crashes reported from the start.
[[maybe_unused]] const bool registered = (S(), true);
} // namespace

void CrashReporting::SetUser(CrashUser user) {
    S().user = std::move(user);
}
const CrashUser& CrashReporting::currentUser() {
    return S().user;
}

void CrashReporting::ReportException(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        S().reports.push_back({detail::TypeFullName(typeid(e)), e.what()});
    } catch (...) {
        S().reports.push_back({"unknown", ""});
    }
}

const std::vector<CrashReport>& CrashReporting::reports() {
    return S().reports;
}

} // namespace Engine
