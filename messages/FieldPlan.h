#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
class Reflection;
} // namespace google::protobuf

namespace Tarsk::Messages::Detail {

// What the helpers need to know of a message type, worked out once per type so that walking a large
// message touches only the fields that matter for the walk at hand.
struct FieldPlan {
    struct Field {
        const google::protobuf::FieldDescriptor* descriptor;
        const FieldPlan* message; // the plan of the field's record type; null for other kinds
    };

    std::vector<Field> fields;                                   // every field, in declaration order
    std::vector<const google::protobuf::FieldDescriptor*> reals; // float and double fields
    std::vector<Field> messages;                                 // message fields, singular and repeated

    // For a type with a generated class and no maps: the class's reflection, shared by all its
    // messages (asking each record for it costs the runtime a once-only check per call), its default
    // instance, which an absent record reads as, and where each list of records lies in the object.
    // Null and empty for other types.
    struct RecordList {
        std::ptrdiff_t offset; // of the field's RepeatedPtrField in the object
        const FieldPlan* message;
    };
    const google::protobuf::Reflection* reflection = nullptr;
    const google::protobuf::Message* prototype = nullptr;
    std::vector<RecordList> lists; // repeated message fields
    std::vector<Field> singles;    // singular message fields

    // The plan of a type; built on first use, shared and immutable afterwards.
    static const FieldPlan& For(const google::protobuf::Descriptor& type);
};

// Drops every field the type does not declare and turns negative zero into zero, in the whole tree.
void Canonicalize(google::protobuf::Message& message, const FieldPlan& plan);

// True when Canonicalize would change nothing.
bool IsCanonical(const google::protobuf::Message& message, const FieldPlan& plan);

// A canonical deep copy.
std::unique_ptr<google::protobuf::Message> CanonicalCopy(const google::protobuf::Message& message,
                                                         const FieldPlan& plan);

} // namespace Tarsk::Messages::Detail
