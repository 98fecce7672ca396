#pragma once
#include <memory>
#include <string>

#include "core/base/SerializableDictionary.h"
#include "core/base/ValueRepository.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ZEV::Base {

// Authored named values of eight kinds, with an optional base library consulted for names this one
// lacks. The repositories are run-time views over the stored dictionaries, made on first access and
// kept with the library; they are neither stored nor copied.
class ValueLibrary : public Engine::DataAsset {
public:
    ValueLibrary() = default;

    const Engine::Ref<ValueLibrary>& BaseLibrary() const { return baseLibrary; }

    const ValueRepository<bool>& Bools() const;
    const ValueRepository<int>& Ints() const;
    const ValueRepository<float>& Floats() const;
    const ValueRepository<std::string>& Strings() const;
    const ValueRepository<Engine::Vector2>& Vectors2() const;
    const ValueRepository<Engine::Vector3>& Vectors3() const;
    const ValueRepository<Engine::Color>& Colors() const;
    const ValueRepository<Engine::AnimationCurve>& Curves() const;

    Engine::Ref<ValueLibrary> baseLibrary;
    SerializableDictionary<std::string, bool> bools;
    SerializableDictionary<std::string, int> ints;
    SerializableDictionary<std::string, float> floats;
    SerializableDictionary<std::string, std::string> strings;
    SerializableDictionary<std::string, Engine::Vector2> vectors2;
    SerializableDictionary<std::string, Engine::Vector3> vectors3;
    SerializableDictionary<std::string, Engine::Color> colors;
    SerializableDictionary<std::string, Engine::AnimationCurve> curves;

    ENGINE_DECLARE_FIELDS(ValueLibrary)

private:
    template <class T>
    using Cache = std::unique_ptr<ValueRepository<T>>;

    mutable Cache<bool> boolRepository;
    mutable Cache<int> intRepository;
    mutable Cache<float> floatRepository;
    mutable Cache<std::string> stringsRepository;
    mutable Cache<Engine::Vector2> vectors2Repository;
    mutable Cache<Engine::Vector3> vectors3Repository;
    mutable Cache<Engine::Color> colorsRepository;
    mutable Cache<Engine::AnimationCurve> curvesRepository;
};

} // namespace ZEV::Base
