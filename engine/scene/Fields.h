#pragma once
// Stored fields, declared once per type. One declaration serves:
//   - Instantiate: the stored fields of every copied component are copied, references into the copied
//     tree are remapped to the copies, references outside it are kept; undeclared members (run-time
//     caches, events, subscriptions) are not copied and start as the type's constructor leaves them;
//   - JSON: a record (component, data asset or plain struct) written in declaration order, base fields
//     first; loading replaces the members present and keeps the absent ones, all or nothing;
//   - by-name access: get and set a member, call a registered method (values as std::any);
//   - the run-time type name.
//
// Declaration, inside the class (anywhere; it changes no access):
//     ENGINE_FIELDS(Settings, volume, language, token)               a type whose fields start here
//     ENGINE_DERIVED_FIELDS(Spinner, Engine::Behaviour, speed_, target)  adds to its base's fields
// The data key is the member's name with one trailing '_' dropped (speed_ -> "speed"). A class
// template passes a one-token alias (`using Self = Pair<A, B>;`). The long form, for other keys,
// run-time members, properties and methods:
//     ENGINE_DECLARE_FIELDS(Window)                                   in the class
//     void Window::DeclareFields(Engine::FieldList<Window>& f) {      in its source file
//         f.Inherit<Engine::Behaviour>();
//         f("m_Title", &Window::title_).Member("model", &Window::model_).Method("Setup", &Window::Setup);
//     }
//
// Serialisation hooks: a type that declares OnBeforeSerialize() has it run before it is written as
// JSON; one that declares OnAfterDeserialize() has it run after a JSON load and after an Instantiate
// copy (nested records before the record holding them; copied components once the whole copy stands,
// after its references are remapped). A hook that throws fails the load or the copy.
//
// Stored field kinds: bool, integers, float, double, std::string, std::optional<T>, enums (written as
// numbers, read from numbers or, with ENGINE_ENUM_NAMES, names), Ref<T> (written {"instanceID": n}),
// nested records (types with a declaration), std::vector of any of these, and the math types.
#include <any>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/JsonReader.h"
#include "engine/base/SmallBlocks.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

enum class FieldKind {
    Bool, Int, Float, Double, String, OptionalString, Optional, Enum,
    Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Curve,
    Ref, Record, List, Other,
};

// Field: stored (copied, serialised). Member: run-time member reachable by name only. Property: a
// getter and an optional setter. Method: a registered member function.
enum class MemberRole { Field, Member, Property, Method };

// Original object -> its copy, for remapping references while copying a tree.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    // Nodes from the small-block lists: windows and their lines are copied per hunt.
    std::unordered_map<const Object*, Object*, std::hash<const Object*>, std::equal_to<const Object*>,
                       detail::SmallBlockAllocator<std::pair<const Object* const, Object*>>>
        map_;
};

namespace detail {
std::string FieldKey(std::string_view memberName);
[[noreturn]] void ThrowJsonType(std::string_view path, std::string_view expected);
std::string JoinPath(std::string_view path, std::string_view member);
std::string IndexPath(std::string_view path, std::size_t index);
// Non-finite values are the texts "NaN", "Infinity" and "-Infinity", as stored preferences write them;
// a number outside the float range is refused.
Json FloatToJson(float value);
float FloatFromJson(const Json& j, std::string_view path);
double DoubleFromJson(const Json& j, std::string_view path);

// Records and lists nest at most JsonReader::MaxDepth levels in reading, writing and copying, so deep
// data fails with ArgumentException instead of exhausting the stack. One per level, on the stack.
class NestingGuard {
public:
    explicit NestingGuard(std::string_view path);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};
} // namespace detail

// How a member type is copied and written; specialised per kind below. The primary template marks a
// type that cannot be a stored field.
template <class M>
struct FieldTraits {
    static constexpr bool unsupported = true;
};

template <class M>
struct PlainFieldCopy {
    static void Copy(M& dst, const M& src, const CloneMap*) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainFieldCopy<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static Json ToJson(bool v) { return v; }
    static void FromJson(bool& v, const Json& j, std::string_view path) {
        if (!j.is_boolean()) detail::ThrowJsonType(path, "a boolean");
        v = j.get<bool>();
    }
};

