#pragma once
// Run-time type identity: exact comparison, full and simple names, an instance test (by class, base
// class or interface) and, for engine objects that can be default-constructed, a factory (what
// AddComponent(Type) and Instantiate use). Names come from the C++ type with "::" written as ".", so
// ZEV::Layouts::DynamicLayout reads "ZEV.Layouts.DynamicLayout" (simple name "DynamicLayout").
// Type::Of<T>() is defined in engine/scene/Object.h.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class Object;

namespace detail {
struct TypeInfo {
    explicit TypeInfo(const std::type_info& t) : index(t) {}
    std::type_index index;
    std::string fullName;
    std::string simpleName;
    bool (*isInstance)(const Object*) = nullptr;
    std::shared_ptr<Object> (*create)() = nullptr;
    bool isComponent = false;
};

// Registers (or completes) the record of a type; the first non-null functions win.
TypeInfo& RegisterType(const std::type_info& type, bool (*isInstance)(const Object*),
                       std::shared_ptr<Object> (*create)());
// The record of a type seen only at run time (names, exact instance test).
const TypeInfo& LookupType(const std::type_info& type);
// "ZEV::Base::Foo<int>" -> "ZEV.Base.Foo<int>".
std::string TypeFullName(const std::type_info& type);
// The last dotted segment outside template arguments.
std::string SimpleName(const std::string& fullName);
} // namespace detail

class Type {
public:
    Type() = default;
    explicit Type(const detail::TypeInfo* info) : info_(info) {}

    template <class T>
    static Type Of();
    static Type Of(const std::type_info& type) { return Type(&detail::LookupType(type)); }
    static Type Of(const Object& object);

    bool IsValid() const { return info_ != nullptr; }
    const std::string& FullName() const;
    const std::string& Name() const;
    std::type_index index() const { return info_ ? info_->index : std::type_index(typeid(void)); }

    // True when the object is of this type or derives from it (exactly this type when the type was
    // only ever seen as the run-time type of an object).
    bool IsInstance(const Object* object) const;
    bool IsComponent() const { return info_ && info_->isComponent; }
    bool CanCreate() const { return info_ && info_->create; }
    // A new default-constructed instance, not yet placed anywhere (engine use).
    std::shared_ptr<Object> CreateInstance() const;

    friend bool operator==(const Type& a, const Type& b) { return a.index() == b.index(); }

private:
    const detail::TypeInfo* info_ = nullptr;
};

} // namespace Engine

template <>
struct std::hash<Engine::Type> {
    std::size_t operator()(const Engine::Type& t) const noexcept { return std::hash<std::type_index>()(t.index()); }
};
