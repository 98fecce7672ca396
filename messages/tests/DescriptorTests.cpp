/*
 * Checks the schema of messages.proto through its protobuf descriptors, together with the
 * numbering that MessageCodes gives to its messages. The central rule is that the code of a
 * top-level message equals its zero-based position in the file, so inserting or removing a message
 * changes the codes of those after it. Fixed tables pin known names and positions, while loops
 * over the whole file check uniqueness and totals that a table alone would miss. Reserved
 * positions and nested types must have no code. The tests share only the read-only file
 * descriptor, so their order does not matter.
 */
#include "messages/MessageCodes.h"
#include "messages/MessagesReflection.h"
#include "messages/messages.pb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

using google::protobuf::FileDescriptor;

const FileDescriptor& File() {
    return *MessagesReflection::Descriptor();
}

TEST(MessageFile, IsOneProto3FileWithoutPackageOrDependencies) {
    EXPECT_EQ(File().name(), "messages.proto");
    EXPECT_EQ(File().syntax(), FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(File().package(), "");
    EXPECT_EQ(File().dependency_count(), 0);
    EXPECT_EQ(File().service_count(), 0);
    EXPECT_EQ(File().extension_count(), 0);
    // Counts top-level messages only, so valid positions run from 0 to 229. Nested types are
    // counted separately further down.
    EXPECT_EQ(File().message_type_count(), 230);
    // Compares addresses: the generated classes and the reflection entry point must use one
    // descriptor object, which the pointer comparisons in later tests rely on.
    EXPECT_EQ(LoginRequest::descriptor()->file(), &File());
}

TEST(MessageFile, TopLevelEnumerationsInFileOrder) {
    const std::vector<std::string> order{"Platform",       "Store",     "VanityItemType", "ShopCategoryType",
                                         "ShopItemSize",   "Currency",  "Buff",           "RateUsCloseType",
                                         "PlayerStatType", "BadgeType", "ClubType"};
    // Must stop the test on a mismatch, because the loop indexes order by the file's own count.
    ASSERT_EQ(File().enum_type_count(), static_cast<int>(order.size()));
    for (int i = 0; i < File().enum_type_count(); ++i)
        EXPECT_EQ(File().enum_type(i)->full_name(), order[i]);
}

TEST(MessageFile, CodesAreFilePositions) {
    struct Case {
        int code;
        const char* name;
        const google::protobuf::Descriptor* type;
    };
    // Rows 8 and 72 come right after the reserved pairs 6, 7 and 70, 71, so a lost placeholder
    // shows up there as a shift.
    const Case cases[] = {
        {0, "LoginRequest", LoginRequest::descriptor()},
        {2, "LoginReply", LoginReply::descriptor()},
        {8, "TagsUpdatedNotification", TagsUpdatedNotification::descriptor()},
        {72, "ClaimGrantedItemPackRequest", ClaimGrantedItemPackRequest::descriptor()},
        {76, "Ping", Ping::descriptor()},
        {159, "UrlMeasureTimetReply", UrlMeasureTimetReply::descriptor()},
        {222, "MinigameBeginRequest", MinigameBeginRequest::descriptor()},
        {226, "ChangeAvatarRequest", ChangeAvatarRequest::descriptor()},
        {227, "ChangeAvatarReply", ChangeAvatarReply::descriptor()},
        {228, "SetNameRequest", SetNameRequest::descriptor()},
        {229, "SetNameReply", SetNameReply::descriptor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* entry = File().message_type(c.code);
        EXPECT_EQ(entry, c.type);
        EXPECT_EQ(entry->full_name(), c.name);
        EXPECT_EQ(entry->index(), c.code);
        // Closes the circle from name to code to message and back: "SetNameReply" gives 229, 229
        // creates a message, and that message gives 229 again.
        EXPECT_EQ(MessageCodes::CodeOf(c.name), c.code);
        auto message = MessageCodes::NewMessage(c.code);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetDescriptor(), c.type);
        EXPECT_EQ(MessageCodes::CodeOf(*message), c.code);
    }
}

TEST(MessageCodes, BindEveryTypeOneToOneAndNothingToReservedCodes) {
    std::set<std::string> names;
    int bound = 0;
    for (int code = 0; code < MessageCodes::Count; ++code) {
        SCOPED_TRACE(code);
        const auto* entry = File().message_type(code);
        EXPECT_EQ(entry->full_name(), entry->name()) << "no package, so the full name is the name";
        EXPECT_TRUE(names.insert(entry->full_name()).second);
        auto message = MessageCodes::NewMessage(code);
        // A reserved position still holds a message type without fields, which keeps the positions
        // after it in place. It yields no message, and its name yields no code.
        if (MessageCodes::IsReserved(code)) {
            EXPECT_EQ(message, nullptr);
            EXPECT_EQ(MessageCodes::CodeOf(entry->full_name()), std::nullopt);
            EXPECT_EQ(entry->field_count(), 0);
            continue;
        }
        ++bound;
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetDescriptor(), entry);
        EXPECT_EQ(MessageCodes::CodeOf(entry->full_name()), code);
    }
    // 230 positions less the four reserved ones leave 226.
    EXPECT_EQ(bound, 226);
    for (int code : {6, 7, 70, 71})
        EXPECT_TRUE(MessageCodes::IsReserved(code));
    // 230 is the first position past the end, as the last one is 229.
    for (int code : {-1, 230, 1000})
        EXPECT_EQ(MessageCodes::NewMessage(code), nullptr);
    EXPECT_EQ(MessageCodes::CodeOf("NoSuchMessage"), std::nullopt);
}

