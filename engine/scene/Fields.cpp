/*
 * Moves stored fields between objects and JSON, and from one object to another. A FieldTable holds
 * the members its type declares and links to the table of its base, so lookups and copies walk
 * that chain, converting the owner pointer at each step. The FieldTraits and detail helpers turn
 * single values into JSON and back, and pass a path along so that an error names the member at
 * fault. A nesting count per thread bounds how deep copies, writes and reads may go.
 */
#include "engine/scene/Fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {

namespace detail {

std::string FieldKey(std::string_view memberName) {
    // "speed_" gives the key "speed". Only one underscore is dropped, and a lone "_" is kept so
    // the key is not empty.
    if (memberName.size() > 1 && memberName.back() == '_') memberName.remove_suffix(1);
    return std::string(memberName);
}

void ThrowJsonType(std::string_view path, std::string_view expected) {
    // An empty path means the top-level value, which has no member name to report.
    if (path.empty()) throw ArgumentException("JSON value must be " + std::string(expected));
    throw ArgumentException("JSON member '" + std::string(path) + "' must be " + std::string(expected));
}

std::string JoinPath(std::string_view path, std::string_view member) {
    if (path.empty()) return std::string(member);
    return std::string(path) + "." + std::string(member);
}

std::string IndexPath(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

namespace {
// Shared by all guards on the thread, so nested copies, writes and reads count together.
thread_local int nesting = 0;
} // namespace

NestingGuard::NestingGuard(std::string_view path) {
    // Tested before the increment: when a constructor throws its destructor does not run, so
    // counting first would leave the level raised for good.
    if (nesting >= JsonReader::MaxDepth) {
        const std::string where = path.empty() ? std::string() : " at '" + std::string(path) + "'";
        throw ArgumentException("Stored fields nest deeper than " + std::to_string(JsonReader::MaxDepth) + " levels" + where);
    }
    ++nesting;
}

NestingGuard::~NestingGuard() { --nesting; }

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return JsonReader::NonFiniteToJson(value);
    // Written as the shortest decimal that reads back as the same float (0.1f gives 0.1).
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A plain widening of 0.1f would print as 0.10000000149011612; going through the short text
    // gives 0.1. The widened value remains as the fallback.
    double d = value;
    if (ec == std::errc()) std::from_chars(buffer, end, d);
    return d;
}

double DoubleFromJson(const Json& j, std::string_view path) {
    if (j.is_number()) return j.get<double>();
    // Accepts the forms JsonReader uses for infinities and NaN, which JSON numbers cannot express.
    if (const auto nonFinite = JsonReader::NonFiniteFromJson(j)) return *nonFinite;
    ThrowJsonType(path, "a number");
}

float FloatFromJson(const Json& j, std::string_view path) {
    const double d = DoubleFromJson(j, path);
    // Below this every double rounds to a finite float; at or above it, to infinity.
    if (std::isfinite(d) && !(std::fabs(d) < 0x1.ffffffp+127)) ThrowJsonType(path, "a number in range");
    return static_cast<float>(d);
}

Json WriteFloats(std::initializer_list<std::pair<const char*, float>> members) {
    Json j = Json::object();
    for (const auto& [key, value] : members) j[key] = FloatToJson(value);
    return j;
}

void ReadFloats(const Json& j, std::string_view path, std::initializer_list<std::pair<const char*, float*>> members) {
    if (!j.is_object()) ThrowJsonType(path, "an object");
    // Read in full first so a bad member leaves the value as it was.
    std::array<std::optional<float>, 4> read;
    std::size_t i = 0;
    for (const auto& [key, out] : members) {
        auto it = j.find(key);
        // An absent key leaves its slot empty, and the second loop then keeps the member's current
        // value.
        if (it != j.end()) read.at(i) = FloatFromJson(*it, JoinPath(path, key));
        ++i;
    }
    i = 0;
    for (const auto& [key, out] : members) {
        if (read.at(i)) *out = *read.at(i);
        ++i;
    }
}

// An instanceID of 0 stands for no object, and RefFromJson reads it back that way.
Json RefToJson(const Object* object) { return Json{{"instanceID", object ? object->GetInstanceID() : 0}}; }

// JSON null, an object without instanceID and an id of 0 all mean none; a value of another type
// throws.
Object* RefFromJson(const Json& j, std::string_view path) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) ThrowJsonType(path, "an object reference");
    auto it = j.find("instanceID");
    if (it == j.end()) return nullptr;
    int id = 0;
    FieldTraits<int>::FromJson(id, *it, JoinPath(path, "instanceID"));
    if (id == 0) return nullptr;
    return Object::FindByInstanceID(id).object();
}

void ThrowRefType(std::string_view path, const Object* object) {
    throw ArgumentException("JSON member '" + std::string(path) + "' names " + object->ToString() +
                            ", which the field cannot hold");
}

} // namespace detail

void FieldTraits<Bounds>::FromJson(Bounds& v, const Json& j, std::string_view path) {
    if (!j.is_object()) detail::ThrowJsonType(path, "an object");
    // Starts from the current values, so an absent member keeps its own. Both are read before
    // either is set, so bad extents do not leave a new center behind.
    Vector3 center = v.center(), extents = v.extents();
    if (auto it = j.find("center"); it != j.end())
        FieldTraits<Vector3>::FromJson(center, *it, detail::JoinPath(path, "center"));
    if (auto it = j.find("extents"); it != j.end())
        FieldTraits<Vector3>::FromJson(extents, *it, detail::JoinPath(path, "extents"));
    v.SetCenter(center);
    v.SetExtents(extents);
}

Json FieldTraits<AnimationCurve>::ToJson(const AnimationCurve& v) {
    return Json{{"keys", FieldTraits<std::vector<Keyframe>>::ToJson(v.keys())}};
}

