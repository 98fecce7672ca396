#pragma once
// Objects by the exact type they were registered under. Get of a type nobody registered makes one with
// its default constructor, registers it and returns it, so every caller shares the same object; a key
// stored with none yields none.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/base/TypeName.h"
#include "engine/base/Exceptions.h"

namespace Tarsk::Code {

template <class T> class ServiceLocator {
public:
    // Stores the instance under U (replacing); an object that is not a T throws InvalidCastException.
    template <class U> std::shared_ptr<U> Add(std::shared_ptr<U> instance) {
        std::shared_ptr<T> stored;
        if (instance) {
            if constexpr (std::is_convertible_v<U*, T*>) {
                stored = instance;
            } else {
                stored = std::dynamic_pointer_cast<T>(instance);
                if (!stored)
                    throw Engine::InvalidCastException("Unable to cast object of type '" +
                                                       ZEV::Base::TypeName::OfObject(*instance) +
                                                       "' to type '" + ZEV::Base::TypeName::Of<T>() + "'.");
            }
        }
        instances[std::type_index(typeid(U))] = std::move(stored);
        return instance;
    }

    template <class U>
    requires std::is_default_constructible_v<U> std::shared_ptr<U> Add() {
        return Add<U>(std::make_shared<U>());
    }

    template <class U>
    requires std::is_default_constructible_v<U> std::shared_ptr<U> Get() {
        auto found = instances.find(std::type_index(typeid(U)));
        if (found == instances.end()) return Add<U>();
        // Stored from a U under U's key, so the cast finds it again.
        return std::dynamic_pointer_cast<U>(found->second);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<T>> instances;
};

} // namespace Tarsk::Code