template <class M>
    requires(std::is_integral_v<M> && !std::is_same_v<M, bool>)
struct FieldTraits<M> : PlainFieldCopy<M> {
    static constexpr FieldKind kind = FieldKind::Int;
    static Json ToJson(M v) { return v; }
    static void FromJson(M& v, const Json& j, std::string_view path) {
        using Limits = std::numeric_limits<M>;
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(Limits::max())) detail::ThrowJsonType(path, "a number in range");
            v = static_cast<M>(u);
        } else if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<M>) {
                if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max()))
                    detail::ThrowJsonType(path, "a number in range");
            } else {
                if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max()))
                    detail::ThrowJsonType(path, "a number in range");
            }
            v = static_cast<M>(i);
        } else if (j.is_number_float()) {
            // The range's ends as exact powers of two: double(max()) of a 64-bit type rounds up past it.
            const double d = j.get<double>();
            const double upper = std::ldexp(1.0, Limits::digits);
            const double lower = std::is_signed_v<M> ? -upper : 0.0;
            if (!(d >= lower && d < upper) || std::trunc(d) != d) detail::ThrowJsonType(path, "a whole number in range");
            v = static_cast<M>(d);
        } else {
            detail::ThrowJsonType(path, "a number");
        }
    }
};

template <>
struct FieldTraits<float> : PlainFieldCopy<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static Json ToJson(float v) { return detail::FloatToJson(v); }
    static void FromJson(float& v, const Json& j, std::string_view path) { v = detail::FloatFromJson(j, path); }
};

template <>
struct FieldTraits<double> : PlainFieldCopy<double> {
    static constexpr FieldKind kind = FieldKind::Double;
    static Json ToJson(double v) { return std::isfinite(v) ? Json(v) : JsonReader::NonFiniteToJson(v); }
    static void FromJson(double& v, const Json& j, std::string_view path) { v = detail::DoubleFromJson(j, path); }
};

template <>
struct FieldTraits<std::string> : PlainFieldCopy<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static Json ToJson(const std::string& v) { return v; }
    static void FromJson(std::string& v, const Json& j, std::string_view path) {
        if (!j.is_string()) detail::ThrowJsonType(path, "a string");
        v = j.get<std::string>();
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static constexpr FieldKind kind = std::is_same_v<T, std::string> ? FieldKind::OptionalString : FieldKind::Optional;
    static void Copy(std::optional<T>& dst, const std::optional<T>& src, const CloneMap* map) {
        if (!src) {
            dst.reset();
            return;
        }
        if (!dst) dst.emplace();
        FieldTraits<T>::Copy(*dst, *src, map);
    }
    static Json ToJson(const std::optional<T>& v) { return v ? FieldTraits<T>::ToJson(*v) : Json(nullptr); }
    static void FromJson(std::optional<T>& v, const Json& j, std::string_view path) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        if (v) value = *v;
        FieldTraits<T>::FromJson(value, j, path);
        v = std::move(value);
    }
};

// Names of an enum's values for reading JSON by name: ENGINE_ENUM_NAMES(E, A, B, C) beside the enum,
// at namespace scope.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> : PlainFieldCopy<E> {
    static constexpr FieldKind kind = FieldKind::Enum;
    using Underlying = std::underlying_type_t<E>;
    static Json ToJson(E v) { return static_cast<Underlying>(v); }
    static void FromJson(E& v, const Json& j, std::string_view path) {
        if (j.is_string()) {
            if constexpr (NamedEnum<E>) {
                const auto name = j.get<std::string>();
                for (const auto& [value, valueName] : EnumNames(E{})) {
                    if (name == valueName) {
                        v = value;
                        return;
                    }
                }
                detail::ThrowJsonType(path, "a value name");
            } else {
                detail::ThrowJsonType(path, "a number");
            }
        }
        Underlying u{};
        FieldTraits<Underlying>::FromJson(u, j, path);
        v = static_cast<E>(u);
    }
};

namespace detail {
// Math values are JSON objects of named floats; on reading, absent members keep their values.
Json WriteFloats(std::initializer_list<std::pair<const char*, float>> members);
void ReadFloats(const Json& j, std::string_view path, std::initializer_list<std::pair<const char*, float*>> members);
} // namespace detail

