/*
 * Checks that reading, writing, sizing, merging, comparing, hashing and JSON printing agree on one
 * canonical form, in which undeclared fields and negative zero do not count. Messages are built
 * through setters or from hex bytes and passed through the layer, and encodings are compared as
 * hex, so a failure shows the byte that moved. Where the runtime's own parse or writer is called
 * directly, it is to put noise in or to find leftovers that the layer's writer would hide. The
 * cases share only the constants and the builder at the top.
 */
#include "messages/Equality.h"
#include "messages/TextForm.h"
#include "messages/Wire.h"
#include "messages/messages.pb.h"
#include "messages/tests/TestBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarsk::Messages {
namespace {

using Tests::FromHex;
using Tests::ToHex;

// LoginRequest{version 5, device_info{model "m"}} with undeclared fields and declared numbers of the
// wrong wire type at both levels: field 9 (undeclared) and field 2 (platform) length-delimited at the top,
// field 15 (undeclared) and field 1 (model) as fixed32 inside device_info.
const char* const NoisyLoginRequest =
    "48 01 20 05 12 01 61 2A 0A 0A 01 6D 7A 00 0D 01 02 03 04 2D 00 00 00 00";
// 20 05 is field 4 holding 5, and 2A 03 opens field 5 with 3 bytes: the string "m" under field 1.
// In the noisy form the same record is 0A (10) bytes long, so dropping the 7 bytes of noise inside
// it must also rewrite its length.
const char* const CleanLoginRequest = "20 05 2A 03 0A 01 6D";

LoginRequest CleanRequest() {
    LoginRequest request;
    request.set_version(5);
    request.mutable_device_info()->set_model("m");
    return request;
}

TEST(CanonicalParse, WhatTheTypeDoesNotDeclareLeavesNoTrace) {
    LoginRequest parsed;
    ASSERT_TRUE(ParseFrom(parsed, FromHex(NoisyLoginRequest)));
    EXPECT_EQ(ToHex(ToBytes(parsed)), CleanLoginRequest);
    EXPECT_EQ(CalculateSize(parsed), FromHex(CleanLoginRequest).size());
    EXPECT_TRUE(Equals(parsed, CleanRequest()));
    EXPECT_EQ(Hash(parsed), Hash(CleanRequest()));
    EXPECT_EQ(ToJson(parsed), ToJson(CleanRequest()));

    LoginRequest merged;
    merged.set_auth_id("x");
    ASSERT_TRUE(MergeFrom(merged, FromHex(NoisyLoginRequest)));
    // 0A 01 78 is the auth_id set before the merge; it survives because the payload has no field 1
    // at the top level.
    EXPECT_EQ(ToHex(ToBytes(merged)), "0A 01 78 " + std::string(CleanLoginRequest));
}

TEST(CanonicalParse, MessagesTheRuntimeParsedKeepNoTraceEither) {
    // The runtime's own parse keeps the noise as unknown fields; writing, merging and equality ignore it.
    LoginRequest raw;
    ASSERT_TRUE(raw.ParseFromString(FromHex(NoisyLoginRequest)));
    // Without this the checks below could pass simply because there was no noise to ignore.
    ASSERT_FALSE(raw.GetReflection()->GetUnknownFields(raw).empty());
    EXPECT_EQ(ToHex(ToBytes(raw)), CleanLoginRequest);
    EXPECT_EQ(CalculateSize(raw), FromHex(CleanLoginRequest).size());
    EXPECT_TRUE(Equals(raw, CleanRequest()));
    EXPECT_EQ(Hash(raw), Hash(CleanRequest()));

    LoginRequest target;
    MergeFrom(target, raw);
    EXPECT_TRUE(target.GetReflection()->GetUnknownFields(target).empty());
    EXPECT_TRUE(target.device_info().GetReflection()->GetUnknownFields(target.device_info()).empty());
    // The runtime's writer also writes unknown fields, whereas ToBytes would drop them on the way
    // out and hide a merge that had let them through.
    EXPECT_EQ(ToHex(target.SerializeAsString()), CleanLoginRequest);
}

TEST(NegativeZero, IsNotWrittenNotMergedAndCountsAsZero) {
    EventInfo negative;
    negative.set_priority(-0.0f);
    EXPECT_EQ(ToBytes(negative), "");
    EXPECT_EQ(CalculateSize(negative), 0u);
    EXPECT_TRUE(Equals(negative, EventInfo()));
    EXPECT_EQ(Hash(negative), Hash(EventInfo()));
    EXPECT_EQ(ToJson(negative), "{}");
    // The calls above had to work on a cleaned copy. The sign is tested with signbit because -0.0f
    // == 0.0f is true.
    EXPECT_TRUE(std::signbit(negative.priority())) << "writing leaves the message as it is";

    EventInfo target;
    target.set_priority(5.0f);
    // The source is cleaned before it is merged, and a field at its default carries nothing over,
    // so 5.0 stays.
    MergeFrom(target, negative);
    EXPECT_EQ(target.priority(), 5.0f);

    // Deep in a tree too: the present ranking record stays, its score does not.
    LoginReply reply;
    reply.add_events()->mutable_ranking_info()->set_player_score(-0.0);
    // E2 01 is the tag of field 28, length-delimited, with 02 bytes to follow; 2A 00 is field 5
    // inside it, a record of length 0.
    EXPECT_EQ(ToHex(ToBytes(reply)), "E2 01 02 2A 00");
}

TEST(NegativeZero, ReadsAsZero) {
    EventInfo event;
    // 35 is field 6 as fixed32. The value is little-endian, so 80 in the last byte sets the sign
    // bit alone, which is -0.0f.
    ASSERT_TRUE(ParseFrom(event, FromHex("35 00 00 00 80")));
    EXPECT_EQ(event.priority(), 0.0f);
    EXPECT_FALSE(std::signbit(event.priority()));
    EXPECT_EQ(ToBytes(event), "");

    // Read from the wire, negative zero overwrites like any value would.
    RerollWeaponTraitReply reply;
    reply.set_value(2.0);
    // Merging bytes stores the value first and cleans afterwards: 2.0 becomes -0.0, then 0.0.
    // Merging a message with the same value would have left 2.0 in place.
    ASSERT_TRUE(MergeFrom(reply, FromHex("09 00 00 00 00 00 00 00 80")));
    EXPECT_EQ(reply.value(), 0.0);
    EXPECT_FALSE(std::signbit(reply.value()));
}

TEST(NaN, IsWrittenAndTheMessageEqualsOnlyItself) {
    UnlockWeaponTraitReply reply;
    reply.set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ToHex(ToBytes(reply)), "09 00 00 00 00 00 00 F8 7F");
    // NaN is unequal to itself as a value, so this holds only because both arguments are the same
    // object; the copy below has the same bits and still differs.
    EXPECT_TRUE(Equals(reply, reply));
    const UnlockWeaponTraitReply clone = reply;
    EXPECT_FALSE(Equals(reply, clone));
    EXPECT_FALSE(Equals(clone, reply));
    EXPECT_EQ(ToJson(reply), R"({"value":"NaN"})");

