#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/morpher/MorphParameterDefinition.h"

namespace ZEV::ObjectMorpher {

// The parameter types a kind of morph target knows. Derived definitions override CreateDefinitions,
// call the base and then RegisterDefinition once per added definition. The registry is built on the
// first lookup; what is registered after that is not found.
class MorphDefinition {
public:
    MorphDefinition() = default;
    virtual ~MorphDefinition() = default;
    MorphDefinition(const MorphDefinition&) = delete;
    MorphDefinition& operator=(const MorphDefinition&) = delete;

    // None when nothing is registered under it. Two definitions with one type, or one name, fail every
    // lookup with ArgumentException naming the duplicate.
    std::shared_ptr<MorphParameterDefinition> GetDefinitionForType(const std::string& type);
    std::shared_ptr<MorphParameterDefinition> GetDefinitionForName(const std::string& name);

protected:
    virtual void CreateDefinitions() {}
    // ArgumentNullException for none.
    void RegisterDefinition(std::shared_ptr<MorphParameterDefinition> definition);

private:
    void EnsureRegistry();

    std::optional<std::vector<std::shared_ptr<MorphParameterDefinition>>> definitions;
    std::unordered_map<std::string, std::shared_ptr<MorphParameterDefinition>> typeToDefinition;
    std::unordered_map<std::string, std::shared_ptr<MorphParameterDefinition>> nameToDefinition;
    bool built = false;
};

} // namespace ZEV::ObjectMorpher
