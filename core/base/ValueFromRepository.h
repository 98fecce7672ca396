#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/base/ValueRepository.h"
#include "core/base/ValueRepositoryRef.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"

namespace ZEV::Base {

template <class... T>
class ValueFromRepository;

// An authored field that holds a literal or the name of a value library entry.
template <>
class ValueFromRepository<> {
public:
    virtual ~ValueFromRepository() = default;
    // The names that can be chosen (those of the repository), none without a repository.
    virtual std::vector<std::string> AllValuesInRepositories() const = 0;
};

template <class T>
class ValueFromRepository<T> : public ValueFromRepository<> {
public:
    ValueFromRepository() = default;

    // Set by the owner once it has the library; until then, and once the library is destroyed, a value
    // that uses the library cannot be read. The repository is valid within the current call only.
    const ValueRepository<T>* Repository() const { return repository.get(); }
    void SetRepository(ValueRepositoryRef<T> newRepository) { repository = std::move(newRepository); }

    const T& Value() const {
        if (!useValueFromLibrary) return value;
        const ValueRepository<T>* live = repository.get();
        if (!live) throw Engine::NullReferenceException();
        return live->GetValue(idFromLibrary);
    }
    // A written literal wins over the library from now on.
    void SetValue(T newValue) {
        value = std::move(newValue);
        useValueFromLibrary = false;
    }

    std::vector<std::string> AllValuesInRepositories() const override {
        const ValueRepository<T>* live = repository.get();
        return live ? live->AllValues() : std::vector<std::string>{};
    }

    bool useValueFromLibrary = false;
    std::string idFromLibrary;
    T value{};

    using Self = ValueFromRepository<T>;
    ENGINE_FIELDS(Self, useValueFromLibrary, idFromLibrary, value)

private:
    ValueRepositoryRef<T> repository;
};

} // namespace ZEV::Base
