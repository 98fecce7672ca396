#include "messages/Equality.h"

#include "messages/FieldPlan.h"

#include <google/protobuf/descriptor.h>

#include <bit>
#include <functional>
#include <string>
#include <string_view>

namespace Tarsk::Messages {

namespace {

using Detail::FieldPlan;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

bool FieldEquals(const Message& a, const Message& b, const Reflection& reflection, const FieldPlan::Field& field);

bool RecordEquals(const Message& a, const Message& b, const FieldPlan& plan) {
    if (&a == &b) return true;
    const auto& reflection = *a.GetReflection();
    for (const auto& field : plan.fields) {
        if (!FieldEquals(a, b, reflection, field)) return false;
    }
    return true;
}

bool FieldEquals(const Message& a, const Message& b, const Reflection& r, const FieldPlan::Field& field) {
    const auto* f = field.descriptor;
    std::string scratchA;
    std::string scratchB;
    if (!f->is_repeated()) {
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return r.GetInt32(a, f) == r.GetInt32(b, f);
        case FieldDescriptor::CPPTYPE_INT64: return r.GetInt64(a, f) == r.GetInt64(b, f);
        case FieldDescriptor::CPPTYPE_UINT32: return r.GetUInt32(a, f) == r.GetUInt32(b, f);
        case FieldDescriptor::CPPTYPE_UINT64: return r.GetUInt64(a, f) == r.GetUInt64(b, f);
        case FieldDescriptor::CPPTYPE_FLOAT: return r.GetFloat(a, f) == r.GetFloat(b, f);
        case FieldDescriptor::CPPTYPE_DOUBLE: return r.GetDouble(a, f) == r.GetDouble(b, f);
        case FieldDescriptor::CPPTYPE_BOOL: return r.GetBool(a, f) == r.GetBool(b, f);
        case FieldDescriptor::CPPTYPE_ENUM: return r.GetEnumValue(a, f) == r.GetEnumValue(b, f);
        case FieldDescriptor::CPPTYPE_STRING:
            return r.GetStringReference(a, f, &scratchA) == r.GetStringReference(b, f, &scratchB);
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            const bool hasA = r.HasField(a, f);
            if (hasA != r.HasField(b, f)) return false;
            return !hasA || RecordEquals(r.GetMessage(a, f), r.GetMessage(b, f), *field.message);
        }
        }
        return false;
    }
    const int size = r.FieldSize(a, f);
    if (size != r.FieldSize(b, f)) return false;
    for (int i = 0; i < size; ++i) {
        bool equal = false;
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: equal = r.GetRepeatedInt32(a, f, i) == r.GetRepeatedInt32(b, f, i); break;
        case FieldDescriptor::CPPTYPE_INT64: equal = r.GetRepeatedInt64(a, f, i) == r.GetRepeatedInt64(b, f, i); break;
        case FieldDescriptor::CPPTYPE_UINT32: equal = r.GetRepeatedUInt32(a, f, i) == r.GetRepeatedUInt32(b, f, i); break;
        case FieldDescriptor::CPPTYPE_UINT64: equal = r.GetRepeatedUInt64(a, f, i) == r.GetRepeatedUInt64(b, f, i); break;
        case FieldDescriptor::CPPTYPE_FLOAT: equal = r.GetRepeatedFloat(a, f, i) == r.GetRepeatedFloat(b, f, i); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: equal = r.GetRepeatedDouble(a, f, i) == r.GetRepeatedDouble(b, f, i); break;
        case FieldDescriptor::CPPTYPE_BOOL: equal = r.GetRepeatedBool(a, f, i) == r.GetRepeatedBool(b, f, i); break;
        case FieldDescriptor::CPPTYPE_ENUM:
            equal = r.GetRepeatedEnumValue(a, f, i) == r.GetRepeatedEnumValue(b, f, i);
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            equal = r.GetRepeatedStringReference(a, f, i, &scratchA) == r.GetRepeatedStringReference(b, f, i, &scratchB);
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            equal = RecordEquals(r.GetRepeatedMessage(a, f, i), r.GetRepeatedMessage(b, f, i), *field.message);
            break;
        }
        if (!equal) return false;
    }
    return true;
}

