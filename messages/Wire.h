#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

// Reading and writing of wire messages where the protobuf runtime's own behaviour differs from the
// protocol's rules: what a message does not declare leaves no trace, and negative zero in a float or
// double field counts as zero (never written, never merged).
namespace Tarsk::Messages {

// Parses `bytes` as one whole message of `message`'s type. On failure the message is left empty and
// false is returned: nothing of a broken encoding is delivered.
[[nodiscard]] bool ParseFrom(google::protobuf::Message& message, std::string_view bytes);

// Merges `bytes` into `message`: scalars and strings overwrite, records merge, lists append. On failure
// false is returned and the message keeps what was read before the fault, nothing of the broken record.
[[nodiscard]] bool MergeFrom(google::protobuf::Message& message, std::string_view bytes);

// Merges another message of the same type; an absent source changes nothing. A source of another type
// is refused with std::invalid_argument.
void MergeFrom(google::protobuf::Message& message, const google::protobuf::Message* source);
void MergeFrom(google::protobuf::Message& message, const google::protobuf::Message& source);

// Appends the message's encoding to `output`; std::length_error for a message over the format's 2 GiB.
void WriteTo(const google::protobuf::Message& message, std::string& output);
std::string ToBytes(const google::protobuf::Message& message);

// The exact number of bytes WriteTo appends.
std::size_t CalculateSize(const google::protobuf::Message& message);

} // namespace Tarsk::Messages
