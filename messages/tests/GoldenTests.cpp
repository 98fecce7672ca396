/*
 * Pins the wire encoding of messages to exact bytes written out in hex. An example pairs a
 * function that builds a message with its expected encoding and, where useful, with other inputs
 * that must decode to the same message. One test encodes the examples and compares bytes and size.
 * A second decodes each form and compares the result by equality, hash and re-encoding, so skipped
 * fields and unusual input shapes must leave no trace. A third needs no examples, as it finds the
 * message types without fields through their codes. The example table is built once and not
 * changed afterwards, and the tests build their own messages from it.
 */
#include "messages/Equality.h"
#include "messages/MessageCodes.h"
#include "messages/Wire.h"
#include "messages/messages.pb.h"
#include "messages/tests/TestBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

using google::protobuf::Message;
using Tests::FromHex;
using Tests::ToHex;

// A negative int32 is widened to 64 bits before it is written as a varint. At seven bits per byte,
// nine FF bytes carry 63 set bits and the final 01 carries the last one. The same bytes therefore
// serve int32 and int64 fields.
const std::string MinusOne = "FF FF FF FF FF FF FF FF FF 01";

// Another input form that decodes to the same message, with what it shows.
struct OtherForm {
    std::string label;
    std::string hex;
};

// The relation is one-sided: hex and the other forms all decode to the built message, but encoding
// it must give hex and none of the other forms.
struct Golden {
    std::string label;
    // Holds a recipe instead of a finished message. A unique_ptr member would make the struct
    // impossible to copy, and the braced list that fills the vector copies its elements. It also
    // gives each test a fresh message.
    std::function<std::unique_ptr<Message>()> build;
    std::string hex;                   // the encoding of the built message
    std::vector<OtherForm> otherForms; // inputs that decode to it as well
};

// For examples that leave the message in its default state. The generic parameter lets it stand in
// for the fill function of any message type.
constexpr auto Unset = [](auto&) {};

// Makes an example that serves both encoding and decoding. The caller names the message type T,
// while F is deduced from the fill function. The builder keeps its own copy of fill, because it
// runs long after this call has returned.
template <typename T, typename F>
Golden Both(std::string label, std::string hex, F fill, std::vector<OtherForm> otherForms = {}) {
    auto build = [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        // Converts to the base class, so that examples of different message types fit into one
        // vector.
        return std::unique_ptr<Message>(std::move(message));
    };
    return {std::move(label), build, std::move(hex), std::move(otherForms)};
}

// A template, since the two message classes that use it share setter names but no common base with
// these setters. Both examples expect the same 16 bytes, which shows that fields 1 to 6 have equal
// numbers and types in the two messages.
void ClubFieldsOneToSix(auto& m) {
    m.set_club_id(7);
    m.set_name("n");
    m.set_description("d");
    m.set_emblem("e");
    m.set_country("c");
    m.set_required_level(3);
}

// The five values land in fields 1, 3, 4, 5 and 6. Field 2 does not exist in either message that
// uses this, and the examples nearby check that input carrying it is skipped.
void GameCenterFields(auto& m) {
    m.set_id("a");
    m.set_public_key_url("b");
    m.set_timestamp(1);
    m.set_signature("c");
    m.set_salt("d");
}

