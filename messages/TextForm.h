#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace Tarsk::Messages {

// The message's proto3 JSON form, for diagnostics only (never sent): fields under their JSON names,
// fields at their defaults left out, enumeration values by schema name, 64-bit integers as strings.
std::string ToJson(const google::protobuf::Message& message);

} // namespace Tarsk::Messages