// Hashes are combined in unsigned arithmetic, where wrapping is defined.
std::uint32_t HashOf(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
}
std::uint32_t HashOf(std::uint64_t value) { return HashOf(static_cast<std::int64_t>(value)); }
std::uint32_t HashOf(float value) { return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value); }
std::uint32_t HashOf(double value) { return value == 0 ? 0 : HashOf(std::bit_cast<std::uint64_t>(value)); }
std::uint32_t HashOf(std::string_view text) { return HashOf(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text))); }

std::uint32_t RecordHash(const Message& message, const FieldPlan& plan);

// A singular field's contribution: its value's hash when the field is not at its default (the same test
// that decides whether it is written), nothing otherwise.
std::uint32_t SingularHash(const Message& m, const Reflection& r, const FieldPlan::Field& field) {
    const auto* f = field.descriptor;
    std::string scratch;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return static_cast<std::uint32_t>(r.GetInt32(m, f));
    case FieldDescriptor::CPPTYPE_INT64: return HashOf(r.GetInt64(m, f));
    case FieldDescriptor::CPPTYPE_UINT32: return r.GetUInt32(m, f);
    case FieldDescriptor::CPPTYPE_UINT64: return HashOf(r.GetUInt64(m, f));
    case FieldDescriptor::CPPTYPE_FLOAT: return HashOf(r.GetFloat(m, f));
    case FieldDescriptor::CPPTYPE_DOUBLE: return HashOf(r.GetDouble(m, f));
    case FieldDescriptor::CPPTYPE_BOOL: return r.GetBool(m, f) ? 1 : 0;
    case FieldDescriptor::CPPTYPE_ENUM: return static_cast<std::uint32_t>(r.GetEnumValue(m, f));
    case FieldDescriptor::CPPTYPE_STRING: {
        const auto& text = r.GetStringReference(m, f, &scratch);
        return text.empty() ? 0 : HashOf(std::string_view(text));
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return r.HasField(m, f) ? RecordHash(r.GetMessage(m, f), *field.message) : 0;
    }
    return 0;
}

std::uint32_t ListHash(const Message& m, const Reflection& r, const FieldPlan::Field& field) {
    const auto* f = field.descriptor;
    std::string scratch;
    std::uint32_t hash = 0;
    const int size = r.FieldSize(m, f);
    for (int i = 0; i < size; ++i) {
        std::uint32_t element = 0;
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: element = static_cast<std::uint32_t>(r.GetRepeatedInt32(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_INT64: element = HashOf(r.GetRepeatedInt64(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_UINT32: element = r.GetRepeatedUInt32(m, f, i); break;
        case FieldDescriptor::CPPTYPE_UINT64: element = HashOf(r.GetRepeatedUInt64(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_FLOAT: element = HashOf(r.GetRepeatedFloat(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: element = HashOf(r.GetRepeatedDouble(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_BOOL: element = r.GetRepeatedBool(m, f, i) ? 1 : 0; break;
        case FieldDescriptor::CPPTYPE_ENUM: element = static_cast<std::uint32_t>(r.GetRepeatedEnumValue(m, f, i)); break;
        case FieldDescriptor::CPPTYPE_STRING:
            element = HashOf(std::string_view(r.GetRepeatedStringReference(m, f, i, &scratch)));
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            element = RecordHash(r.GetRepeatedMessage(m, f, i), *field.message);
            break;
        }
        hash = hash * 31 + element;
    }
    return hash;
}

std::uint32_t RecordHash(const Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    std::uint32_t hash = 1;
    for (const auto& field : plan.fields)
        hash ^= field.descriptor->is_repeated() ? ListHash(message, reflection, field)
                                                : SingularHash(message, reflection, field);
    return hash;
}

} // namespace

bool Equals(const Message& message, const Message& other) {
    if (message.GetDescriptor() != other.GetDescriptor()) return false;
    return RecordEquals(message, other, FieldPlan::For(*message.GetDescriptor()));
}

std::int32_t Hash(const Message& message) {
    return static_cast<std::int32_t>(RecordHash(message, FieldPlan::For(*message.GetDescriptor())));
}

} // namespace Tarsk::Messages
