/*
 * Resolves a member to a field, getter or setter slot once, then reads, writes or runs it on
 * objects passed in later. Lookup by name ends in the member-based Create, which fills the slots;
 * access then uses the field if there is one and otherwise the accessor, after finding the
 * object's address as the type that declares the member.
 */
#include "core/base/ReflectionValue.h"

#include <span>

namespace ZEV::Base {

namespace {
using Engine::FieldInfo;
using Engine::MemberRole;

bool IsField(const FieldInfo& m) { return m.role() == MemberRole::Field || m.role() == MemberRole::Member; }
bool IsProperty(const FieldInfo& m) { return m.role() == MemberRole::Property; }
bool IsMethod(const FieldInfo& m) { return m.role() == MemberRole::Method; }

// The member of that name and kind declared nearest to the most derived type; two on one type are
// ambiguous, one on a derived type hides those of its bases.
const FieldInfo* FindDeclared(const Engine::FieldTable& type, std::string_view name, bool (*kind)(const FieldInfo&)) {
    // The walk stops at the first table with a match, so a name declared twice on a base is
    // ambiguous only when no more derived type declares it.
    for (const Engine::FieldTable* table = &type; table; table = table->base()) {
        const FieldInfo* found = nullptr;
        for (const auto& member : table->ownMembers()) {
            if (member->name() != name || !kind(*member)) continue;
            if (found) throw AmbiguousMatchException();
            found = member.get();
        }
        if (found) return found;
    }
    return nullptr;
}
} // namespace

ReflectionValue::ReflectionValue(const Engine::FieldTable& type, const FieldInfo* field, const FieldInfo* getter,
                                 const FieldInfo* setter)
    : type(&type), field(field), getter(getter), setter(setter) {}

std::optional<ReflectionValue> ReflectionValue::Create(const Engine::FieldTable& type, const FieldInfo* member) {
    if (!member) return std::nullopt;
    if (IsField(*member)) return ReflectionValue(type, member, nullptr, nullptr);
    if (IsProperty(*member))
        return ReflectionValue(type, nullptr, member->CanGet() ? member : nullptr, member->CanSet() ? member : nullptr);
    // A void method's setter slot serves two uses: SetValue calls it with one argument, Run with
    // none.
    if (member->type() == typeid(void)) return ReflectionValue(type, nullptr, nullptr, member);
    return ReflectionValue(type, nullptr, member, nullptr);
}

std::optional<ReflectionValue> ReflectionValue::Create(const Engine::FieldTable& type, std::string_view name) {
    // Kind outranks depth: a field on a base type is found before a property of the same name on
    // the derived type.
    if (const FieldInfo* found = FindDeclared(type, name, IsField)) return Create(type, found);
    if (const FieldInfo* found = FindDeclared(type, name, IsProperty)) return Create(type, found);
    return Create(type, FindDeclared(type, name, IsMethod));
}

void* ReflectionValue::DeclaringOwner(const Engine::FieldTable& type, void* object, const FieldInfo* member) {
    void* owner = nullptr;
    // Compares the address of the FieldInfo, not its name, so a namesake on another type is not
    // mistaken for it; the owner stays null when the walk never meets the member.
    type.ForEach(object, [&](const FieldInfo& m, void* o) {
        if (&m == member) owner = o;
    });
    return owner;
}

std::any ReflectionValue::GetValue(void* object) const {
    if (field) return field->Get(DeclaringOwner(*type, object, field));
    if (!getter) throw Engine::NullReferenceException();
    void* owner = DeclaringOwner(*type, object, getter);
    if (IsProperty(*getter)) return getter->Get(owner);
    return getter->Call(owner, {});
}

void ReflectionValue::SetValue(void* object, const std::any& value) {
    if (field) return field->Set(DeclaringOwner(*type, object, field), value);
    if (!setter) throw Engine::NullReferenceException();
    void* owner = DeclaringOwner(*type, object, setter);
    if (IsProperty(*setter)) return setter->Set(owner, value);
    setParameters[0] = value;
    // The destructor empties the slot on return and on an exception alike, so the passed value is
    // not held until the next write.
    struct Release {
        std::array<std::any, 1>& parameters;
        ~Release() { parameters[0].reset(); }
    } release{setParameters};
    setter->Call(owner, std::span<const std::any>(setParameters));
}

void ReflectionValue::Run(void* object) const {
    if (!setter) throw Engine::NullReferenceException();
    setter->Call(DeclaringOwner(*type, object, setter), {});
}

} // namespace ZEV::Base
