/*
 * Translates between protobuf messages and the integer codes carried by frames. The constructor
 * fills both maps from one code table, and later calls only read them. Decoding looks up the
 * prototype for the frame's code, creates an empty message from it and parses the payload into
 * that; an unknown code or unparsable payload ends in an exception.
 */
#include "metagame/connection/MessageCodeMap.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <string_view>

#include "engine/base/Exceptions.h"
#include "messages/MessageCodes.h"
#include "messages/Wire.h"

namespace Tarsk::Connection {

MessageCodeMap::MessageCodeMap() {
    using Tarsk::Messages::MessageCodes;
    for (int code = 0; code < MessageCodes::Count; ++code) {
        std::unique_ptr<google::protobuf::Message> message = MessageCodes::NewMessage(code);
        // A code without a message gets no entry in either map, so a frame carrying it fails in
        // ParserOf.
        if (!message) continue;
        // The generated factory owns the prototype, so the stored pointer stays valid after the
        // temporary message dies at the end of this pass.
        Parser parser = google::protobuf::MessageFactory::generated_factory()->GetPrototype(message->GetDescriptor());
        // emplace keeps an existing entry: if codes 3 and 7 gave the same type, GetCode would
        // return 3.
        nameToCode.emplace(message->GetDescriptor()->full_name(), code);
        codeToParser.emplace(code, parser);
    }
}

int MessageCodeMap::GetCode(const google::protobuf::Message& message) const {
    auto found = nameToCode.find(message.GetDescriptor()->full_name());
    if (found == nameToCode.end()) {
        std::string text = "message type ";
        text += message.GetDescriptor()->full_name();
        text += " has no code";
        throw Engine::KeyNotFoundException(text);
    }
    return found->second;
}

const google::protobuf::Message& MessageCodeMap::ParserOf(const VessikClient::Frame& frame) const {
    auto found = codeToParser.find(frame.code);
    if (found == codeToParser.end()) {
        std::string text = "no message type has code ";
        text += std::to_string(frame.code);
        throw Engine::KeyNotFoundException(text);
    }
    return *found->second;
}

void MessageCodeMap::Parse(google::protobuf::Message& message, const VessikClient::Frame& frame) {
    std::string_view bytes(reinterpret_cast<const char*>(frame.payload.data()), frame.payload.size());
    if (!Tarsk::Messages::ParseFrom(message, bytes)) {
        std::string text = "cannot parse ";
        text += message.GetDescriptor()->full_name();
        text += " payload of ";
        text += std::to_string(frame.payload.size());
        text += " bytes";
        throw Engine::FormatException(text);
    }
}

std::unique_ptr<google::protobuf::Message> MessageCodeMap::Decode(const VessikClient::Frame& frame) const {
    // Owned before parsing, so a throw from Parse frees the message.
    std::unique_ptr<google::protobuf::Message> message(ParserOf(frame).New());
    Parse(*message, frame);
    return message;
}

google::protobuf::Message* MessageCodeMap::Decode(const VessikClient::Frame& frame,
                                                  google::protobuf::Arena& arena) const {
    // After a failed parse the message stays in the arena until that is reset or destroyed.
    google::protobuf::Message* message = ParserOf(frame).New(&arena);
    Parse(*message, frame);
    return message;
}

} // namespace Tarsk::Connection
