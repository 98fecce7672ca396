#include "messages/FieldPlan.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/repeated_ptr_field.h>
#include <google/protobuf/unknown_field_set.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Tarsk::Messages::Detail {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The runtime marks direct access to a repeated message field deprecated in favour of element-wise
// reflection calls, which made the canonicalising walk over a large message about a third slower.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
const google::protobuf::RepeatedPtrField<Message>&
Records(const Message& message, const Reflection& reflection, const FieldDescriptor* field) {
    return reflection.GetRepeatedPtrField<Message>(message, field);
}

google::protobuf::RepeatedPtrField<Message>& Records(Message& message, const Reflection& reflection,
                                                     const FieldDescriptor* field) {
    return *reflection.MutableRepeatedPtrField<Message>(&message, field);
}
#pragma GCC diagnostic pop

class PlanRegistry {
public:
    const FieldPlan& For(const Descriptor& type) {
        std::lock_guard lock(mutex_);
        return Build(type);
    }

private:
    // The plan is registered before its fields are resolved, so recursive types find it.
    const FieldPlan& Build(const Descriptor& type) {
        auto found = plans_.find(&type);
        if (found != plans_.end()) return *found->second;
        auto& plan = *plans_.emplace(&type, std::make_unique<FieldPlan>()).first->second;
        // A map is no list of records in the object; a type with one is walked through reflection.
        const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
        for (int i = 0; i < type.field_count(); ++i) {
            if (type.field(i)->is_map()) prototype = nullptr;
        }
        if (prototype != nullptr) {
            plan.reflection = prototype->GetReflection();
            plan.prototype = prototype;
        }
        for (int i = 0; i < type.field_count(); ++i) {
            const auto* field = type.field(i);
            const FieldPlan* record = nullptr;
            switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_MESSAGE:
                record = &Build(*field->message_type());
                plan.messages.push_back({field, record});
                if (prototype == nullptr) break;
                if (field->is_repeated()) {
                    // The runtime's own reflection reads every field at a fixed offset in the object.
                    const auto& list = Records(*prototype, *plan.reflection, field);
                    plan.lists.push_back(
                        {reinterpret_cast<const char*>(&list) - reinterpret_cast<const char*>(prototype),
                         record});
                } else {
                    plan.singles.push_back({field, record});
                }
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
            case FieldDescriptor::CPPTYPE_DOUBLE:
                plan.reals.push_back(field);
                break;
            default:
                break;
            }
            plan.fields.push_back({field, record});
        }
        return plan;
    }

    std::mutex mutex_;
    std::unordered_map<const Descriptor*, std::unique_ptr<FieldPlan>> plans_;
};

template <typename T> bool IsNegativeZero(T value) {
    return value == 0 && std::signbit(value);
}

bool HasNegativeZero(const Message& message, const Reflection& reflection, const FieldDescriptor& field) {
    const bool isFloat = field.cpp_type() == FieldDescriptor::CPPTYPE_FLOAT;
    if (!field.is_repeated())
        return isFloat ? IsNegativeZero(reflection.GetFloat(message, &field))
                       : IsNegativeZero(reflection.GetDouble(message, &field));
    const int size = reflection.FieldSize(message, &field);
    for (int i = 0; i < size; ++i) {
        if (isFloat ? IsNegativeZero(reflection.GetRepeatedFloat(message, &field, i))
                    : IsNegativeZero(reflection.GetRepeatedDouble(message, &field, i)))
            return true;
    }
    return false;
}

void ClearNegativeZero(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
    const bool isFloat = field.cpp_type() == FieldDescriptor::CPPTYPE_FLOAT;
    if (!field.is_repeated()) {
        if (isFloat ? IsNegativeZero(reflection.GetFloat(message, &field))
                    : IsNegativeZero(reflection.GetDouble(message, &field))) {
            if (isFloat)
                reflection.SetFloat(&message, &field, 0.0f);
            else
                reflection.SetDouble(&message, &field, 0.0);
        }
        return;
    }
    const int size = reflection.FieldSize(message, &field);
    for (int i = 0; i < size; ++i) {
        if (isFloat && IsNegativeZero(reflection.GetRepeatedFloat(message, &field, i)))
            reflection.SetRepeatedFloat(&message, &field, i, 0.0f);
        else if (!isFloat && IsNegativeZero(reflection.GetRepeatedDouble(message, &field, i)))
            reflection.SetRepeatedDouble(&message, &field, i, 0.0);
    }
}

} // namespace

const FieldPlan& FieldPlan::For(const Descriptor& type) {
    static PlanRegistry registry;
    return registry.For(type);
}