    LoginReply outer;
    outer.add_events()->set_priority(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Equals(outer, outer));
    EXPECT_FALSE(Equals(outer, LoginReply(outer)));
}

TEST(Equality, FollowsTheProtocolsRules) {
    EXPECT_FALSE(Equals(ClubInfo(), UpdateClubNotification())) << "same bytes, other type";
    EXPECT_TRUE(Equals(ClubBoosterInfoRequest(), ClubBoosterInfoRequest()));

    LoginRequest withEmptyRecord;
    // Calling the mutable accessor is enough to make the record present, even with no field set in
    // it.
    withEmptyRecord.mutable_device_info();
    EXPECT_FALSE(Equals(LoginRequest(), withEmptyRecord)) << "absent differs from empty";

    TagsUpdatedNotification ab;
    ab.add_tags("a");
    ab.add_tags("b");
    TagsUpdatedNotification ba;
    ba.add_tags("b");
    ba.add_tags("a");
    EXPECT_FALSE(Equals(ab, ba)) << "lists compare in order";
    EXPECT_TRUE(Equals(ab, TagsUpdatedNotification(ab)));
    EXPECT_EQ(Hash(ab), Hash(TagsUpdatedNotification(ab)));

    GrantedItemPackInfo pack;
    // The low 32 bits of this id are 1, so a comparison that cut ids to 32 bits would take the two
    // packs for equal.
    pack.set_id(0x100000001);
    GrantedItemPackInfo other;
    other.set_id(1);
    EXPECT_FALSE(Equals(pack, other));
}

