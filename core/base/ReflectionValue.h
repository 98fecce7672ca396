#pragma once
// Reads, writes or runs a named member of an object, through the members its type declares with the
// engine's Fields (stored fields, run-time members, properties and methods); nothing scans types.
#include <any>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace ZEV::Base {

// A member name declared twice on one type (overloads) cannot be told apart by name.
class AmbiguousMatchException : public Engine::Exception {
public:
    AmbiguousMatchException() : Engine::Exception("Ambiguous match found.") {}
    explicit AmbiguousMatchException(const std::string& message) : Engine::Exception(message) {}
};

// An object seen through its declared members: the member table of its run-time type (engine
// objects) or of its declared type (other classes), and its address as that type. No table when the
// type declares no members.
struct ReflectedObject {
    const Engine::FieldTable* type = nullptr;
    void* owner = nullptr;

    template <class T>
    static ReflectedObject Of(T& object) {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_base_of_v<Engine::Object, U>) {
            const Engine::FieldTable& table = object.GetFieldTable();
            return {&table, table.FromObject(const_cast<U*>(&object))};
        } else if constexpr (Engine::FieldTable::Declares<U>) {
            return {&Engine::FieldTable::Of<U>(), const_cast<U*>(&object)};
        } else {
            return {};
        }
    }
};

class ReflectionValue {
public:
    // field: read and written directly; getter: read through (a property or a method with a
    // result); setter: written or run through (a property, or a method without result).
    ReflectionValue(const Engine::FieldTable& type, const Engine::FieldInfo* field, const Engine::FieldInfo* getter,
                    const Engine::FieldInfo* setter);

    // None for no member. A method without result becomes the setter, any other method the getter.
    static std::optional<ReflectionValue> Create(const Engine::FieldTable& type, const Engine::FieldInfo* member);
    // The member named `name`: a field first, then a property, then a method; none when there is
    // none. A name declared twice for one kind on one type is ambiguous.
    static std::optional<ReflectionValue> Create(const Engine::FieldTable& type, std::string_view name);

    // `object` is an instance of the type the value was created for. A missing accessor is a
    // null-reference error; failures of the member reach the caller.
    std::any GetValue(void* object) const;
    void SetValue(void* object, const std::any& value);
    void Run(void* object) const;

    template <class T>
    std::any GetValue(T& object) const {
        return GetValue(OwnerOf(object));
    }
    template <class T>
    void SetValue(T& object, const std::any& value) {
        SetValue(OwnerOf(object), value);
    }
    template <class T>
    void Run(T& object) const {
        Run(OwnerOf(object));
    }

    const Engine::FieldInfo* Field() const { return field; }
    const Engine::FieldInfo* Getter() const { return getter; }
    const Engine::FieldInfo* Setter() const { return setter; }

private:
    template <class T>
    void* OwnerOf(T& object) const {
        const ReflectedObject reflected = ReflectedObject::Of(object);
        if (reflected.type != type) throw Engine::InvalidCastException("The object is not a " + type->typeName());
        return reflected.owner;
    }
    // The address of the object as the type that declares the member.
    static void* DeclaringOwner(const Engine::FieldTable& type, void* object, const Engine::FieldInfo* member);

    const Engine::FieldTable* type;
    const Engine::FieldInfo* field;
    const Engine::FieldInfo* getter;
    const Engine::FieldInfo* setter;
    // Reused by every write through a method, so a write creates no argument list.
    std::array<std::any, 1> setParameters;
};

} // namespace ZEV::Base