// To read the hex, take a tag as the field number times 8 plus the wire type: 0 for a varint, 1
// for eight bytes, 2 for length-delimited and 5 for four bytes. In "20 05", 0x20 is 32, so field 4
// holds the varint 5. A new example is picked up by both table-driven tests without further
// changes.
const std::vector<Golden>& Examples() {
    // Built on the first call from a test, by which time MinusOne at namespace scope has been
    // initialized. Calling this from another namespace-scope initializer would lose that
    // guarantee.
    static const std::vector<Golden> all{
        // Common rules.
        Both<LoginRequest>("only version", "20 05", [](auto& m) { m.set_version(5); },
                           {{"platform arriving length-delimited is skipped", "12 01 61 20 05"}}),
        Both<LoginRequest>("empty device_info", "2A 00", [](auto& m) { m.mutable_device_info(); }),
        Both<LoginRequest>("iOS with the App Store writes neither", "20 05 2A 00",
                           [](auto& m) {
                               // IOS and APP_STORE both have number 0, and a single field at its
                               // default is not written in proto3. A reader cannot tell an
                               // explicit iOS from a platform that was never set.
                               m.set_platform(IOS);
                               m.set_store(APP_STORE);
                               m.set_version(5);
                               // Asking for the mutable submessage is enough to make it present.
                               // It is written as tag 2A with length 0, unlike a number or enum at
                               // its default.
                               m.mutable_device_info();
                           }),
        Both<LoginRequest>("undeclared platform number", "10 02",
                           [](auto& m) { m.set_platform(static_cast<Platform>(2)); }),
        Both<LoginRequest>("auth_id", "0A 01 62", [](auto& m) { m.set_auth_id("b"); },
                           {{"a string arriving twice keeps the second", "0A 01 61 0A 01 62"}}),
        Both<ShopItemLayoutInfo>("fields written by number", "0A 01 61 12 01 63 1A 01 62",
                                 [](auto& m) {
                                     // Bytes follow the field numbers, not the order of the setter
                                     // calls. The image is set last but is field 2, so 12 01 63
                                     // comes before the description in field 3 with 1A 01 62.
                                     m.set_title_id("a");
                                     m.set_description_id("b");
                                     m.set_image("c");
                                 }),
        Both<ShopItemLayoutInfo>("image before description", "12 01 69 1A 01 64",
                                 [](auto& m) {
                                     m.set_description_id("d");
                                     m.set_image("i");
                                 }),
        Both<LoginReply>("levelInfo takes a two-byte tag", "82 01 00",
                         [](auto& m) { m.mutable_levelinfo(); }),
        Both<LoginReply>("club donations packed", "9A 02 03 01 AC 02",
                         [](auto& m) {
                             // The tag 9A 02 is 26 + 2 * 128 = 282, which is field 35 with wire
                             // type 2. Length 3 covers 01 for the 1 and AC 02 for the 300, since
                             // 44 + 2 * 128 = 300. The other form repeats the tag 98 02, field 35
                             // as a varint, before each value.
                             m.add_club_donations_ready_to_claim(1);
                             m.add_club_donations_ready_to_claim(300);
                         },
                         {{"as single values", "98 02 01 98 02 AC 02"}}),
        Both<LoginReply>("equipped buffs packed", "AA 01 03 01 03 04",
                         [](auto& m) {
                             // The other form sends 1 alone, 3 in a packed run and 4 alone again.
                             // The parser has to append all of them to one list in the order they
                             // arrive.
                             m.add_equipped_buffs(PRECISION);
                             m.add_equipped_buffs(CLONE);
                             m.add_equipped_buffs(LUCK);
                         },
                         {{"single and packed, in arrival order", "A8 01 01 AA 01 01 03 A8 01 04"}}),
        Both<GibXpRequest>("amount 100", "08 64", [](auto& m) { m.set_amount(100); }),
        Both<GibXpRequest>("negative int32 takes ten bytes", "08 " + MinusOne,
                           [](auto& m) { m.set_amount(-1); }),

        // Items and rewards.
        Both<BoosterInfo>("booster_id", "12 01 61", [](auto& m) { m.set_booster_id("a"); },
                          {{"field 1 is skipped", "08 05 12 01 61"}}),
        Both<GrantedItemPackInfo>(
            "xp packed", "4A 03 01 AC 02",
            [](auto& m) {
                // The skipped fields 6, 7 and 8 arrive as a varint, an empty length-delimited
                // field and eight fixed bytes. Misjudging the length of one of them would make the
                // parser lose the xp list behind them.
                m.add_xp(1);
                m.add_xp(300);
            },
            {{"as single values", "48 01 48 AC 02"},
             {"fields 6 to 8 are skipped", "30 01 3A 00 41 00 00 00 00 00 00 00 00 4A 03 01 AC 02"}}),
        Both<GrantedItemPackInfo>("source MINIGAME", "60 06",
                                  [](auto& m) { m.set_source(GrantedItemPackInfo::MINIGAME); }),
        Both<GrantedItemPackInfo>("source OTHER", "",
                                  [](auto& m) { m.set_source(GrantedItemPackInfo::OTHER); }),
        Both<BuffInfo>("RADAR is not written", "10 03",
                       [](auto& m) {
                           // RADAR has number 0, so only the amount in field 2 remains. A missing
                           // type has to be read as RADAR, not as an error.
                           m.set_type(RADAR);
                           m.set_amount(3);
                       }),
        Both<CurrencyItem>("SC with amount 0", "", [](auto& m) { m.set_currency(SC); }),
        Both<CurrencyItem>("HC 5", "08 01 10 05",
                           [](auto& m) {
                               // HC has number 1 and is therefore written, in contrast to SC in
                               // the example above.
                               m.set_currency(HC);
                               m.set_amount(5);
                           }),

        // Events.
        Both<EventInfo>("priority 1.0", "35 00 00 80 3F", [](auto& m) { m.set_priority(1.0f); }),
        Both<EventInfo>("empty ranking_info", "2A 00", [](auto& m) { m.mutable_ranking_info(); }),
        Both<EventInfo>("nothing set", "", Unset, {{"field 4 is skipped", "20 07"}}),
        Both<EventInfo>("ends_in -1", "10 " + MinusOne, [](auto& m) { m.set_ends_in(-1); }),
        Both<EventInfo_EventRankingInfo>("player_score 2.5", "09 00 00 00 00 00 00 04 40",
                                         [](auto& m) { m.set_player_score(2.5); }),
        Both<EventEndInfo>("score is a double", "11 00 00 00 00 00 00 F0 3F",
                           [](auto& m) { m.set_score(1.0); }),
        Both<EventEndInfo>("score 0", "", [](auto& m) { m.set_score(0.0); }),
        Both<EventTaskUpdateInfo>("event_instance_id is field 5", "28 01",
                                  [](auto& m) { m.set_event_instance_id(1); }),
        Both<ClaimEventTaskRequest>("event_instance_id is field 4", "20 01",
                                    [](auto& m) { m.set_event_instance_id(1); }),
        Both<EventEndInfo>("event_instance_id is field 4", "20 01",
                           [](auto& m) { m.set_event_instance_id(1); }),
        Both<ClaimEventTierRequest>("event_instance_id is field 3", "18 01",
                                    [](auto& m) { m.set_event_instance_id(1); }),
        Both<ClaimEventRankingRequest>("event_instance_id is field 2", "10 01",
                                       [](auto& m) { m.set_event_instance_id(1); }),
        Both<GetEventRankingRequest>("event_instance_id is field 2", "10 01",
                                     [](auto& m) { m.set_event_instance_id(1); }),
        Both<GetEventInfoRequest>("event_instance_id is field 2", "10 01",
                                  [](auto& m) { m.set_event_instance_id(1); }),
        Both<GetEventInfoRequest>("event_instance_id 0", "", [](auto& m) { m.set_event_instance_id(0); }),

        // Duels.
        Both<DuelInfo>("two empty participants", "32 00 32 00",
                       [](auto& m) {
                           // Elements of a repeated field are written even when they are empty.
                           // Each participant costs two bytes, and dropping them would lose the
                           // count of two.
                           m.add_participants();
                           m.add_participants();
                       }),
        Both<ClaimCurrentDuelReply>("a loss with defaults", "",
                                    [](auto& m) { m.set_result(ClaimCurrentDuelReply::LOSS); }),
        Both<ClaimCurrentDuelReply>("negative trophies_delta", "18 " + MinusOne,
                                    [](auto& m) { m.set_trophies_delta(-1); }),
        Both<ClaimCurrentDuelReply>("show_shells_club after field 8", "40 02 48 01",
                                    [](auto& m) {
                                        // The tags 40 and 48 are 64 and 72, thus fields 8 and 9 as
                                        // varints.
                                        m.set_shells_club_reward(2);
                                        m.set_show_shells_club(true);
                                    }),
        Both<DuelPending>("without duelInfo", "", Unset),
        Both<DuelPending>("empty duelInfo", "0A 00", [](auto& m) { m.mutable_duelinfo(); }),
        Both<DuelUpdated>("empty duelInfo", "0A 00", [](auto& m) { m.mutable_duelinfo(); }),
        Both<DuelUpdated>("a duel with two participants", "0A 08 08 01 10 05 32 00 32 00",
                          [](auto& m) {
                              // The outer length 8 covers four pairs: 08 01 for the id, 10 05 for
                              // the seconds and 32 00 for each participant. In the other form the
                              // first part brings the id and one participant, the second the
                              // seconds and another. Merging has to keep the id from the first
                              // part and append the participants, where replacing would leave only
                              // the second part.
                              auto& duel = *m.mutable_duelinfo();
                              duel.set_id(1);
                              duel.set_pick_phase_seconds_left(5);
                              duel.add_participants();
                              duel.add_participants();
                          },
                          {{"duelInfo arriving twice merges", "0A 04 08 01 32 00 0A 04 10 05 32 00"}}),
        Both<DuelHunt>("playerId 0", "", [](auto& m) { m.set_playerid(0); }),
        Both<DuelBeginHunt>("playerId 0", "", [](auto& m) { m.set_playerid(0); }),
        Both<GetDuelsRankingReply>("top in order, then self", "0A 02 10 01 0A 02 10 02 12 02 10 03",
                                   [](auto& m) {
                                       // All entries carry only the rank in field 2, so the inner
                                       // bytes look alike. The outer tag tells them apart: 0A is
                                       // field 1 for the top list and 12 is field 2 for the
                                       // player's own entry.
                                       m.add_top()->set_rank(1);
                                       m.add_top()->set_rank(2);
                                       m.mutable_self()->set_rank(3);
                                   }),
        Both<ClaimDuelBoosterRequest>("force only", "10 01", [](auto& m) { m.set_force(true); }),

        // Clubs.
        Both<ClubWallEntryInfo>("type UNKNOWN", "28 0A",
                                [](auto& m) { m.set_type(ClubWallEntryInfo::UNKNOWN); }),
        Both<ClubWallEntryInfo>("is_liked", "80 01 01", [](auto& m) { m.set_is_liked(true); }),
        Both<ClubWallEntryInfo>("empty opponent", "8A 01 00", [](auto& m) { m.mutable_opponent(); }),
        Both<ClubWallEntryInfo>("player_score", "90 01 05", [](auto& m) { m.set_player_score(5); }),
        Both<ClubWallEntryInfo>("opponent_score", "98 01 07", [](auto& m) { m.set_opponent_score(7); }),
        Both<ClubWallEntryInfo>("is_hidden", "A0 01 01", [](auto& m) { m.set_is_hidden(true); }),
        Both<ClubWallEntryInfo>("a chat entry without fields", "",
                                [](auto& m) { m.set_type(ClubWallEntryInfo::CHAT); }),
        Both<ClubsRankingEntryInfo>("score 1.0", "19 00 00 00 00 00 00 F0 3F",
                                    [](auto& m) { m.set_score(1.0); }),
        Both<ClubDonationsInfo>("camel-cased fields", "08 07 12 00",
                                [](auto& m) {
                                    // The generated accessors for camel-cased fields are all lower
                                    // case, so they look different from those of the underscored
                                    // fields elsewhere.
                                    m.set_timetonextdonationinseconds(7);
                                    m.add_donationsperrarity();
                                }),
        Both<ClubBoosterShellNotification>("fields 1, 2, 4 and 5", "08 01 10 02 20 03 2A 01 62",
                                           [](auto& m) {
                                               // Field 3 is missing from the schema, so the tags
                                               // jump from 10 to 20. The other form puts 18 09 in
                                               // that gap, and the value 9 must end up in no field.
                                               m.set_player_id(1);
                                               m.set_player_shells(2);
                                               m.set_shells_total(3);
                                               m.set_club_booster_id("b");
                                           },
                                           {{"field 3 is skipped", "08 01 10 02 18 09 20 03 2A 01 62"}}),
        Both<GetClubWallEntriesRequest>("from_id 0", "", [](auto& m) { m.set_from_id(0); }),
        Both<GetClubWallEntriesRequest>("from_id 300", "08 AC 02", [](auto& m) { m.set_from_id(300); }),
        Both<GetPreviousClubWallEntriesRequest>("from_id 300", "08 AC 02",
                                                [](auto& m) { m.set_from_id(300); }),
        Both<ClubBoosterInfoReply>("seconds_to_start -1", "08 " + MinusOne,
                                   [](auto& m) { m.set_seconds_to_start(-1); }),
        Both<GetClubsRankingReply>("without self", "", Unset),
        Both<GetClubsRankingReply>("empty self", "12 00", [](auto& m) { m.mutable_self(); }),
        Both<ClaimClubLureDonationReply>("one donor with only a role", "12 02 10 02",
                                         [](auto& m) { m.add_donators()->set_role(2); }),
        Both<ClubDonateLureReply>("result false", "", [](auto& m) { m.set_result(false); }),
        Both<UpdateClubRoleRequest>("no field 1", "10 01 18 02",
                                    [](auto& m) {
                                        // The numbering starts at field 2, with tags 10 and 18. A
                                        // leading 08 05 belongs to field 1 and must not be taken
                                        // for the player_id.
                                        m.set_player_id(1);
                                        m.set_role(2);
                                    },
                                    {{"field 1 is skipped", "08 05 10 01 18 02"}}),
        Both<RemoveClubMembershipRequest>("no field 1", "10 01", [](auto& m) { m.set_player_id(1); },
                                          {{"field 1 is skipped", "08 05 10 01"}}),
        Both<JoinClubReply>("club_info is field 3", "1A 00", [](auto& m) { m.mutable_club_info(); },
                            {{"field 2 is skipped", "12 01 61 1A 00"}}),
        Both<JoinClubReply>("error_code 0", "", [](auto& m) { m.set_error_code(0); }),
        Both<LikeReply>("liked", "08 01", [](auto& m) { m.set_liked(true); }),
        Both<LikeReply>("not liked", "", [](auto& m) { m.set_liked(false); }),
        Both<ClubInfo>("fields 1 to 6", "08 07 12 01 6E 1A 01 64 22 01 65 2A 01 63 30 03",
                       [](auto& m) { ClubFieldsOneToSix(m); }),
        Both<UpdateClubNotification>("the same fields 1 to 6 as ClubInfo",
                                     "08 07 12 01 6E 1A 01 64 22 01 65 2A 01 63 30 03",
                                     [](auto& m) { ClubFieldsOneToSix(m); }),

        // Claims, shop, rankings and debug grants.
        Both<GibBuffRequest>("RADAR is never on the wire", "10 32",
                             [](auto& m) {
                                 // Buff number 0 leaves no bytes, so the message shrinks to the
                                 // amount: tag 10 and 0x32, which is 50.
                                 m.set_buff(RADAR);
                                 m.set_amount(50);
                             }),
        Both<GetPreyRankingRequest>("allTime alone", "10 01", [](auto& m) { m.set_alltime(true); }),
        Both<ClaimGrantedItemPackRequest>("an empty upgrade still has its tag", "08 05 12 00",
                                          [](auto& m) {
                                              // The currency is at its default and writes nothing,
                                              // but adding the upgrade already counts. The result
                                              // is 12 00 after the id, an element without content.
                                              m.set_id(5);
                                              m.add_upgrades()->set_currency(SC);
                                          }),
        Both<ClaimGrantedItemPackRequest>("an upgrade with prey and HC", "08 05 12 05 0A 01 61 10 01",
                                          [](auto& m) {
                                              // Tag 12 with length 5 holds 0A 01 61 for the prey
                                              // and 10 01 for HC, so the currency appears here
                                              // because its number is not 0.
                                              m.set_id(5);
                                              auto& upgrade = *m.add_upgrades();
                                              upgrade.set_prey_id("a");
                                              upgrade.set_currency(HC);
                                          }),
        Both<ClaimGrantedItemPackRequest>("id 0", "", [](auto& m) { m.set_id(0); }),
        Both<GetShopOfferReply>("two categories", "0A 00 0A 02 08 01",
                                [](auto& m) {
                                    // The first category stays empty and becomes 0A 00, the second
                                    // holds type 1. In the other form an unknown field 3 separates
                                    // them, so elements of one list must be gathered even when
                                    // they are not adjacent.
                                    m.add_categories();
                                    m.add_categories()->set_type(CURRENCIES);
                                },
                                {{"in two runs with a field between", "0A 00 18 07 0A 02 08 01"}}),
        Both<GetPreyRankingReply>("without a ranking", "", Unset),
        Both<GetPreyRankingReply>("an empty ranking", "0A 00",
                                  [](auto& m) { m.mutable_player_ranking_position(); }),

        // Account, profile and measurements.
        Both<ConnectUsingGameCenterRequest>("timestamp alone", "20 01", [](auto& m) { m.set_timestamp(1); },
                                            {{"field 2 as a varint is skipped", "10 01 20 01"},
                                             {"field 2 as a string is skipped", "12 01 61 20 01"}}),
        Both<ConnectUsingGameCenterRequest>("fields 1, 3, 4, 5, 6",
                                            "0A 01 61 1A 01 62 20 01 2A 01 63 32 01 64",
                                            [](auto& m) { GameCenterFields(m); }),
        Both<RestoreProgressUsingGameCenterRequest>("fields 1, 3, 4, 5, 6",
                                                    "0A 01 61 1A 01 62 20 01 2A 01 63 32 01 64",
                                                    [](auto& m) { GameCenterFields(m); }),
        Both<RestoreProgressUsingGameCenterRequest>("nothing set", "", Unset,
                                                    {{"field 2 is skipped", "10 01"}}),
        Both<RestoreProgressUsingGameCenterRequest>("timestamp -1", "20 " + MinusOne,
                                                    [](auto& m) { m.set_timestamp(-1); }),
        Both<GetPlayerProfileStatsRequest>("player_id 300", "08 AC 02",
                                           [](auto& m) { m.set_player_id(300); }),
        Both<GetPlayerProfileStatsReply>("selected stats packed", "22 02 05 00",
                                         [](auto& m) {
                                             // Zeros inside a list are written, unlike a single
                                             // field at 0. HUNTED_PREYS appears as 00 after the
                                             // 05, and leaving it out would shorten the list.
                                             m.add_selected_player_stats(DUELS_WON);
                                             m.add_selected_player_stats(HUNTED_PREYS);
                                         },
                                         {{"unpacked", "20 05 20 00"}}),
        Both<GetPlayerProfileStatsReply>("empty best_prey_info", "12 00",
                                         [](auto& m) { m.mutable_best_prey_info(); }),
        Both<FrameRateSampleInfo>("is_default", "58 01", [](auto& m) { m.set_is_default(true); }),
        Both<FrameRateSampleInfo>("framebuffer_scale 1.0", "51 00 00 00 00 00 00 F0 3F",
                                  [](auto& m) { m.set_framebuffer_scale(1.0); }),
        Both<FrameRateSampleInfo>("time_elapsed -1", "28 " + MinusOne,
                                  [](auto& m) { m.set_time_elapsed(-1); }),
        Both<FrameRateSampleRequest>("two empty samples", "0A 00 0A 00",
                                     [](auto& m) {
                                         // The same rule as for duel participants: two empty
                                         // elements give two pairs of tag and zero length, not an
                                         // empty message.
                                         m.add_samples();
                                         m.add_samples();
                                     }),
        Both<CloseRateUsRequest>("RATEUS is not written", "10 03",
                                 [](auto& m) {
                                     // The close type is 0 and vanishes, which leaves the window
                                     // number in field 2.
                                     m.set_rate_us_close_type(RATEUS);
                                     m.set_window_show_number(3);
                                 }),
        Both<CloseRateUsRequest>("XBUTTON", "08 01 10 03",
                                 [](auto& m) {
                                     // Number 1 is written as 08 01 ahead of the window number,
                                     // unlike RATEUS in the example before.
                                     m.set_rate_us_close_type(XBUTTON);
                                     m.set_window_show_number(3);
                                 }),
        Both<ChangeAvatarRequest>("avatar a1", "0A 02 61 31", [](auto& m) { m.set_avatar_id("a1"); }),
        Both<SelectPlayerStatsRequest>("selection packed", "0A 02 00 05",
                                       [](auto& m) {
                                           // The list keeps the order in which values were added
                                           // and is not sorted: 00 05 here, and 05 00 for the
                                           // profile reply with the same two stats.
                                           m.add_selected_player_stats(HUNTED_PREYS);
                                           m.add_selected_player_stats(DUELS_WON);
                                       }),
        Both<SelectPlayerStatsRequest>("empty selection", "", Unset),
        Both<SelectPlayerStatsRequest>("two written packed", "0A 02 03 01",
                                       [](auto& m) {
                                           // Numbers 3 and 1 show that a descending order is kept.
                                           // The unpacked form spends a tag on each value and is
                                           // one byte longer for two values only because the
                                           // packed form has a single length.
                                           m.add_selected_player_stats(PREY_RANKINGS_IN_TOP);
                                           m.add_selected_player_stats(MOST_HUNTED_PREY);
                                       },
                                       {{"unpacked", "08 03 08 01"}}),
        Both<SelectPlayerStatsRequest>("three written packed", "0A 03 03 00 05",
                                       [](auto& m) {
                                           // The other form starts with a lone 08 03 and continues
                                           // with a packed run of 00 and 05. Both shapes may occur
                                           // for one field in the same input, and their values
                                           // form a single list.
                                           m.add_selected_player_stats(PREY_RANKINGS_IN_TOP);
                                           m.add_selected_player_stats(HUNTED_PREYS);
                                           m.add_selected_player_stats(DUELS_WON);
                                       },
                                       {{"single and packed runs in arrival order", "08 03 0A 02 00 05"}}),
        Both<TimeElapsedSampleInfoRequest>("relative_time 1.5", "19 00 00 00 00 00 00 F8 3F",
                                           [](auto& m) { m.set_relative_time(1.5); }),
        Both<UrlMeasureTimeRequest>("time 0.5", "19 00 00 00 00 00 00 E0 3F",
                                    [](auto& m) { m.set_time(0.5); }),
        Both<SetNameRequest>("name ab", "0A 02 61 62", [](auto& m) { m.set_new_name("ab"); }),
        Both<SetNameRequest>("empty name", "", [](auto& m) { m.set_new_name(""); }),

        // Records of the second half, hunts and purchases.
        Both<PlayerRankingEntryInfo>("the largest rank", "10 FF FF FF FF FF FF FF FF 7F",
                                     [](auto& m) { m.set_rank(INT64_MAX); }),
        Both<HuntScore>("buffs packed", "12 02 00 03",
                        [](auto& m) {
                            // RADAR is 0 but is part of a list, so it is written as 00. As a
                            // single field it would disappear.
                            m.add_buffs(RADAR);
                            m.add_buffs(CLONE);
                        },
                        {{"unpacked", "10 00 10 03"}}),
        Both<PlayerPublicInfo>("is_club_admin false", "", [](auto& m) { m.set_is_club_admin(false); },
                               {{"field 6 is skipped", "30 01"}}),
        Both<HuntScore_PreyScore>("nothing set", "", Unset, {{"field 4 is skipped", "20 01"}}),
        Both<HuntedPreyScore>("nothing set", "", Unset, {{"field 3 is skipped", "18 01"}}),
        Both<ItemPackInfo>("nothing set", "", Unset, {{"fields 5 and 6 are skipped", "28 01 32 00"}}),
        Both<MinigameBeginRequest>("reroll false", "", [](auto& m) { m.set_reroll(false); }),
        Both<MinigameResultSubmitRequest_HuntedPrey>("a prey that was not killed", "10 02 30 01",
                                                     [](auto& m) {
                                                         // Sets the time to its default explicitly to show
                                                         // that this leaves no bytes. What remains is the
                                                         // prey number in field 2 and the hits in field 6, as
                                                         // 0x30 is 6 * 8.
                                                         m.set_time(0.0f);
                                                         m.set_prey_id_number(2);
                                                         m.set_totalweakpointhits(1);
                                                     }),
        Both<MinigameResultSubmitRequest>("empty stealthShotInfo", "22 00",
                                          [](auto& m) { m.mutable_stealthshotinfo(); }),
        Both<MinigameResultSubmitReply>("badges packed", "2A 04 1A 02 03 02",
                                        [](auto& m) {
                                            // The packed list sits inside a repeated message: 2A
                                            // 04 opens the prey in field 5, and 1A 02 03 02 holds
                                            // the badges in its field 3. Unpacked badges, 18 03 18
                                            // 02, also take four bytes, so the outer length is the
                                            // same in both forms.
                                            auto& prey = *m.add_prey_details();
                                            prey.add_badges(NEW_PREY);
                                            prey.add_badges(PREY_RANK_UP);
                                        },
                                        {{"unpacked", "2A 04 18 03 18 02"}}),
        Both<SetBuffEquippedRequest>("unequip RADAR", "",
                                     [](auto& m) {
                                         // Both values are defaults, so the whole request is
                                         // empty. Decoding no bytes at all must give this request
                                         // back.
                                         m.set_buff(RADAR);
                                         m.set_equipped(false);
                                     }),
        Both<SetBuffEquippedRequest>("equip RADAR", "10 01",
                                     [](auto& m) {
                                         // Only the flag in field 2 is written. The buff is
                                         // implied by its absence, so the receiver has to read it
                                         // as RADAR.
                                         m.set_buff(RADAR);
                                         m.set_equipped(true);
                                     }),
        Both<PurchaseShopItemRequest>("as the client builds it", "0A 01 78 20 01",
                                      [](auto& m) {
                                          // The tag 20 puts the amount into field 4, and the
                                          // fields that are not set between it and the id in field
                                          // 1 take no space.
                                          m.set_id("x");
                                          m.set_amount(1);
                                      }),
        Both<RerollWeaponTraitRequest>("without a prey", "0A 01 77 12 01 74",
                                       [](auto& m) {
                                           m.set_weapon_id("w");
                                           m.set_trait_id("t");
                                       }),
        Both<UnlockWeaponTraitReply>("value 0", "", [](auto& m) { m.set_value(0.0); }),
        Both<UnlockWeaponTraitReply>("value before reward", "09 00 00 00 00 00 00 E0 3F 12 00",
                                     [](auto& m) {
                                         // The double 0.5 is 3FE0000000000000 in hex, stored with
                                         // the lowest byte first, which is why E0 3F comes last.
                                         // The reward is empty but present and adds 12 00.
                                         m.set_value(0.5);
                                         m.mutable_reward();
                                     }),
        Both<RerollWeaponTraitReply>("value 0.5", "09 00 00 00 00 00 00 E0 3F",
                                     [](auto& m) { m.set_value(0.5); }),
        Both<UpgradeLureReply>("without reward", "", Unset),
    };
    return all;
}