template <>
struct FieldTraits<Vector2> : PlainFieldCopy<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static Json ToJson(const Vector2& v) { return detail::WriteFloats({{"x", v.x}, {"y", v.y}}); }
    static void FromJson(Vector2& v, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path, {{"x", &v.x}, {"y", &v.y}});
    }
};

template <>
struct FieldTraits<Vector3> : PlainFieldCopy<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static Json ToJson(const Vector3& v) { return detail::WriteFloats({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
    static void FromJson(Vector3& v, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
    }
};

template <>
struct FieldTraits<Vector4> : PlainFieldCopy<Vector4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static Json ToJson(const Vector4& v) {
        return detail::WriteFloats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    }
    static void FromJson(Vector4& v, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
    }
};

template <>
struct FieldTraits<Quaternion> : PlainFieldCopy<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    static Json ToJson(const Quaternion& v) {
        return detail::WriteFloats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    }
    static void FromJson(Quaternion& v, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
    }
};

template <>
struct FieldTraits<Color> : PlainFieldCopy<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static Json ToJson(const Color& v) {
        return detail::WriteFloats({{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
    }
    static void FromJson(Color& v, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path, {{"r", &v.r}, {"g", &v.g}, {"b", &v.b}, {"a", &v.a}});
    }
};

template <>
struct FieldTraits<Rect> : PlainFieldCopy<Rect> {
    static constexpr FieldKind kind = FieldKind::Rect;
    static Json ToJson(const Rect& v) {
        return detail::WriteFloats({{"x", v.x()}, {"y", v.y()}, {"width", v.width()}, {"height", v.height()}});
    }
    static void FromJson(Rect& v, const Json& j, std::string_view path) {
        float x = v.x(), y = v.y(), w = v.width(), h = v.height();
        detail::ReadFloats(j, path, {{"x", &x}, {"y", &y}, {"width", &w}, {"height", &h}});
        v = Rect(x, y, w, h);
    }
};

template <>
struct FieldTraits<Bounds> : PlainFieldCopy<Bounds> {
    static constexpr FieldKind kind = FieldKind::Bounds;
    static Json ToJson(const Bounds& v) {
        return Json{{"center", FieldTraits<Vector3>::ToJson(v.center())},
                    {"extents", FieldTraits<Vector3>::ToJson(v.extents())}};
    }
    static void FromJson(Bounds& v, const Json& j, std::string_view path);
};

template <>
struct FieldTraits<Keyframe> : PlainFieldCopy<Keyframe> {
    static constexpr FieldKind kind = FieldKind::Record;
    static Json ToJson(const Keyframe& k) {
        return detail::WriteFloats(
            {{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    }
    static void FromJson(Keyframe& k, const Json& j, std::string_view path) {
        detail::ReadFloats(j, path,
                           {{"time", &k.time}, {"value", &k.value}, {"inTangent", &k.inTangent}, {"outTangent", &k.outTangent}});
    }
};

// {"keys": [{"time", "value", "inTangent", "outTangent"} ...]}
template <>
struct FieldTraits<AnimationCurve> : PlainFieldCopy<AnimationCurve> {
    static constexpr FieldKind kind = FieldKind::Curve;
    static Json ToJson(const AnimationCurve& v);
    static void FromJson(AnimationCurve& v, const Json& j, std::string_view path);
};

namespace detail {
Json RefToJson(const Object* object);
// The live object a JSON reference names, nullptr for none.
Object* RefFromJson(const Json& j, std::string_view path);
[[noreturn]] void ThrowRefType(std::string_view path, const Object* object);
} // namespace detail

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Ref;
    static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneMap* map) {
        if (map) {
            if (Object* original = src.object()) {
                if (Object* copy = map->Find(original)) {
                    dst = Ref<T>::FromObject(copy);
                    return;
                }
            }
        }
        dst = src;
    }
    static Json ToJson(const Ref<T>& v) { return detail::RefToJson(v.object()); }
    static void FromJson(Ref<T>& v, const Json& j, std::string_view path) {
        Object* object = detail::RefFromJson(j, path);
        if (!object) {
            v = nullptr;
            return;
        }
        Ref<T> r = Ref<T>::FromObject(object);
        if (!r) detail::ThrowRefType(path, object);
        v = r;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap* map) {
        if constexpr (std::is_same_v<T, bool>) {
            dst = src;
        } else {
            detail::NestingGuard level({});
            // Elements start from their defaults, so run-time members of element records are not copied.
            std::vector<T> out(src.size());
            for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(out[i], src[i], map);
            dst = std::move(out);
        }
    }
    static Json ToJson(const std::vector<T>& v) {
        detail::NestingGuard level({});
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::ToJson(e));
        return a;
    }
    // A list is replaced whole; elements read from their defaults.
    static void FromJson(std::vector<T>& v, const Json& j, std::string_view path) {
        if (!j.is_array()) detail::ThrowJsonType(path, "an array");
        detail::NestingGuard level(path);
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b{};
                FieldTraits<bool>::FromJson(b, j[i], detail::IndexPath(path, i));
                out[i] = b;
            } else {
                FieldTraits<T>::FromJson(out[i], j[i], detail::IndexPath(path, i));
            }
        }
        v = std::move(out);
    }
};