TEST(Merge, FollowsTheProtocolsRules) {
    GrantedItemPackInfo first;
    first.set_id(7);
    first.add_xp(1);
    GrantedItemPackInfo second;
    second.add_xp(300);
    second.add_cards()->set_prey_id("deer");
    MergeFrom(first, second);
    EXPECT_EQ(first.id(), 7) << "an id of 0 does not replace";
    ASSERT_EQ(first.xp_size(), 2);
    EXPECT_EQ(first.xp(1), 300);
    EXPECT_EQ(first.cards_size(), 1);
    second.set_id(9);
    // Lists append again on this second merge, so xp now holds 1, 300, 300; only the id is of
    // interest here.
    MergeFrom(first, second);
    EXPECT_EQ(first.id(), 9);

    ClubInfoUpdate update;
    update.mutable_club_info()->set_club_id(1);
    update.mutable_club_info()->set_name("a");
    ClubInfoUpdate later;
    later.mutable_club_info()->set_name("b");
    later.mutable_club_member_info()->set_role(2);
    // Records merge field by field: club_id is 0 in the source and stays 1, the name is replaced,
    // and the member record, absent until now, is created.
    MergeFrom(update, later);
    EXPECT_EQ(update.club_info().club_id(), 1);
    EXPECT_EQ(update.club_info().name(), "b");
    EXPECT_EQ(update.club_member_info().role(), 2);

    MergeFrom(update, nullptr);
    EXPECT_EQ(update.club_info().name(), "b");
    EXPECT_THROW(MergeFrom(update, ClubInfo()), std::invalid_argument);

    GetClubWallEntriesReply page;
    page.add_entries()->set_id(1);
    // Source and target are the same object, so a copy is merged in and the one entry becomes two
    // with id 1.
    MergeFrom(page, page);
    ASSERT_EQ(page.entries_size(), 2);
    EXPECT_EQ(page.entries(1).id(), 1);
}

TEST(Lists, FindAndRemoveByValue) {
    PlayerRankingPosition ranking;
    // Rank 1 comes twice, with player id 101 both times, so the search must settle on the first
    // match and a removal must take just one of them.
    for (int rank : {0, 1, 1, 2}) {
        auto& entry = *ranking.add_top();
        entry.set_rank(rank);
        entry.mutable_entry()->set_player_id(100 + rank);
    }
    PlayerRankingEntryInfo wanted;
    wanted.set_rank(1);
    wanted.mutable_entry()->set_player_id(101);
    EXPECT_EQ(IndexOf(ranking.top(), wanted), 1);
    wanted.clear_entry();
    EXPECT_EQ(IndexOf(ranking.top(), wanted), -1) << "an absent record differs from a present one";
    wanted.mutable_entry()->set_player_id(101);
    EXPECT_TRUE(Remove(*ranking.mutable_top(), wanted));
    ASSERT_EQ(ranking.top_size(), 3);
    EXPECT_EQ(ranking.top(0).rank(), 0);
    EXPECT_EQ(ranking.top(1).rank(), 1);
    EXPECT_EQ(ranking.top(2).rank(), 2);
    // This takes the second duplicate. The next call finds none, returns false and leaves the
    // other two entries alone.
    EXPECT_TRUE(Remove(*ranking.mutable_top(), wanted));
    EXPECT_FALSE(Remove(*ranking.mutable_top(), wanted));
    EXPECT_EQ(ranking.top_size(), 2);

    LoginReply reply;
    reply.add_equipped_buffs(CLONE);
    reply.add_equipped_buffs(LUCK);
    reply.add_tags("a");
    // A value above 32 bits shows that the search compares the full width.
    reply.add_club_donations_ready_to_claim(1LL << 40);
    EXPECT_EQ(IndexOf(reply.equipped_buffs(), LUCK), 1);
    EXPECT_EQ(IndexOf(reply.equipped_buffs(), RADAR), -1);
    EXPECT_EQ(IndexOf(reply.tags(), std::string("a")), 0);
    EXPECT_EQ(IndexOf(reply.club_donations_ready_to_claim(), 1LL << 40), 0);
    EXPECT_TRUE(Remove(*reply.mutable_equipped_buffs(), CLONE));
    ASSERT_EQ(reply.equipped_buffs_size(), 1);
    EXPECT_EQ(reply.equipped_buffs(0), LUCK);
}

