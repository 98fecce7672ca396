/*
 * Compares and hashes protobuf messages by walking them along a FieldPlan, the list of fields
 * worked out for their type. Each entry point fetches the plan by descriptor and starts a
 * recursion: a record function loops over the fields, and a value function handles one field or
 * list element, returning to the record function for nested messages. Both walks read scalars and
 * strings through the same reader, and both take the same list indices, with -1 standing for a
 * singular field.
 */
#include "messages/Equality.h"

#include "messages/FieldPlan.h"

#include <google/protobuf/descriptor.h>

#include <bit>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarsk::Messages {

namespace {

using Detail::FieldPlan;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Calls `visit` with the value of a singular scalar or string field (index < 0) or of one element of
// a list field. Records are walked by the callers themselves.
template <typename Visit>
auto WithValue(const Message& m, const Reflection& r, const FieldDescriptor* f, int index, Visit&& visit) {
    const bool singular = index < 0;
    // Holds the text when reflection has no stored string to refer to. It lives only until `visit`
    // returns, so a visitor must not keep the view it receives.
    std::string scratch;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return visit(singular ? r.GetInt32(m, f) : r.GetRepeatedInt32(m, f, index));
    case FieldDescriptor::CPPTYPE_INT64:
        return visit(singular ? r.GetInt64(m, f) : r.GetRepeatedInt64(m, f, index));
    case FieldDescriptor::CPPTYPE_UINT32:
        return visit(singular ? r.GetUInt32(m, f) : r.GetRepeatedUInt32(m, f, index));
    case FieldDescriptor::CPPTYPE_UINT64:
        return visit(singular ? r.GetUInt64(m, f) : r.GetRepeatedUInt64(m, f, index));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return visit(singular ? r.GetFloat(m, f) : r.GetRepeatedFloat(m, f, index));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return visit(singular ? r.GetDouble(m, f) : r.GetRepeatedDouble(m, f, index));
    case FieldDescriptor::CPPTYPE_BOOL:
        return visit(singular ? r.GetBool(m, f) : r.GetRepeatedBool(m, f, index));
    case FieldDescriptor::CPPTYPE_ENUM:
        // Enumerations are read as plain numbers, so a value the enumeration does not declare
        // still takes part.
        return visit(singular ? r.GetEnumValue(m, f) : r.GetRepeatedEnumValue(m, f, index));
    case FieldDescriptor::CPPTYPE_STRING:
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
    return visit(std::string_view(singular ? r.GetStringReference(m, f, &scratch)
                                           : r.GetRepeatedStringReference(m, f, index, &scratch)));
}

bool RecordEquals(const Message& a, const Message& b, const FieldPlan& plan);

bool ValueEquals(const Message& a, const Message& b, const Reflection& r, const FieldPlan::Field& field,
                 int index) {
    const auto* f = field.descriptor;
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // List elements have no presence of their own, so only singular records need the HasField
        // checks below.
        if (index >= 0)
            return RecordEquals(r.GetRepeatedMessage(a, f, index), r.GetRepeatedMessage(b, f, index),
                                *field.message);
        const bool present = r.HasField(a, f);
        if (present != r.HasField(b, f)) return false;
        // Two absent records are equal without being read; reading them would only walk default
        // instances.
        return !present || RecordEquals(r.GetMessage(a, f), r.GetMessage(b, f), *field.message);
    }
    // Plain comparison: NaN equals nothing and 0 equals negative zero. X is named outside the inner
    // lambda because GCC 12 takes decltype(x) there for another type than x has.
    return WithValue(a, r, f, index, [&](auto x) {
        using X = decltype(x);
        return WithValue(b, r, f, index, [&](auto y) {
            // Both reads switch on the same descriptor, so the types agree at run time. The
            // compiler still instantiates each pairing of kinds, such as text with a number, and
            // the else branch lets those compile.
            if constexpr (std::is_same_v<X, decltype(y)>)
                return x == y;
            else
                return false;
        });
    });
}

