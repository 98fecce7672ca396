/*
 * Holds a list of named commands and runs them by name through an invoker stored beside each one.
 * Static commands look their method up in a process-wide table keyed by type and method name,
 * which is filled by RegisterStaticMethod and shared by all consoles. Execute turns each failure
 * it detects into a warning and a false result.
 */
#include "engine/sdk/DebugConsole.h"

#include <map>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"

namespace Engine {

namespace {
std::map<std::pair<std::string, std::string>, DebugConsole::StaticMethod>& StaticMethods() {
    static auto* methods = [] {
        auto* m = new std::map<std::pair<std::string, std::string>,
                               DebugConsole::StaticMethod>(); // for the process
        // A reset empties the table but not the consoles' command lists, so a static command that
        // outlives it finds no method until that method is registered again.
        Application::AddResetHook([m] { m->clear(); });
        return m;
    }();
    return *methods;
}
} // namespace

// The two lists run in parallel: Execute uses one index for both, so they must grow together and
// keep the same order.
void DebugConsole::Add(Command command, Invoker invoker) {
    commands_.push_back(std::move(command));
    invokers_.push_back(std::move(invoker));
}

void DebugConsole::AddStaticCommand(const std::string& command, const std::string& description,
                                    const std::string& methodName, const std::string& typeName,
                                    std::vector<std::vector<std::string>> parameterValueLists) {
    // The lookup happens on each run, so the method may be registered after the command, or
    // replaced later. Its return value is dropped; true means only that it was found and called.
    Invoker invoker = [typeName](const std::string& method, std::span<const std::any> args) {
        auto& methods = StaticMethods();
        auto it = methods.find({typeName, method});
        if (it == methods.end()) return false;
        it->second(args);
        return true;
    };
    Add({command, description, methodName, typeName, true, std::move(parameterValueLists)},
        std::move(invoker));
}

void DebugConsole::RegisterStaticMethod(const std::string& typeName, const std::string& methodName,
                                        StaticMethod method) {
    StaticMethods()[{typeName, methodName}] = std::move(method);
}

bool DebugConsole::Execute(const std::string& command, std::span<const std::any> arguments) {
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        // The first match decides the result, so a later command with the same name is never
        // reached, even when the first one fails.
        if (commands_[i].command != command) continue;
        const Command& c = commands_[i];
        // An empty invoker marks a command added with a none instance; calling it would throw
        // bad_function_call.
        if (!invokers_[i]) {
            Debug::LogWarning("Command '" + command + "' has no receiver object");
            return false;
        }
        try {
            if (!invokers_[i](c.methodName, arguments)) {
                Debug::LogWarning("Command '" + command + "' finds no method " + c.methodName);
                return false;
            }
        } catch (const std::exception& e) {
            Debug::LogWarning("Command '" + command + "' failed: " + e.what());
            return false;
        }
        return true;
    }
    Debug::LogWarning("Unknown command '" + command + "'");
    return false;
}

} // namespace Engine

// The stored fields of DebugConsole's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::DebugConsole, Behaviour)
