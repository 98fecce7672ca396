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
        for (int i = 0; i < type.field_count(); ++i) {
            const auto* field = type.field(i);
            const FieldPlan* record = nullptr;
            switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_MESSAGE:
                record = &Build(*field->message_type());
                plan.messages.push_back({field, record});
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

void Canonicalize(Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    if (!reflection.GetUnknownFields(message).empty()) reflection.MutableUnknownFields(&message)->Clear();
    for (const auto* field : plan.reals)
        ClearNegativeZero(message, reflection, *field);
    for (const auto& [field, record] : plan.messages) {
        if (field->is_repeated()) {
            for (auto& element : Records(message, reflection, field))
                Canonicalize(element, *record);
        } else if (reflection.HasField(message, field)) {
            Canonicalize(*reflection.MutableMessage(&message, field), *record);
        }
    }
}

bool IsCanonical(const Message& message, const FieldPlan& plan) {
    const auto& reflection = *message.GetReflection();
    if (!reflection.GetUnknownFields(message).empty()) return false;
    for (const auto* field : plan.reals) {
        if (HasNegativeZero(message, reflection, *field)) return false;
    }
    for (const auto& [field, record] : plan.messages) {
        if (field->is_repeated()) {
            for (const auto& element : Records(message, reflection, field)) {
                if (!IsCanonical(element, *record)) return false;
            }
        } else if (reflection.HasField(message, field)) {
            if (!IsCanonical(reflection.GetMessage(message, field), *record)) return false;
        }
    }
    return true;
}

std::unique_ptr<Message> CanonicalCopy(const Message& message, const FieldPlan& plan) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    Canonicalize(*copy, plan);
    return copy;
}

} // namespace Tarsk::Messages::Detail