// One declared member of a type. Operations take a pointer to an instance of the declaring type.
class FieldInfo {
public:
    FieldInfo(std::string name, MemberRole role, FieldKind kind, const std::type_info& type)
        : name_(std::move(name)), role_(role), kind_(kind), type_(&type) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }
    MemberRole role() const { return role_; }
    bool stored() const { return role_ == MemberRole::Field; }
    FieldKind kind() const { return kind_; }
    // The member's type (a property's value type; a method's result type).
    const std::type_info& type() const { return *type_; }

    virtual bool CanGet() const { return false; }
    virtual bool CanSet() const { return false; }
    virtual std::size_t ParameterCount() const { return 0; }
    virtual std::any Get(const void* owner) const;
    // Throws InvalidCastException when the value is not of the member's type.
    virtual void Set(void* owner, const std::any& value) const;
    virtual std::any Call(void* owner, std::span<const std::any> args) const;

    // Stored fields only.
    virtual void Copy(void*, const void*, const CloneMap*) const {}
    virtual Json ToJson(const void*) const { return {}; }
    virtual void Read(void*, const Json&, std::string_view) const {}
    // Reads into a copy of the current value; the returned step writes it.
    virtual std::function<void(void*)> Stage(const void*, const Json&) const { return {}; }

private:
    std::string name_;
    MemberRole role_;
    FieldKind kind_;
    const std::type_info* type_;
};

// The members a type declares, with its base type's.
class FieldTable {
public:
    template <class T>
    static const FieldTable& Of();
    template <class T>
    static constexpr bool Declares = requires(FieldList<T>& list) { T::DeclareFields(list); };

    explicit FieldTable(const std::type_info& type);
    FieldTable(FieldTable&&) = default;

    const std::type_info& type() const { return *type_; }
    const std::string& typeName() const { return typeName_; }
    const FieldTable* base() const { return base_; }
    const std::vector<std::unique_ptr<FieldInfo>>& ownMembers() const { return own_; }
    // Every member, base first.
    std::vector<const FieldInfo*> Members() const;
    // fn(const FieldInfo&, void* owner) for every member, base first, the owner adjusted to the member's
    // declaring type.
    template <class F>
    void ForEach(void* owner, F&& fn) const {
        if (base_) base_->ForEach(toBase_(owner), fn);
        for (const auto& m : own_) fn(*m, owner);
    }

    // The member of that name, searched from the most derived type; nullptr when none.
    const FieldInfo* Find(std::string_view name) const;
    const FieldInfo* Find(std::string_view name, void*& owner) const;
    // The instance of this table's type inside an engine object (tables of object types).
    void* FromObject(Object* object) const;

    void CopyStored(void* dst, const void* src, const CloneMap* map) const;
    // The type's serialisation hooks, when it declares them.
    void RunBeforeSerialize(void* owner) const {
        if (beforeSerialize_) beforeSerialize_(owner);
    }
    void RunAfterDeserialize(void* owner) const {
        if (afterDeserialize_) afterDeserialize_(owner);
    }
    Json ToJson(const void* owner) const;
    // Writes directly (used below the top level).
    void ReadJson(void* owner, const Json& json, std::string_view path) const;
    // Members present replace fields, absent ones stay; on a failure nothing is written.
    void OverwriteFromJson(void* owner, const Json& json) const;

private:
    template <class Owner>
    friend class FieldList;
    template <class T>
    static FieldTable Build();
    // CopyStored without counting a level for each base type.
    void CopyFields(void* dst, const void* src, const CloneMap* map) const;

