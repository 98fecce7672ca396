#pragma once
// The registry of debug console commands. Each module that owns a command method registers its row:
// the command's name and help, the method (called by name through the owner's Fields method table),
// the context key its system is found under (the declaring class when absent), whether its value lists
// need the content model, the content catalogue of each leading parameter, and each parameter's kind
// (an enumeration's names, or none).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/sdk/DebugConsole.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

enum class DebugParameterType { None = 0, PreyId = 1, PreyTokenId = 2, LocationId = 3, WeaponTokenId = 4, EventId = 5 };
ENGINE_ENUM_NAMES(DebugParameterType, None, PreyId, PreyTokenId, LocationId, WeaponTokenId, EventId)

// One parameter of a command method: an enumeration lists its names, whatever the catalogue says.
struct DebugCommandParameter {
    std::optional<std::vector<std::string>> enumNames;

    static DebugCommandParameter Plain() { return {}; }
    template <class E> static DebugCommandParameter Enum() {
        DebugCommandParameter parameter;
        parameter.enumNames.emplace();
        for (const auto& [value, name] : EnumNames(E{})) parameter.enumNames->emplace_back(name);
        return parameter;
    }
};

// A command row (the command marker of a method).
struct CommandAttribute {
    using Registrar = std::function<void(Engine::DebugConsole& console, const CommandAttribute& row,
                                         const std::shared_ptr<ISystem>& instance,
                                         std::vector<std::vector<std::string>> valueLists)>;

    std::string Command;
    std::string Description;
    // The key of the owning system in the context; none: the declaring class.
    std::optional<std::type_index> Type;
    bool NeedsContent = false;
    std::vector<DebugParameterType> DebugParameterTypes;

    std::type_index DeclaringClass = typeid(void);
    std::string MethodName;
    std::vector<DebugCommandParameter> Parameters;
    // Static methods are registered under this type name (RegisterStaticMethod).
    bool IsStatic = false;
    std::string StaticTypeName;
    // Adds the instance command with the owner's own type (set by DebugCommandRegistry::Instance).
    Registrar AddInstance;

    std::type_index Key() const { return Type ? *Type : DeclaringClass; }
};

class DebugCommandRegistry {
public:
    // A row for an instance method of Owner; Owner declares the method through its Fields.
    template <class Owner>
    static CommandAttribute Instance(std::string command, std::string description, std::string methodName,
                                     std::optional<std::type_index> type, bool needsContent,
                                     std::vector<DebugParameterType> parameterTypes = {},
                                     std::vector<DebugCommandParameter> parameters = {}) {
        CommandAttribute row{std::move(command), std::move(description), type, needsContent,
                             std::move(parameterTypes), typeid(Owner), std::move(methodName),
                             std::move(parameters), false, {}, {}};
        row.AddInstance = [](Engine::DebugConsole& console, const CommandAttribute& r,
                             const std::shared_ptr<ISystem>& instance,
                             std::vector<std::vector<std::string>> lists) {
            console.AddInstanceCommand(r.Command, r.Description, r.MethodName,
                                       std::dynamic_pointer_cast<Owner>(instance), std::move(lists));
        };
        return row;
    }

    // Returns a handle for Unregister. Rows are offered in registration order.
    static int Register(CommandAttribute row);
    static void Unregister(int handle);
    // Every row, the debug system's own first.
    static std::vector<CommandAttribute> Rows();
};

} // namespace Tarsk::Systems
