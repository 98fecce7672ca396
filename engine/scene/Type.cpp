/*
 * Keeps one record per C++ type, found by its type_index, and answers the Type queries from it. A
 * record is made with its names the first time a type is looked up or registered; RegisterType
 * then adds the instance test and the factory. Type holds only a pointer to a record, so a Type
 * taken before registration gains both once they are filled in.
 */
#include "engine/scene/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace detail {

namespace {
std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>>& Registry() {
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> registry;
    return registry;
}

TypeInfo& Entry(const std::type_info& type) {
    // operator[] leaves a null slot for a type not met before, which is filled once. The record
    // sits behind a unique_ptr, so map growth doesn't move it under the pointers that Type values
    // hold.
    auto& slot = Registry()[std::type_index(type)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>(type);
        slot->fullName = TypeFullName(type);
        slot->simpleName = SimpleName(slot->fullName);
    }
    return *slot;
}
} // namespace

std::string TypeFullName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle falls back to the raw type name. The buffer comes from malloc, hence free
    // rather than delete; free accepts the null of a failure.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string SimpleName(const std::string& fullName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        // Dots inside brackets don't count. "ZEV.Base.Foo<A.B>" moves start to 4, then 9, skips
        // the dot at depth 1 and gives "Foo<A.B>".
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (c == '.' && depth == 0) start = i + 1;
    }
    return fullName.substr(start);
}

TypeInfo& RegisterType(const std::type_info& type, bool (*isInstance)(const Object*),
                       std::shared_ptr<Object> (*create)()) {
    TypeInfo& info = Entry(type);
    if (!info.isInstance) info.isInstance = isInstance;
    if (!info.create) info.create = create;
    return info;
}

const TypeInfo& LookupType(const std::type_info& type) { return Entry(type); }

} // namespace detail

Type Type::Of(const Object& object) { return Of(typeid(object)); }

const std::string& Type::FullName() const {
    static const std::string none;
    return info_ ? info_->fullName : none;
}

const std::string& Type::Name() const {
    static const std::string none;
    return info_ ? info_->simpleName : none;
}

bool Type::IsInstance(const Object* object) const {
    if (!info_ || !object) return false;
    if (info_->isInstance) return info_->isInstance(object);
    // With no registered test, only the object's exact run-time type matches; an object of a
    // derived class gives false.
    return std::type_index(typeid(*object)) == info_->index;
}

std::shared_ptr<Object> Type::CreateInstance() const {
    if (!CanCreate()) throw ArgumentException("Type '" + FullName() + "' cannot be created");
    return info_->create();
}

} // namespace Engine