    const std::type_info* type_;
    std::string typeName_;
    const FieldTable* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    void* (*fromObject_)(Object*) = nullptr;
    void (*beforeSerialize_)(void*) = nullptr;
    void (*afterDeserialize_)(void*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> own_;
};

template <class M>
    requires(FieldTable::Declares<M> && !std::is_base_of_v<Object, M>)
struct FieldTraits<M> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void Copy(M& dst, const M& src, const CloneMap* map) {
        const FieldTable& table = FieldTable::Of<M>();
        table.CopyStored(&dst, &src, map);
        table.RunAfterDeserialize(&dst);
    }
    static Json ToJson(const M& v) { return FieldTable::Of<M>().ToJson(&v); }
    static void FromJson(M& v, const Json& j, std::string_view path) { FieldTable::Of<M>().ReadJson(&v, j, path); }
};

namespace detail {

template <class M>
M AnyTo(const std::any& value, const FieldInfo& info) {
    if (const M* p = std::any_cast<M>(&value)) return *p;
    throw InvalidCastException("Member '" + info.name() + "' does not take a " + detail::TypeFullName(value.type()));
}

template <class M>
constexpr FieldKind KindOf() {
    if constexpr (requires { FieldTraits<M>::kind; }) return FieldTraits<M>::kind;
    return FieldKind::Other;
}

template <class Owner, class M>
class StoredField final : public FieldInfo {
    static_assert(!requires { FieldTraits<M>::unsupported; }, "unsupported stored field type");

public:
    StoredField(std::string name, M Owner::*member)
        : FieldInfo(std::move(name), MemberRole::Field, FieldTraits<M>::kind, typeid(M)), member_(member) {}
    bool CanGet() const override { return true; }
    bool CanSet() const override { return true; }
    std::any Get(const void* owner) const override { return std::any(Of(owner)); }
    void Set(void* owner, const std::any& value) const override { Of(owner) = AnyTo<M>(value, *this); }
    void Copy(void* dst, const void* src, const CloneMap* map) const override {
        FieldTraits<M>::Copy(Of(dst), Of(src), map);
    }
    Json ToJson(const void* owner) const override { return FieldTraits<M>::ToJson(Of(owner)); }
    void Read(void* owner, const Json& j, std::string_view path) const override {
        FieldTraits<M>::FromJson(Of(owner), j, path);
    }
    std::function<void(void*)> Stage(const void* owner, const Json& j) const override {
        M value = Of(owner);
        FieldTraits<M>::FromJson(value, j, name());
        auto member = member_;
        return [member, value = std::move(value)](void* o) mutable { static_cast<Owner*>(o)->*member = std::move(value); };
    }

private:
    M& Of(void* o) const { return static_cast<Owner*>(o)->*member_; }
    const M& Of(const void* o) const { return static_cast<const Owner*>(o)->*member_; }
    M Owner::*member_;
};

template <class Owner, class M>
class RuntimeMember final : public FieldInfo {
public:
    RuntimeMember(std::string name, M Owner::*member)
        : FieldInfo(std::move(name), MemberRole::Member, KindOf<M>(), typeid(M)), member_(member) {}
    bool CanGet() const override { return std::is_copy_constructible_v<M>; }
    bool CanSet() const override { return std::is_copy_assignable_v<M>; }
    std::any Get(const void* owner) const override {
        if constexpr (std::is_copy_constructible_v<M>)
            return std::any(static_cast<const Owner*>(owner)->*member_);
        else
            return FieldInfo::Get(owner);
    }
    void Set(void* owner, const std::any& value) const override {
        if constexpr (std::is_copy_assignable_v<M>)
            static_cast<Owner*>(owner)->*member_ = AnyTo<M>(value, *this);
        else
            FieldInfo::Set(owner, value);
    }

private:
    M Owner::*member_;
};

template <class Owner, class R, class V>
class PropertyMember final : public FieldInfo {
public:
    using Getter = std::function<R(const Owner&)>;
    using Setter = std::function<void(Owner&, V)>;
    PropertyMember(std::string name, Getter getter, Setter setter)
        : FieldInfo(std::move(name), MemberRole::Property, KindOf<std::decay_t<R>>(), typeid(std::decay_t<R>)),
          getter_(std::move(getter)), setter_(std::move(setter)) {}
    bool CanGet() const override { return true; }
    bool CanSet() const override { return static_cast<bool>(setter_); }
    std::any Get(const void* owner) const override {
        return std::any(std::decay_t<R>(getter_(*static_cast<const Owner*>(owner))));
    }
    void Set(void* owner, const std::any& value) const override {
        if (!setter_) return FieldInfo::Set(owner, value);
        setter_(*static_cast<Owner*>(owner), AnyTo<std::decay_t<V>>(value, *this));
    }

private:
    Getter getter_;
    Setter setter_;
};

template <class Owner, class R, class... Args>
class MethodMember final : public FieldInfo {
public:
    using Fn = std::function<R(Owner&, Args...)>;
    MethodMember(std::string name, Fn fn)
        : FieldInfo(std::move(name), MemberRole::Method, KindOf<std::decay_t<R>>(), typeid(std::decay_t<R>)),
          fn_(std::move(fn)) {}
    std::size_t ParameterCount() const override { return sizeof...(Args); }
    std::any Call(void* owner, std::span<const std::any> args) const override {
        if (args.size() != sizeof...(Args)) throw ArgumentException("Parameter count mismatch.");
        return Invoke(*static_cast<Owner*>(owner), args, std::index_sequence_for<Args...>{});
    }

private:
    template <std::size_t... I>
    std::any Invoke(Owner& owner, std::span<const std::any> args, std::index_sequence<I...>) const {
        if constexpr (std::is_void_v<R>) {
            fn_(owner, AnyTo<std::decay_t<Args>>(args[I], *this)...);
            return {};
        } else {
            return std::any(std::decay_t<R>(fn_(owner, AnyTo<std::decay_t<Args>>(args[I], *this)...)));
        }
    }
    Fn fn_;
};

} // namespace detail

