#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "ui/morpher/MorphDefinition.h"
#include "ui/morpher/MorphParameter.h"

namespace ZEV::ObjectMorpher {

template <class... T>
class MorphTarget;

// The common base of all morph targets.
template <>
class MorphTarget<> : public Engine::Behaviour {
public:
    using Self = MorphTarget<>;
    ENGINE_DERIVED_FIELDS(Self, Engine::Behaviour)

protected:
    MorphTarget() = default;
};

// A view element's list of morph parameters. The definition is shared by all targets of one definition
// class and made when it is first asked for.
template <class TDefinition>
class MorphTarget<TDefinition> : public MorphTarget<> {
    static_assert(std::is_base_of_v<MorphDefinition, TDefinition>,
                  "a morph target's definition is a MorphDefinition");

public:
    static TDefinition& Definition() {
        static TDefinition definition;
        return definition;
    }

    const std::vector<MorphParameter>& Parameters() const { return parameters; }
    const std::string& TargetName() const { return targetName; }
    void SetTargetName(std::string name) { targetName = std::move(name); }
    bool Hide() const { return hide; }

    // The first parameter with that id; valid within the current call; none when there is none.
    const MorphParameter* GetParameter(const std::string& id) const {
        for (const MorphParameter& parameter : parameters)
            if (parameter.id == id) return &parameter;
        return nullptr;
    }

    std::string targetName;
    bool hide = false;
    std::vector<MorphParameter> parameters;

    using Self = MorphTarget<TDefinition>;
    ENGINE_DERIVED_FIELDS(Self, MorphTarget<>, targetName, hide, parameters)

protected:
    MorphTarget() = default;
};

} // namespace ZEV::ObjectMorpher
