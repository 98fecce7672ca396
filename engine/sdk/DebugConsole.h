#pragma once
// Stand-in of the in-game debug console (made from the console template): commands bound to an
// instance's method, called by name through the instance's Fields method table, or to a static method
// registered with RegisterStaticMethod under a type name. Nothing is drawn.
#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class DebugConsole : public Behaviour {
public:
    using StaticMethod = std::function<std::any(std::span<const std::any>)>;

    struct Command {
        std::string command;
        std::string description;
        std::string methodName;
        std::string typeName; // the static command's type; the instance's type name otherwise
        bool isStatic = false;
        std::vector<std::vector<std::string>> parameterValueLists;
    };

    DebugConsole() = default;

    // A none instance registers the command without a receiver (running it warns).
    template <class T>
    void AddInstanceCommand(const std::string& command, const std::string& description,
                            const std::string& methodName, const std::shared_ptr<T>& instance,
                            std::vector<std::vector<std::string>> parameterValueLists = {});
    void AddStaticCommand(const std::string& command, const std::string& description,
                          const std::string& methodName, const std::string& typeName,
                          std::vector<std::vector<std::string>> parameterValueLists = {});
    static void RegisterStaticMethod(const std::string& typeName, const std::string& methodName,
                                     StaticMethod method);

    void HideLogWindow() { logWindowShown_ = false; }
    void ShowLogWindow() { logWindowShown_ = true; }
    bool logWindowShown() const { return logWindowShown_; }
    const std::vector<Command>& commands() const { return commands_; }

    // Runs the first command of that name; false (with one warning) when there is none, its receiver
    // or method is missing, or the call fails.
    bool Execute(const std::string& command, std::span<const std::any> arguments = {});

    ENGINE_DECLARE_FIELDS(DebugConsole)

private:
    // Calls the method on the instance; false when the receiver is gone or has no such method.
    using Invoker = std::function<bool(const std::string& method, std::span<const std::any> args)>;
    void Add(Command command, Invoker invoker);

    std::vector<Command> commands_;
    std::vector<Invoker> invokers_;
    bool logWindowShown_ = false;
};

template <class T>
void DebugConsole::AddInstanceCommand(const std::string& command, const std::string& description,
                                      const std::string& methodName, const std::shared_ptr<T>& instance,
                                      std::vector<std::vector<std::string>> parameterValueLists) {
    Invoker invoker;
    std::string typeName;
    if (instance) {
        typeName = Fields::TableOf(*instance).typeName();
        invoker = [weak = std::weak_ptr<T>(instance)](const std::string& method,
                                                      std::span<const std::any> args) {
            auto target = weak.lock();
            if (!target || !Fields::Has(*target, method)) return false;
            Fields::Call(*target, method, args);
            return true;
        };
    }
    Add({command, description, methodName, typeName, false, std::move(parameterValueLists)},
        std::move(invoker));
}

} // namespace Engine