namespace {

// The runtime keeps a message's unknown fields behind a tagged pointer in its base class, and the tag
// says whether a set was ever made. Reading it spares a walk two calls into the runtime per record;
// only a record that has held unknown fields (a set cleared stays allocated) asks reflection.
struct UnknownFieldsTag : Message {
    static bool MayHave(const Message& message) {
        return (message.*&UnknownFieldsTag::_internal_metadata_).have_unknown_fields();
    }
};

bool HasUnknownFields(const Message& message, const Reflection& reflection) {
    return UnknownFieldsTag::MayHave(message) && !reflection.GetUnknownFields(message).empty();
}

const google::protobuf::RepeatedPtrField<Message>& ListAt(const Message& message, std::ptrdiff_t offset) {
    return *reinterpret_cast<const google::protobuf::RepeatedPtrField<Message>*>(
        reinterpret_cast<const char*>(&message) + offset);
}

google::protobuf::RepeatedPtrField<Message>& ListAt(Message& message, std::ptrdiff_t offset) {
    return *reinterpret_cast<google::protobuf::RepeatedPtrField<Message>*>(reinterpret_cast<char*>(&message) +
                                                                           offset);
}

// The walks over a message of a generated class, whose records are all of generated classes too: the
// reflection comes from the plan and lists are read in place (a type with a map is walked as any).

void CanonicalizeAny(Message& message, const FieldPlan& plan);
bool IsCanonicalAny(const Message& message, const FieldPlan& plan);

void CanonicalizeGenerated(Message& message, const FieldPlan& plan) {
    if (plan.reflection == nullptr) {
        CanonicalizeAny(message, plan);
        return;
    }
    const auto& reflection = *plan.reflection;
    if (HasUnknownFields(message, reflection)) reflection.MutableUnknownFields(&message)->Clear();
    for (const auto* field : plan.reals)
        ClearNegativeZero(message, reflection, *field);
    for (const auto& [offset, record] : plan.lists) {
        for (auto& element : ListAt(message, offset))
            CanonicalizeGenerated(element, *record);
    }
    for (const auto& [field, record] : plan.singles) {
        if (reflection.HasField(message, field))
            CanonicalizeGenerated(*reflection.MutableMessage(&message, field), *record);
    }
}

// An absent record reads as its type's default instance, which holds nothing to find.
bool IsCanonicalGenerated(const Message& message, const FieldPlan& plan) {
    if (plan.reflection == nullptr) return IsCanonicalAny(message, plan);
    const auto& reflection = *plan.reflection;
    if (HasUnknownFields(message, reflection)) return false;
    for (const auto* field : plan.reals) {
        if (HasNegativeZero(message, reflection, *field)) return false;
    }
    for (const auto& [offset, record] : plan.lists) {
        for (const auto& element : ListAt(message, offset)) {
            if (!IsCanonicalGenerated(element, *record)) return false;
        }
    }
    for (const auto& [field, record] : plan.singles) {
        const auto& element = reflection.GetMessage(message, field);
        if (&element != record->prototype && !IsCanonicalGenerated(element, *record)) return false;
    }
    return true;
}

// The same walks over any message (one a dynamic factory made, say), asking each record.

void CanonicalizeAny(Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    if (!reflection.GetUnknownFields(message).empty()) reflection.MutableUnknownFields(&message)->Clear();
    for (const auto* field : plan.reals)
        ClearNegativeZero(message, reflection, *field);
    for (const auto& [field, record] : plan.messages) {
        if (field->is_repeated()) {
            for (auto& element : Records(message, reflection, field))
                CanonicalizeAny(element, *record);
        } else if (reflection.HasField(message, field)) {
            CanonicalizeAny(*reflection.MutableMessage(&message, field), *record);
        }
    }
}

bool IsCanonicalAny(const Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    if (!reflection.GetUnknownFields(message).empty()) return false;
    for (const auto* field : plan.reals) {
        if (HasNegativeZero(message, reflection, *field)) return false;
    }
    for (const auto& [field, record] : plan.messages) {
        if (field->is_repeated()) {
            for (const auto& element : Records(message, reflection, field)) {
                if (!IsCanonicalAny(element, *record)) return false;
            }
        } else if (reflection.HasField(message, field)) {
            if (!IsCanonicalAny(reflection.GetMessage(message, field), *record)) return false;
        }
    }
    return true;
}

bool Generated(const Message& message, const FieldPlan& plan) {
    return plan.reflection != nullptr && message.GetReflection() == plan.reflection;
}

} // namespace

void Canonicalize(Message& message, const FieldPlan& plan) {
    if (Generated(message, plan))
        CanonicalizeGenerated(message, plan);
    else
        CanonicalizeAny(message, plan);
}

bool IsCanonical(const Message& message, const FieldPlan& plan) {
    return Generated(message, plan) ? IsCanonicalGenerated(message, plan) : IsCanonicalAny(message, plan);
}

std::unique_ptr<Message> CanonicalCopy(const Message& message, const FieldPlan& plan) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    Canonicalize(*copy, plan);
    return copy;
}

} // namespace Tarsk::Messages::Detail
