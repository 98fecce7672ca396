#pragma once
// The frame code of every wire message type and the parsing of a frame's payload by its code. Both
// maps are filled once from the messages layer's code table (MessageCodes); reserved positions are
// bound to nothing.
#include <memory>
#include <string>
#include <unordered_map>

#include "backend/client/Frame.h"

namespace google::protobuf {
class Arena;
class Message;
}

namespace Tarsk::Connection {

class MessageCodeMap {
public:
    // The parser of a code: the type's default instance, which makes and reads new messages.
    using Parser = const google::protobuf::Message*;

    MessageCodeMap();

    const std::unordered_map<std::string, int>& NameToCode() const { return nameToCode; }
    const std::unordered_map<int, Parser>& CodeToParser() const { return codeToParser; }

    // KeyNotFoundException naming the type when it has no code (nested types, placeholders).
    int GetCode(const google::protobuf::Message& message) const;
    // KeyNotFoundException naming the code when no type is bound to it; FormatException "cannot parse
    // {type} payload of {n} bytes" when the payload does not parse (no payload byte in the text).
    std::unique_ptr<google::protobuf::Message> Decode(const VessikClient::Frame& frame) const;
    // The same, the message made on `arena` and owned by it.
    google::protobuf::Message* Decode(const VessikClient::Frame& frame, google::protobuf::Arena& arena) const;

private:
    const google::protobuf::Message& ParserOf(const VessikClient::Frame& frame) const;
    static void Parse(google::protobuf::Message& message, const VessikClient::Frame& frame);

    std::unordered_map<std::string, int> nameToCode;
    std::unordered_map<int, Parser> codeToParser;
};

} // namespace Tarsk::Connection