TEST(UnknownEnumNumbers, SurviveParseEqualityHashAndWrite) {
    LoginRequest request;
    ASSERT_TRUE(ParseFrom(request, FromHex("10 02")));
    EXPECT_EQ(request.platform(), 2);
    LoginRequest built;
    built.set_platform(static_cast<Platform>(2));
    EXPECT_TRUE(Equals(request, built));
    EXPECT_EQ(Hash(request), Hash(built));
    built.set_platform(static_cast<Platform>(5));
    EXPECT_FALSE(Equals(request, built));
    EXPECT_EQ(ToHex(ToBytes(request)), "10 02");

    LoginReply reply;
    // AA 01 is field 21 as a packed list of 3 bytes: 1, 99 (63) and 2. A8 01 is the same field as
    // a single varint, 100 (64). Both forms feed one list, in the order they arrive, and the write
    // below joins them into one packed run of 4.
    ASSERT_TRUE(ParseFrom(reply, FromHex("AA 01 03 01 63 02 A8 01 64")));
    ASSERT_EQ(reply.equipped_buffs_size(), 4);
    EXPECT_EQ(reply.equipped_buffs(1), 99);
    EXPECT_EQ(reply.equipped_buffs(3), 100);
    LoginReply same;
    for (int buff : {1, 99, 2, 100})
        same.add_equipped_buffs(static_cast<Buff>(buff));
    EXPECT_TRUE(Equals(reply, same));
    EXPECT_EQ(Hash(reply), Hash(same));
    EXPECT_EQ(ToHex(ToBytes(reply)), "AA 01 04 01 63 02 64");
    // A number without a schema name is printed as a bare number, so nothing is lost from the
    // text.
    EXPECT_EQ(ToJson(reply), R"({"equippedBuffs":["PRECISION",99,"THREAT",100]})");
}

TEST(TextForm, IsProto3Json) {
    LoginRequest request;
    request.set_auth_id("abc");
    request.set_platform(ANDROID);
    request.set_version(5);
    request.mutable_device_info()->set_screen_width(1);
    EXPECT_EQ(ToJson(request),
              R"({"authId":"abc","platform":"ANDROID","version":5,"deviceInfo":{"screenWidth":1}})");

    GrantedItemPackInfo pack;
    pack.set_id(5);
    pack.set_source(GrantedItemPackInfo::MINIGAME);
    // The 64-bit id is quoted, while the version above is a plain number.
    EXPECT_EQ(ToJson(pack), R"({"id":"5","source":"MINIGAME"})");

    ClubDonationsInfo donations;
    donations.set_timetonextdonationinseconds(7);
    donations.add_donationsperrarity();
    // An empty record in a list still prints as {}, since leaving it out would change the length
    // of the list.
    EXPECT_EQ(ToJson(donations), R"({"timeToNextDonationInSeconds":7,"donationsPerRarity":[{}]})");

    LoginReply reply;
    reply.mutable_levelinfo()->set_level(3);
    EXPECT_EQ(ToJson(reply), R"({"levelInfo":{"level":3}})");
    EXPECT_EQ(ToJson(LoginReply()), "{}");
}

} // namespace
} // namespace Tarsk::Messages