TEST(MessageFile, NestedTypesAtTheirPositionsWithoutCodes) {
    struct Case {
        const char* parent;
        int position;
        const char* fullName;
    };
    const Case cases[] = {
        {"LoginRequest", 0, "LoginRequest.DeviceInfo"},
        {"HuntScore", 0, "HuntScore.PreyScore"},
        {"DuelInfo", 0, "DuelInfo.ParticipantInfo"},
        {"ClaimGrantedItemPackRequest", 0, "ClaimGrantedItemPackRequest.UpgradeInfo"},
        {"EventInfo", 0, "EventInfo.EventTaskInfo"},
        {"EventInfo", 1, "EventInfo.EventTierInfo"},
        {"EventInfo", 2, "EventInfo.EventRankingInfo"},
        {"ClaimClubLureDonationReply", 0, "ClaimClubLureDonationReply.DonatorInfo"},
        {"ClubDonationsInfo", 0, "ClubDonationsInfo.RarityDonation"},
        {"MinigameBeginReply", 0, "MinigameBeginReply.PreysInfo"},
        {"MinigameResultSubmitRequest", 0, "MinigameResultSubmitRequest.HuntedPrey"},
        {"MinigameResultSubmitRequest", 1, "MinigameResultSubmitRequest.StealthShotInfo"},
        {"MinigameResultSubmitReply", 0, "MinigameResultSubmitReply.PreyDetails"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullName);
        const auto* parent = File().FindMessageTypeByName(c.parent);
        ASSERT_NE(parent, nullptr);
        // nested_type needs an index in range, so a missing nested type has to end the test here.
        ASSERT_LT(c.position, parent->nested_type_count());
        const auto* nested = parent->nested_type(c.position);
        EXPECT_EQ(nested->full_name(), c.fullName);
        EXPECT_EQ(nested->index(), c.position);
        EXPECT_EQ(MessageCodes::CodeOf(c.fullName), std::nullopt);
    }
    EXPECT_EQ(EventInfo_EventRankingInfo::descriptor(), EventInfo::descriptor()->nested_type(2));
    // The overload that takes a message must refuse nested types just as the one that takes a name
    // does.
    EXPECT_EQ(MessageCodes::CodeOf(EventInfo_EventRankingInfo()), std::nullopt);
    EXPECT_EQ(MessageCodes::CodeOf(MinigameResultSubmitRequest_StealthShotInfo()), std::nullopt);

    // Totals over the whole file make a new nested type or enumeration fail the test even if
    // nobody adds it to the table, which has 13 rows.
    int nestedTypes = 0;
    int nestedEnums = 0;
    for (int i = 0; i < File().message_type_count(); ++i) {
        const auto* type = File().message_type(i);
        nestedTypes += type->nested_type_count();
        nestedEnums += type->enum_type_count();
        // No nested type may contain further types, so counting one level deep is complete.
        for (int j = 0; j < type->nested_type_count(); ++j) {
            EXPECT_EQ(type->nested_type(j)->nested_type_count(), 0);
            EXPECT_EQ(type->nested_type(j)->enum_type_count(), 0);
        }
    }
    EXPECT_EQ(nestedTypes, 13);
    EXPECT_EQ(nestedEnums, 3);
    EXPECT_EQ(ClaimCurrentDuelReply::descriptor()->enum_type(0)->full_name(), "ClaimCurrentDuelReply.Result");
    EXPECT_EQ(GrantedItemPackInfo::descriptor()->enum_type(0)->full_name(), "GrantedItemPackInfo.Source");
    EXPECT_EQ(ClubWallEntryInfo::descriptor()->enum_type(0)->full_name(),
              "ClubWallEntryInfo.ClubWallEntryType");
}

} // namespace
} // namespace Tarsk::Messages