// What a type's DeclareFields receives.
template <class Owner>
class FieldList {
public:
    explicit FieldList(FieldTable& table) : table_(table) {}

    // Takes the base type's members first; call it before declaring this type's own.
    template <class B>
    FieldList& Inherit() {
        static_assert(std::is_base_of_v<B, Owner> && !std::is_same_v<B, Owner>, "Inherit takes a base class");
        table_.base_ = &FieldTable::Of<B>();
        table_.toBase_ = [](void* o) -> void* { return static_cast<B*>(static_cast<Owner*>(o)); };
        return *this;
    }

    // A stored field.
    template <class M, class C>
        requires std::is_base_of_v<C, Owner>
    FieldList& operator()(std::string name, M C::*member) {
        M Owner::*m = member;
        table_.own_.push_back(std::make_unique<detail::StoredField<Owner, M>>(std::move(name), m));
        return *this;
    }

    // A run-time member, reachable by name, neither copied nor serialised.
    template <class M, class C>
        requires std::is_base_of_v<C, Owner>
    FieldList& Member(std::string name, M C::*member) {
        M Owner::*m = member;
        table_.own_.push_back(std::make_unique<detail::RuntimeMember<Owner, M>>(std::move(name), m));
        return *this;
    }

    template <class R, class C>
        requires std::is_base_of_v<C, Owner>
    FieldList& Property(std::string name, R (C::*getter)() const) {
        return AddProperty<R, R>(std::move(name), [getter](const Owner& o) -> R { return (o.*getter)(); }, nullptr);
    }
    template <class R, class C, class V, class D>
        requires(std::is_base_of_v<C, Owner> && std::is_base_of_v<D, Owner>)
    FieldList& Property(std::string name, R (C::*getter)() const, void (D::*setter)(V)) {
        return AddProperty<R, V>(std::move(name), [getter](const Owner& o) -> R { return (o.*getter)(); },
                                 [setter](Owner& o, V v) { (o.*setter)(std::forward<V>(v)); });
    }

    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, Owner>
    FieldList& Method(std::string name, R (C::*fn)(Args...)) {
        return AddMethod<R, Args...>(std::move(name), [fn](Owner& o, Args... a) -> R { return (o.*fn)(std::forward<Args>(a)...); });
    }
    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, Owner>
    FieldList& Method(std::string name, R (C::*fn)(Args...) const) {
        return AddMethod<R, Args...>(std::move(name), [fn](Owner& o, Args... a) -> R { return (o.*fn)(std::forward<Args>(a)...); });
    }

private:
    template <class R, class V, class G, class S>
    FieldList& AddProperty(std::string name, G getter, S setter) {
        typename detail::PropertyMember<Owner, R, V>::Setter s;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) s = std::move(setter);
        table_.own_.push_back(std::make_unique<detail::PropertyMember<Owner, R, V>>(std::move(name), std::move(getter), std::move(s)));
        return *this;
    }
    template <class R, class... Args, class F>
    FieldList& AddMethod(std::string name, F fn) {
        table_.own_.push_back(std::make_unique<detail::MethodMember<Owner, R, Args...>>(std::move(name), std::move(fn)));
        return *this;
    }

    FieldTable& table_;
};

