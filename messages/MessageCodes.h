#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace Tarsk::Messages {

// The code table of the backend protocol: a top-level message's code is its position in messages.proto.
// Nested types have no code, and the reserved positions 6, 7, 70 and 71 are bound to no type.
class MessageCodes {
public:
    MessageCodes() = delete;

    // Number of top-level positions in the file, reserved ones included.
    static constexpr int Count = 230;

    static bool IsReserved(int code);

    // The code of the message type with this full name; none for nested types and unknown names.
    static std::optional<int> CodeOf(std::string_view fullName);
    static std::optional<int> CodeOf(const google::protobuf::Message& message);

    // A new, empty message of the type bound to the code; null when no type is bound to it.
    static std::unique_ptr<google::protobuf::Message> NewMessage(int code);
};

} // namespace Tarsk::Messages
