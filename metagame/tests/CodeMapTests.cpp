/*
 * Checks the two-way link between message codes and protobuf types: first against the whole code
 * table, then for a few known types, then by decoding frames. The remaining tests cover refusals,
 * where the error text has to name the code or type but must not show payload bytes. Each test
 * builds its own map, so they share no state.
 */
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "messages/Equality.h"
#include "messages/MessageCodes.h"
#include "messages/messages.pb.h"
#include "metagame/connection/MessageCodeMap.h"

namespace {

using Tarsk::Connection::MessageCodeMap;
using Tarsk::Messages::MessageCodes;

TEST(MessageCodeMap, AgreesWithTheCodeTableAtEveryPosition) {
    MessageCodeMap map;
    for (int code = 0; code < MessageCodes::Count; ++code) {
        auto expected = MessageCodes::NewMessage(code);
        // A position without a message must be a reserved one, and the map must offer no parser
        // for it.
        if (!expected) {
            EXPECT_TRUE(MessageCodes::IsReserved(code)) << code;
            EXPECT_EQ(map.CodeToParser().count(code), 0u) << code;
            continue;
        }
        const std::string& name = expected->GetDescriptor()->full_name();
        ASSERT_EQ(map.NameToCode().count(name), 1u) << name;
        EXPECT_EQ(map.NameToCode().at(name), code);
        ASSERT_EQ(map.CodeToParser().count(code), 1u) << code;
        EXPECT_EQ(map.CodeToParser().at(code)->GetDescriptor(), expected->GetDescriptor());
    }
    // The loop only proves that the table's entries are in the map. The sizes rule out extra ones:
    // four positions are reserved, so Count - 4 must remain.
    EXPECT_EQ(map.NameToCode().size(), map.CodeToParser().size());
    EXPECT_EQ(map.CodeToParser().size(), static_cast<std::size_t>(MessageCodes::Count - 4));
    EXPECT_EQ(map.NameToCode().count("Reserved70"), 0u);
}

TEST(MessageCodeMap, GivesTheCodesOfKnownTypes) {
    MessageCodeMap map;
    EXPECT_EQ(map.GetCode(LoginRequest()), 0);
    EXPECT_EQ(map.GetCode(LoginReply()), 2);
    EXPECT_EQ(map.GetCode(ServerError()), 4);
    EXPECT_EQ(map.GetCode(Ping()), 76);
    EXPECT_EQ(map.GetCode(MinigameBeginRequest()), 222);
    EXPECT_EQ(map.GetCode(SetNameReply()), 229);
}

TEST(MessageCodeMap, DecodesAnEmptyPayloadToADefaultMessage) {
    MessageCodeMap map;
    // In protobuf an empty payload is valid and leaves the fields at their defaults, so this must
    // not count as a broken frame.
    auto message = map.Decode(VessikClient::Frame(2, 1, 2, {}));
    ASSERT_EQ(message->GetDescriptor(), LoginReply::descriptor());
    EXPECT_TRUE(Tarsk::Messages::Equals(*message, LoginReply()));
}

TEST(MessageCodeMap, RefusesUnboundCodesAndTypesWithoutCode) {
    MessageCodeMap map;
    // Neither code has a parser bound to it. The error has to name the code, as that is what helps
    // to find the cause.
    for (int code : {6, 230}) {
        try {
            map.Decode(VessikClient::Frame(code, 1, 0, {}));
            ADD_FAILURE() << code;
        } catch (const Engine::KeyNotFoundException& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(code)), std::string::npos) << e.what();
        }
    }
    try {
        // Reserved70 exists as a message type but has no code, so here the error names the type.
        map.GetCode(Reserved70());
        ADD_FAILURE();
    } catch (const Engine::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Reserved70"), std::string::npos) << e.what();
    }
    // A message nested in LoginRequest travels inside it and has no code of its own.
    EXPECT_THROW(map.GetCode(LoginRequest::DeviceInfo()), Engine::KeyNotFoundException);
}

TEST(MessageCodeMap, ABrokenPayloadIsAFormatFailureWithoutItsBytes) {
    MessageCodeMap map;
    // model_hash (field 3) declares five bytes and carries one.
    try {
        map.Decode(VessikClient::Frame(2, 1, 2, {0x1A, 0x05, 0x41}));
        ADD_FAILURE();
    } catch (const Engine::FormatException& e) {
        std::string text = e.what();
        // The text gives the type and the length, and nothing of the content.
        EXPECT_EQ(text, "cannot parse LoginReply payload of 3 bytes");
        EXPECT_EQ(text.find("1A"), std::string::npos);
        // The two searches cover the payload written as hex and written as characters, 0x41 being
        // the letter A.
        EXPECT_EQ(text.find('A', text.find("payload")), std::string::npos);
    }
}

} // namespace