// Expects one exact encoding per example, so a change in field order, packing or the handling of
// defaults shows up here.
TEST(Golden, EncodesEveryExample) {
    for (const auto& example : Examples()) {
        SCOPED_TRACE(example.label);
        const auto message = example.build();
        // Labels are not unique, as "nothing set" is used for several types, so a failure needs
        // the message type as well.
        SCOPED_TRACE(message->GetDescriptor()->full_name());
        const auto bytes = ToBytes(*message);
        // The expected hex passes through FromHex and ToHex to get the same spelling as the actual
        // bytes. Comparing text also makes a failure readable, where raw bytes would not be.
        EXPECT_EQ(ToHex(bytes), ToHex(FromHex(example.hex)));
        // The size is computed by a separate function, so it is checked against the bytes actually
        // produced: 2 for "20 05", and 0 for an example with an empty encoding.
        EXPECT_EQ(CalculateSize(*message), bytes.size());
    }
}

TEST(Golden, DecodesEveryExampleInEveryForm) {
    for (const auto& example : Examples()) {
        const auto expected = example.build();
        // The example's own encoding comes first, so examples without other forms are decoded too.
        std::vector<OtherForm> forms{{"the encoding", example.hex}};
        forms.insert(forms.end(), example.otherForms.begin(), example.otherForms.end());
        for (const auto& form : forms) {
            SCOPED_TRACE(example.label + ": " + form.label);
            SCOPED_TRACE(expected->GetDescriptor()->full_name());
            // New returns an empty message of the same concrete type and leaves ownership to the
            // caller, so the pointer goes straight into a unique_ptr.
            std::unique_ptr<Message> parsed(expected->New());
            // An input that fails to parse ends the whole test, since comparing a half-filled
            // message would say nothing. The remaining examples are then not run.
            ASSERT_TRUE(ParseFrom(*parsed, FromHex(form.hex)));
            EXPECT_TRUE(Equals(*parsed, *expected)) << parsed->ShortDebugString();
            // Equal messages must hash alike, even when one was built by setters and the other
            // came from input in a different shape.
            EXPECT_EQ(Hash(*parsed), Hash(*expected));
            // Compares with the example's encoding, not with the form just parsed. The BoosterInfo
            // input "08 05 12 01 61" has to come back as "12 01 61", without the skipped field.
            EXPECT_EQ(ToHex(ToBytes(*parsed)), ToHex(FromHex(example.hex)));
        }
    }
}

