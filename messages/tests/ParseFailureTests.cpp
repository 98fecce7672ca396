/*
 * Feeds malformed wire bytes to ParseFrom and MergeFrom and pins down what the target message
 * holds afterwards. A failed parse leaves the message equal to a default one, even if it held
 * values before. A failed merge keeps the earlier values and the fields read before the fault. The
 * byte strings are written as hex and turned into bytes by FromHex, and the nesting limit is
 * probed from both sides.
 */
#include "messages/Equality.h"
#include "messages/Wire.h"
#include "messages/messages.pb.h"
#include "messages/tests/TestBytes.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

using Tests::FromHex;
using Tests::ToHex;

// The runtime logs each invalid UTF-8 string it meets; the tests expect them and keep the output quiet.
class QuietRuntimeLog {
public:
    // SetLogHandler returns the handler it replaces, which the destructor puts back, so the
    // silence ends with the test's scope. A null handler discards the messages.
    QuietRuntimeLog() : previous_(google::protobuf::SetLogHandler(nullptr)) {}
    ~QuietRuntimeLog() { google::protobuf::SetLogHandler(previous_); }
    // A copy would restore the handler a second time, so copying is ruled out.
    QuietRuntimeLog(const QuietRuntimeLog&) = delete;
    QuietRuntimeLog& operator=(const QuietRuntimeLog&) = delete;

private:
    google::protobuf::LogHandler* previous_;
};

// Groups nested one deeper than the runtime allows, under the undeclared field 15.
std::string GroupsNested(int depth) {
    // 0x7B is 15 * 8 + 3, the start of a group in field 15, and 0x7C is 15 * 8 + 4, its end. Depth
    // 2 gives 7B 7B 7C 7C, which is well formed.
    return std::string(depth, '\x7B') + std::string(depth, '\x7C');
}

struct Broken {
    const char* label;
    std::string bytes;
};

const std::vector<Broken>& BrokenInputs() {
    // A tag is the field number times 8 plus the wire type. 20 is field 4 as a varint (version),
    // 0A is field 1 with a length (auth_id) and 2A is field 5 with a length (device_info).
    static const std::vector<Broken> all{
        {"tag 0", FromHex("00")},
        {"tag 0 after a field", FromHex("20 05 00")},
        {"tag 0 inside a record", FromHex("2A 01 00")},
        {"field number 0 with a length", FromHex("02 00")},
        {"truncated field", FromHex("20 05 20")},
        {"truncated varint", FromHex("20 FF")},
        {"truncated fixed64", FromHex("20 05 49 00 00")},
        {"truncated record", FromHex("0A 05 61")},
        {"11-byte varint", FromHex("20 FF FF FF FF FF FF FF FF FF FF 01")},
        {"length past its record", FromHex("2A 02 0A 05 61 62")},
        {"wire type 6", FromHex("0E")},
        {"wire type 7", FromHex("0F")},
        {"end of a group that never started", FromHex("7C")},
        {"invalid UTF-8", FromHex("0A 01 FF")},
        {"invalid UTF-8 in a record", FromHex("2A 03 0A 01 C0")},
        {"nested deeper than the runtime allows", GroupsNested(101)},
    };
    return all;
}

TEST(ParseFailure, BrokenInputDeliversNothing) {
    QuietRuntimeLog quiet;
    for (const auto& broken : BrokenInputs()) {
        SCOPED_TRACE(broken.label);
        LoginRequest message;
        // Without a value set beforehand, the comparison below could not tell a cleared message
        // from an untouched one.
        message.set_auth_id("before");
        EXPECT_FALSE(ParseFrom(message, broken.bytes));
        EXPECT_TRUE(Equals(message, LoginRequest())) << message.ShortDebugString();
    }
    // Depth 100 passes, so the failure at 101 comes from the depth and not from the undeclared
    // groups.
    LoginRequest deepButAllowed;
    EXPECT_TRUE(ParseFrom(deepButAllowed, GroupsNested(100)));
}

TEST(ParseFailure, ValidUtf8IsAccepted) {
    LoginRequest message;
    // The length 0A is 10 bytes: one for J, two for C3 A4, three for "ger" and four for the last
    // character.
    ASSERT_TRUE(ParseFrom(message, FromHex("0A 0A 4A C3 A4 67 65 72 F0 9F A6 8C")));
    EXPECT_EQ(message.auth_id(), "J\xC3\xA4ger\xF0\x9F\xA6\x8C");
}

TEST(ParseFailure, MergeKeepsWhatWasReadBeforeTheFault) {
    QuietRuntimeLog quiet;
    struct Case {
        const char* label;
        const char* hex;
        std::function<void(LoginRequest&)> expected; // on top of the message merged into
    };
    const Case cases[] = {
        {"tag 0", "20 05 00", [](auto& m) { m.set_version(5); }},
        {"11-byte varint", "20 05 20 FF FF FF FF FF FF FF FF FF FF 01", [](auto& m) { m.set_version(5); }},
        {"wire type 6", "20 05 0E", [](auto& m) { m.set_version(5); }},
        // The runtime leaves a string cut short, padded with zero bytes, in the field; here the
        // broken string is not read and the field keeps its text.
        {"truncated string", "20 05 0A 05 61", [](auto& m) { m.set_version(5); }},
        {"invalid UTF-8", "20 05 0A 01 FF", [](auto& m) { m.set_version(5); }},
        {"truncated field inside a record", "20 05 2A 04 0A 01 61 20",
         [](auto& m) {
             m.set_version(5);
             m.mutable_device_info()->set_model("a");
         }},
        {"length past its record", "20 05 2A 02 0A 05 61 62",
         [](auto& m) {
             m.set_version(5);
             // The record was entered before its content failed, so it counts as present although
             // it is empty.
             m.mutable_device_info();
         }},
        {"record cut short", "2A 06 0A 01 61 28 07",
         [](auto& m) {
             // The record announces 6 bytes and 5 follow. The two fields read whole inside it
             // stay.
             auto& device = *m.mutable_device_info();
             device.set_model("a");
             device.set_screen_width(7);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LoginRequest message;
        message.set_auth_id("kept");
        message.set_version(1);
        // Copied after the two setters, so a field that a case leaves alone must keep "kept" or 1.
        LoginRequest expected = message;
        c.expected(expected);
        EXPECT_FALSE(MergeFrom(message, FromHex(c.hex)));
        EXPECT_TRUE(Equals(message, expected)) << message.ShortDebugString();
        EXPECT_TRUE(message.IsInitialized());
        LoginRequest reread;
        EXPECT_TRUE(ParseFrom(reread, ToBytes(message))) << "what is kept can be written and read again";
    }
}

TEST(ParseFailure, MergeDropsAPackedListThatBreaksOff) {
    LoginReply reply;
    reply.add_equipped_buffs(PRECISION);
    // A8 01 02 is a single element of field 21 and is kept. AA 01 03 opens a packed list of 3
    // bytes with 2 present, and neither of its elements is added.
    EXPECT_FALSE(MergeFrom(reply, FromHex("A8 01 02 AA 01 03 02 03")));
    EXPECT_EQ(ToHex(ToBytes(reply)), "AA 01 02 01 02");
}

} // namespace
} // namespace Tarsk::Messages
