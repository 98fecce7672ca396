/*
 * Indexes parameter definitions by type and by name. Both lookups go through EnsureRegistry, which
 * runs the CreateDefinitions overrides, collects what they hand to RegisterDefinition and fills
 * the two maps.
 */
#include "ui/morpher/MorphDefinition.h"

#include <utility>

#include "engine/base/Exceptions.h"

namespace ZEV::ObjectMorpher {

namespace {

std::shared_ptr<MorphParameterDefinition>
Find(const std::unordered_map<std::string, std::shared_ptr<MorphParameterDefinition>>& map,
     const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

std::shared_ptr<MorphParameterDefinition> MorphDefinition::GetDefinitionForType(const std::string& type) {
    EnsureRegistry();
    return Find(typeToDefinition, type);
}

std::shared_ptr<MorphParameterDefinition> MorphDefinition::GetDefinitionForName(const std::string& name) {
    EnsureRegistry();
    return Find(nameToDefinition, name);
}

void MorphDefinition::RegisterDefinition(std::shared_ptr<MorphParameterDefinition> definition) {
    if (!definition) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'definition')");
    if (!definitions) definitions.emplace();
    definitions->push_back(std::move(definition));
}

void MorphDefinition::EnsureRegistry() {
    if (built) return;
    // Starts from an empty list, so the registry holds just what CreateDefinitions registers
    // during this build.
    definitions.emplace();
    CreateDefinitions();
    // Filled locally and moved into the members after the whole list has passed, so a duplicate
    // never leaves half-filled maps behind.
    std::unordered_map<std::string, std::shared_ptr<MorphParameterDefinition>> byType;
    std::unordered_map<std::string, std::shared_ptr<MorphParameterDefinition>> byName;
    for (const auto& definition : *definitions) {
        std::string duplicate;
        // The name is tried only when the type was new, so a definition that clashes on both is
        // reported by its type.
        if (!byType.emplace(definition->Type(), definition).second)
            duplicate = "Morph parameter type \"" + definition->Type() + "\" is registered twice";
        else if (!byName.emplace(definition->Name(), definition).second)
            duplicate = "Morph parameter name \"" + definition->Name() + "\" is registered twice";
        if (!duplicate.empty()) {
            // A failed build keeps nothing, so every later lookup reports the same duplicate.
            definitions.reset();
            throw Engine::ArgumentException(duplicate);
        }
    }
    typeToDefinition = std::move(byType);
    nameToDefinition = std::move(byName);
    // Set last: after an exception it stays false and the next lookup builds again.
    built = true;
}

} // namespace ZEV::ObjectMorpher