void FieldTraits<AnimationCurve>::FromJson(AnimationCurve& v, const Json& j, std::string_view path) {
    if (!j.is_object()) detail::ThrowJsonType(path, "an object");
    auto it = j.find("keys");
    // Without keys the curve stays as it is; an empty keys array, by contrast, is passed on to
    // SetKeys.
    if (it == j.end()) return;
    std::vector<Keyframe> keys;
    FieldTraits<std::vector<Keyframe>>::FromJson(keys, *it, detail::JoinPath(path, "keys"));
    v.SetKeys(std::move(keys));
}

// Get, Set and Call here just throw, naming the member.
std::any FieldInfo::Get(const void*) const { throw InvalidOperationException("Member '" + name_ + "' cannot be read"); }

void FieldInfo::Set(void*, const std::any&) const {
    throw InvalidOperationException("Member '" + name_ + "' cannot be written");
}

std::any FieldInfo::Call(void*, std::span<const std::any>) const {
    throw InvalidOperationException("Member '" + name_ + "' is not a method");
}

FieldTable::FieldTable(const std::type_info& type) : type_(&type), typeName_(detail::TypeFullName(type)) {}

std::vector<const FieldInfo*> FieldTable::Members() const {
    std::vector<const FieldInfo*> out;
    // Base members come first, then this type's own in the order they were added.
    if (base_) out = base_->Members();
    for (const auto& m : own_) out.push_back(m.get());
    return out;
}

const FieldInfo* FieldTable::Find(std::string_view name) const {
    // Searched backwards and before the base, so the latest member of a name wins and a derived
    // one hides its base's.
    for (auto it = own_.rbegin(); it != own_.rend(); ++it)
        if ((*it)->name() == name) return it->get();
    return base_ ? base_->Find(name) : nullptr;
}

const FieldInfo* FieldTable::Find(std::string_view name, void*& owner) const {
    for (auto it = own_.rbegin(); it != own_.rend(); ++it)
        if ((*it)->name() == name) return it->get();
    if (!base_) return nullptr;
    // Converted in a local and handed back only on success, so a failed search leaves the caller's
    // owner untouched. A null owner stays null, and the lookup still works.
    void* baseOwner = owner ? toBase_(owner) : nullptr;
    const FieldInfo* found = base_->Find(name, baseOwner);
    if (found) owner = baseOwner;
    return found;
}

void* FieldTable::FromObject(Object* object) const {
    void* owner = fromObject_ && object ? fromObject_(object) : nullptr;
    // A null object, a table without a conversion and an object of another type all end here.
    if (!owner) throw InvalidCastException("The object is not a " + typeName_);
    return owner;
}

void FieldTable::CopyStored(void* dst, const void* src, const CloneMap* map) const {
    // Guards once for the whole object: CopyFields recurses through the bases without a guard, so
    // a long inheritance chain does not use up nesting levels.
    detail::NestingGuard level({});
    CopyFields(dst, src, map);
}

void FieldTable::CopyFields(void* dst, const void* src, const CloneMap* map) const {
    // Each table's members expect a pointer to their own type, hence toBase_ on both sides.
    if (base_) base_->CopyFields(toBase_(dst), toBase_(const_cast<void*>(src)), map);
    for (const auto& m : own_)
        if (m->stored()) m->Copy(dst, src, map);
}

Json FieldTable::ToJson(const void* owner) const {
    detail::NestingGuard level({});
    // Runs before any field is read, so changes the hook makes reach the JSON. The hook may modify
    // the owner despite the const parameter.
    RunBeforeSerialize(const_cast<void*>(owner));
    Json j = Json::object();
    ForEach(const_cast<void*>(owner), [&](const FieldInfo& m, void* o) {
        // Uses o, the pointer ForEach supplies with this member, rather than owner.
        if (m.stored()) j[m.name()] = m.ToJson(o);
    });
    return j;
}

void FieldTable::ReadJson(void* owner, const Json& json, std::string_view path) const {
    if (!json.is_object()) detail::ThrowJsonType(path, "an object");
    detail::NestingGuard level(path);
    // Fields are written as they are read: if the third throws, the first two keep their new
    // values and the hook after the loop does not run.
    ForEach(owner, [&](const FieldInfo& m, void* o) {
        if (!m.stored()) return;
        auto it = json.find(m.name());
        if (it != json.end()) m.Read(o, *it, detail::JoinPath(path, m.name()));
    });
    RunAfterDeserialize(owner);
}

void FieldTable::OverwriteFromJson(void* owner, const Json& json) const {
    if (!json.is_object()) detail::ThrowJsonType({}, "an object");
    detail::NestingGuard level({});
    // Works in two phases, unlike ReadJson: Stage converts every member first, and only then are
    // the steps applied. A member that fails to convert therefore throws before any step has run.
    std::vector<std::pair<std::function<void(void*)>, void*>> steps;
    ForEach(owner, [&](const FieldInfo& m, void* o) {
        if (!m.stored()) return;
        auto it = json.find(m.name());
        if (it != json.end()) steps.emplace_back(m.Stage(o, *it), o);
    });
    for (auto& [step, o] : steps) step(o);
    // Runs last, so the hook sees all the new values together.
    RunAfterDeserialize(owner);
}

Json Fields::Parse(std::string_view text) { return JsonReader::Parse(text); }

std::string Fields::Dump(const Json& json, int indent) {
    // Turns the library's own exception, raised for instance on a string that is not valid UTF-8,
    // into the ArgumentException used for other JSON errors here.
    try {
        return json.dump(indent);
    } catch (const Json::exception& e) {
        throw ArgumentException(std::string("JSON write error: ") + e.what());
    }
}

} // namespace Engine