// Both messages must be of the type the plan describes, because the reflection of `a` also reads
// `b`. The first difference ends the walk.
bool RecordEquals(const Message& a, const Message& b, const FieldPlan& plan) {
    // Identity wins before any field is read, so a message holding a NaN equals itself but not its
    // own copy.
    if (&a == &b) return true;
    const auto& reflection = *a.GetReflection();
    for (const auto& field : plan.fields) {
        if (!field.descriptor->is_repeated()) {
            if (!ValueEquals(a, b, reflection, field, -1)) return false;
            continue;
        }
        const int size = reflection.FieldSize(a, field.descriptor);
        // Sizes must match first: the loop below indexes both lists by the size of `a`.
        if (size != reflection.FieldSize(b, field.descriptor)) return false;
        for (int i = 0; i < size; ++i) {
            if (!ValueEquals(a, b, reflection, field, i)) return false;
        }
    }
    return true;
}

// Value hashes; each is 0 for its kind's default, so a field at its default adds nothing. Hashes are
// combined in unsigned arithmetic, where wrapping is defined.
std::uint32_t HashOf(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
std::uint32_t HashOf(std::uint32_t value) {
    return value;
}
// Folds the high half into the low one, so values that differ only above bit 31 can still hash
// apart: 0x100000002 gives 2 ^ 1 = 3.
std::uint32_t HashOf(std::uint64_t value) {
    return static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32);
}
std::uint32_t HashOf(std::int64_t value) {
    return HashOf(static_cast<std::uint64_t>(value));
}
std::uint32_t HashOf(bool value) {
    return value ? 1 : 0;
}
// Negative zero has its sign bit set but compares equal to zero, so both must give 0 here before
// the bits are used; otherwise equal messages could hash differently.
std::uint32_t HashOf(float value) {
    return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}
std::uint32_t HashOf(double value) {
    return value == 0 ? 0 : HashOf(std::bit_cast<std::uint64_t>(value));
}
// Empty text is pinned to 0 because std::hash promises no particular value for it.
std::uint32_t HashOf(std::string_view text) {
    return text.empty() ? 0 : HashOf(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
}

std::uint32_t RecordHash(const Message& message, const FieldPlan& plan);

std::uint32_t ValueHash(const Message& m, const Reflection& r, const FieldPlan::Field& field, int index) {
    const auto* f = field.descriptor;
    if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return WithValue(m, r, f, index, [](auto value) { return HashOf(value); });
    if (index >= 0) return RecordHash(r.GetRepeatedMessage(m, f, index), *field.message);
    // An absent record gives 0 while a present one with all fields at default gives 1, the seed of
    // RecordHash, so the two usually hash apart, as they compare unequal.
    return r.HasField(m, f) ? RecordHash(r.GetMessage(m, f), *field.message) : 0;
}

// Fields are mixed by XOR, so their order does not matter and equal hashes in two fields cancel:
// two int32 fields both holding 5 give 1 ^ 5 ^ 5 = 1. Such collisions are allowed; Equals decides.
std::uint32_t RecordHash(const Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    std::uint32_t hash = 1;
    for (const auto& field : plan.fields) {
        if (!field.descriptor->is_repeated()) {
            hash ^= ValueHash(message, reflection, field, -1);
            continue;
        }
        // Multiplying by 31 makes order count within a list: [1, 2] gives 1 * 31 + 2 = 33 and [2,
        // 1] gives 63. Leading defaults add nothing, so [0] hashes like an empty list.
        std::uint32_t list = 0;
        const int size = reflection.FieldSize(message, field.descriptor);
        for (int i = 0; i < size; ++i)
            list = list * 31 + ValueHash(message, reflection, field, i);
        hash ^= list;
    }
    return hash;
}

} // namespace

bool Equals(const Message& message, const Message& other) {
    // Descriptors are compared by address, so a type of the same name from another descriptor pool
    // is a different type. The check must precede the walk, which uses one plan for both messages.
    if (message.GetDescriptor() != other.GetDescriptor()) return false;
    return RecordEquals(message, other, FieldPlan::For(*message.GetDescriptor()));
}

std::int32_t Hash(const Message& message) {
    return static_cast<std::int32_t>(RecordHash(message, FieldPlan::For(*message.GetDescriptor())));
}

} // namespace Tarsk::Messages
