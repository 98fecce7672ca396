#pragma once
// The object morpher bound to the game's targets: position and state-switch parameters.
#include "engine/scene/SceneObject.h"
#include "ui/morpher/ComplexMorpher.h"
#include "ui/morpher/DefaultMorphDefinition.h"
#include "ui/morpher/MorphTarget.h"
#include "ui/morpher/Morpher.h"

namespace Tarsk::Code::TarskMorpher {

// The library's definitions, then "stateswitch".
class TarskMorphDefinition : public ZEV::ObjectMorpher::DefaultMorphDefinition {
protected:
    void CreateDefinitions() override;
};

// A concrete target class tied to TarskMorphDefinition, so that the morphers below work with the
// game's set of parameters. It adds no stored fields to its base.
class TarskMorphTarget : public ZEV::ObjectMorpher::MorphTarget<TarskMorphDefinition> {
public:
    TarskMorphTarget() = default;
    using TargetBase = ZEV::ObjectMorpher::MorphTarget<TarskMorphDefinition>;
    ENGINE_DECLARE_FIELDS(TarskMorphTarget)
};

// Fixes the template arguments in one place, so callers need not repeat the target and definition
// types and cannot pair them differently by accident.
class TarskMorpher {
public:
    using Morpher = ZEV::ObjectMorpher::Morpher<TarskMorphTarget, TarskMorphDefinition>;
    using ComplexMorpher = ZEV::ObjectMorpher::ComplexMorpher<TarskMorphTarget, TarskMorphDefinition>;

    static Morpher Create(Engine::Ref<TarskMorphTarget> begin, Engine::Ref<TarskMorphTarget> end) {
        return Morpher(std::move(begin), std::move(end));
    }
    // Takes whole scene objects, where Create takes one explicit pair of targets. The morpher is
    // returned unstarted, so the caller can configure it first.
    static ComplexMorpher CreateComplex(Engine::Ref<Engine::SceneObject> begin, Engine::Ref<Engine::SceneObject> end) {
        return ComplexMorpher(std::move(begin), std::move(end));
    }
};

} // namespace Tarsk::Code::TarskMorpher