TEST(Golden, MessagesWithoutFieldsWriteNothingAndSkipAnyInput) {
    // Four fields that a message without fields cannot know: a varint, a one-letter string, four
    // fixed bytes and a length-delimited block that could itself be a message. The parser has to
    // step over each by its wire type alone.
    const std::string anyInput = FromHex("08 01 12 01 61 1D 00 00 80 3F 22 02 08 01");
    int count = 0;
    for (int code = 0; code < MessageCodes::Count; ++code) {
        auto message = MessageCodes::NewMessage(code);
        // NewMessage returns null for reserved codes, so the pointer is tested before it is used.
        // The reserved types have no fields either, but they are not part of the count below.
        if (message == nullptr || message->GetDescriptor()->field_count() > 0) continue;
        ++count;
        SCOPED_TRACE(message->GetDescriptor()->full_name());
        EXPECT_EQ(ToBytes(*message), "");
        EXPECT_EQ(CalculateSize(*message), 0u);
        std::unique_ptr<Message> parsed(message->New());
        // No bytes at all is the valid encoding of such a message and must not be treated as an
        // error.
        ASSERT_TRUE(ParseFrom(*parsed, ""));
        ASSERT_TRUE(ParseFrom(*parsed, anyInput));
        // Unknown fields are dropped and not carried along, so nothing of the input may reappear
        // in the output.
        EXPECT_EQ(ToBytes(*parsed), "");
        EXPECT_TRUE(Equals(*parsed, *message));
    }
    // Keeps the loop from passing without having checked anything. It also fails when one of these
    // messages gains a field or another message without fields is added.
    EXPECT_EQ(count, 52);
}

} // namespace
} // namespace Tarsk::Messages
