#include "messages/Wire.h"

#include "messages/FieldPlan.h"
#include "messages/ReadablePrefix.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace Tarsk::Messages {

namespace {

using Detail::CanonicalCopy;
using Detail::FieldPlan;
using google::protobuf::Message;

const FieldPlan& PlanOf(const Message& message) {
    return FieldPlan::For(*message.GetDescriptor());
}

// The runtime's own merge, over the same code path as its parse of a whole byte string.
bool RuntimeMerge(Message& message, std::string_view bytes) {
    return bytes.size() <= INT_MAX && message.MergeFromString(std::string(bytes));
}

} // namespace

bool ParseFrom(Message& message, std::string_view bytes) {
    if (bytes.size() > INT_MAX || !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        message.Clear();
        return false;
    }
    Detail::Canonicalize(message, PlanOf(message));
    return true;
}

bool MergeFrom(Message& message, std::string_view bytes) {
    const auto& plan = PlanOf(message);
    std::unique_ptr<Message> before(message.New());
    before->CopyFrom(message);
    if (RuntimeMerge(message, bytes)) {
        Detail::Canonicalize(message, plan);
        return true;
    }
    // The runtime leaves a half-read record behind (a string cut short, say); start again from the
    // message as it was and merge only what could be read whole.
    message.CopyFrom(*before);
    std::string prefix;
    Detail::ReadablePrefix(*message.GetDescriptor(), bytes, prefix);
    if (!RuntimeMerge(message, prefix)) message.CopyFrom(*before);
    Detail::Canonicalize(message, plan);
    return false;
}

void MergeFrom(Message& message, const Message* source) {
    if (source == nullptr) return;
    if (source->GetDescriptor() != message.GetDescriptor())
        throw std::invalid_argument("MergeFrom: a " + source->GetDescriptor()->full_name() +
                                    " can't be merged into a " + message.GetDescriptor()->full_name());
    const auto& plan = PlanOf(message);
    // The runtime aborts on merging a message into itself; merging a copy appends the lists to themselves.
    if (source == &message || !Detail::IsCanonical(*source, plan)) {
        message.MergeFrom(*CanonicalCopy(*source, plan));
        return;
    }
    message.MergeFrom(*source);
}

void MergeFrom(Message& message, const Message& source) {
    MergeFrom(message, &source);
}

void WriteTo(const Message& message, std::string& output) {
    const auto& plan = PlanOf(message);
    const bool written = Detail::IsCanonical(message, plan)
                             ? message.AppendToString(&output)
                             : CanonicalCopy(message, plan)->AppendToString(&output);
    if (!written) throw std::length_error("WriteTo: the message is too large to encode");
}

std::string ToBytes(const Message& message) {
    std::string bytes;
    WriteTo(message, bytes);
    return bytes;
}

std::size_t CalculateSize(const Message& message) {
    const auto& plan = PlanOf(message);
    return Detail::IsCanonical(message, plan) ? message.ByteSizeLong()
                                              : CanonicalCopy(message, plan)->ByteSizeLong();
}

} // namespace Tarsk::Messages