template <class T>
FieldTable FieldTable::Build() {
    FieldTable table(typeid(T));
    FieldList<T> list(table);
    T::DeclareFields(list);
    if constexpr (std::is_polymorphic_v<T>) table.fromObject_ = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (requires(T& t) { t.OnBeforeSerialize(); })
        table.beforeSerialize_ = [](void* o) { static_cast<T*>(o)->OnBeforeSerialize(); };
    if constexpr (requires(T& t) { t.OnAfterDeserialize(); })
        table.afterDeserialize_ = [](void* o) { static_cast<T*>(o)->OnAfterDeserialize(); };
    return table;
}

template <class T>
const FieldTable& FieldTable::Of() {
    static_assert(Declares<T>, "the type declares no fields (ENGINE_FIELDS)");
    static const FieldTable table = Build<T>();
    return table;
}

// Record- and object-level operations on declared fields.
class Fields {
public:
    template <class T>
    static const FieldTable& TableOf(const T& value) {
        if constexpr (std::is_base_of_v<Object, T>)
            return value.GetFieldTable();
        else
            return FieldTable::Of<T>();
    }

    template <class T>
    static Json ToJson(const T& value) {
        const FieldTable& table = TableOf(value);
        return table.ToJson(OwnerOf(table, value));
    }
    // Compact by default; indent >= 0 pretty-prints.
    template <class T>
    static std::string ToJsonText(const T& value, int indent = -1) {
        return Dump(ToJson(value), indent);
    }
    // The JSON forms take a Json value exactly, so text never converts to a JSON string by accident.
    template <class J, class T>
        requires std::same_as<J, Json>
    static void FromJsonOverwrite(const J& json, T& value) {
        const FieldTable& table = TableOf(value);
        table.OverwriteFromJson(OwnerOf(table, value), json);
    }
    template <class T>
    static void FromJsonOverwrite(std::string_view text, T& value) {
        FromJsonOverwrite(Parse(text), value);
    }
    template <class T, class J>
        requires std::same_as<J, Json>
    static T FromJson(const J& json) {
        T value{};
        FromJsonOverwrite(json, value);
        return value;
    }
    template <class T>
    static T FromJson(std::string_view text) {
        return FromJson<T>(Parse(text));
    }

    // Copies the stored fields (no remapping).
    template <class T>
    static void CopyStored(T& dst, const T& src) {
        const FieldTable& table = TableOf(src);
        if (&TableOf(dst) != &table) throw ArgumentException("CopyStored needs two objects of one type");
        table.CopyStored(OwnerOf(table, dst), OwnerOf(table, src), nullptr);
    }

    template <class T>
    static bool Has(const T& value, std::string_view name) {
        return TableOf(value).Find(name) != nullptr;
    }
    template <class T>
    static std::any Get(const T& value, std::string_view name) {
        void* owner = nullptr;
        const FieldInfo& m = Member(value, name, owner);
        return m.Get(owner);
    }
    template <class T>
    static void Set(T& value, std::string_view name, const std::any& v) {
        void* owner = nullptr;
        const FieldInfo& m = Member(value, name, owner);
        m.Set(owner, v);
    }
    template <class T>
    static std::any Call(T& value, std::string_view name, std::span<const std::any> args = {}) {
        void* owner = nullptr;
        const FieldInfo& m = Member(value, name, owner);
        return m.Call(owner, args);
    }
    template <class T>
    static std::any Call(T& value, std::string_view name, std::initializer_list<std::any> args) {
        return Call(value, name, std::span<const std::any>(args.begin(), args.size()));
    }

    static Json Parse(std::string_view text);
    static std::string Dump(const Json& json, int indent = -1);

private:
    template <class T>
    static void* OwnerOf(const FieldTable& table, const T& value) {
        auto* v = const_cast<T*>(&value);
        if constexpr (std::is_base_of_v<Object, T>)
            return table.FromObject(static_cast<Object*>(v));
        else
            return v;
    }
    template <class T>
    static const FieldInfo& Member(const T& value, std::string_view name, void*& owner) {
        const FieldTable& table = TableOf(value);
        owner = OwnerOf(table, value);
        const FieldInfo* m = table.Find(name, owner);
        if (!m) throw ArgumentException("Type '" + table.typeName() + "' has no member '" + std::string(name) + "'");
        return *m;
    }
};

} // namespace Engine

// ---- declaration macros --------------------------------------------------------------------------

#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, ctx, ...) __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_STEP(macro, ctx, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_STEP(macro, ctx, first, ...) \
    macro(ctx, first) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, ctx, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_STEP

#define ENGINE_DETAIL_FIELD(Self, member) engineFields_(::Engine::detail::FieldKey(#member), &Self::member);

#define ENGINE_DETAIL_FIELDS_COMMON(Self)                                                                    \
    friend class ::Engine::FieldTable;                                                                       \
    const ::Engine::FieldTable& GetFieldTable() const { return ::Engine::FieldTable::Of<Self>(); }

#define ENGINE_FIELDS(Self, ...)                                                                             \
    ENGINE_DETAIL_FIELDS_COMMON(Self)                                                                        \
    static void DeclareFields([[maybe_unused]] ::Engine::FieldList<Self>& engineFields_) {                 \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Self, __VA_ARGS__)                                       \
    }

#define ENGINE_DERIVED_FIELDS(Self, BaseType, ...)                                                           \
    ENGINE_DETAIL_FIELDS_COMMON(Self)                                                                        \
    static void DeclareFields(::Engine::FieldList<Self>& engineFields_) {                                   \
        engineFields_.template Inherit<BaseType>();                                                          \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Self, __VA_ARGS__)                                       \
    }

// The long form: declares DeclareFields, defined in the source file, by hand or with one of the two
// macros below. Sources that include the header then compile none of the field machinery of the type.
#define ENGINE_DECLARE_FIELDS(Self)                                                                          \
    ENGINE_DETAIL_FIELDS_COMMON(Self)                                                                        \
    static void DeclareFields(::Engine::FieldList<Self>& fields);

// The source-file halves of ENGINE_FIELDS and ENGINE_DERIVED_FIELDS for a type declared with
// ENGINE_DECLARE_FIELDS, at namespace scope, with the type's qualified name:
//     ENGINE_DEFINE_DERIVED_FIELDS(::Game::Spinner, Engine::Behaviour, speed_, target)
#define ENGINE_DEFINE_FIELDS(Self, ...)                                                                      \
    void Self::DeclareFields([[maybe_unused]] ::Engine::FieldList<Self>& engineFields_) {                   \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Self, __VA_ARGS__)                                       \
    }

#define ENGINE_DEFINE_DERIVED_FIELDS(Self, BaseType, ...)                                                    \
    void Self::DeclareFields(::Engine::FieldList<Self>& engineFields_) {                                    \
        engineFields_.template Inherit<BaseType>();                                                          \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Self, __VA_ARGS__)                                       \
    }

#define ENGINE_DETAIL_ENUM_ENTRY(E, value) std::pair<E, std::string_view>{E::value, #value},
#define ENGINE_ENUM_NAMES(E, ...)                                                                            \
    [[maybe_unused]] inline auto EnumNames(E) {                                                              \
        return std::to_array<std::pair<E, std::string_view>>({ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)}); \
    }
