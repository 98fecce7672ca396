#!/usr/bin/env python3
"""Test peer for the wire messages: Python's protobuf over the same messages.proto.

    messages_peer.py GENERATED_DIR encode CASE   prints the case's encoding as hex
    messages_peer.py GENERATED_DIR check CASE    reads hex on stdin, exits 0 when it parses to the case

The C++ tests build the same cases by name; keep both sides in step.
"""
import sys


def build_cases(pb):
    def login_reply():
        m = pb.LoginReply()
        m.info.player_id = 123456789012
        m.info.name = "J\u00e4gerin"
        m.info.level = 7
        m.info.avatar_id = "a1"
        m.tags.extend(["t1", ""])
        m.model_hash = "h"
        m.levelInfo.level = 7
        m.levelInfo.current_level_xp = 50
        m.levelInfo.next_level_xp = 100
        lure = m.lures.add()
        lure.prey_id = "deer"
        lure.level = 2
        lure.amount = 3
        m.lures.add().prey_id = "boar"
        m.equipped_buffs.extend([pb.PRECISION, pb.LUCK, 42])
        m.club_donations_ready_to_claim.extend([1, 300, -5])
        sc = m.currencies.add()
        sc.currency = pb.SC
        sc.amount = 100
        hc = m.currencies.add()
        hc.currency = pb.HC
        hc.amount = -1
        event = m.events.add()
        event.id = "e"
        event.ends_in = -1
        event.priority = 0.25
        event.ranking_info.player_score = 2.5
        event.ranking_info.player_rank = 9223372036854775807
        tier = event.tiers.add()
        tier.id = "t"
        task = tier.tasks.add()
        task.id = "k"
        task.completions = 3
        task.limit = 10
        pack = m.unclaimed_packs.add()
        pack.id = 5
        pack.xp.extend([1, 300])
        pack.source = pb.GrantedItemPackInfo.MINIGAME
        weapon = m.weapons.add()
        weapon.id = "w"
        trait = weapon.upgrades.add()
        trait.id = "u"
        trait.value = 0.125
        return m

    def club_wall_entry():
        m = pb.ClubWallEntryInfo()
        m.id = -2
        m.type = pb.ClubWallEntryInfo.DUEL_NOTICE
        m.chat_text = "hi"
        m.is_liked = True
        m.opponent.SetInParent()
        m.player_score = 5
        m.opponent_score = 7
        m.is_hidden = True
        return m

    def shop_item_layout():
        m = pb.ShopItemLayoutInfo()
        m.title_id = "a"
        m.description_id = "b"
        m.image = "c"
        m.priority = 1.5
        m.size = pb.SIZE_2_X_1
        m.description_title_id = "d"
        return m

    def profile_stats():
        m = pb.GetPlayerProfileStatsReply()
        m.best_prey_info.SetInParent()
        stat = m.player_stats.add()
        stat.player_stat_type = pb.UNIQUE_LURES
        stat.value = "12"
        m.selected_player_stats.extend([pb.DUELS_WON, pb.HUNTED_PREYS])
        return m

    return {
        "login_reply": login_reply,
        "club_wall_entry": club_wall_entry,
        "shop_item_layout": shop_item_layout,
        "profile_stats": profile_stats,
    }


def main(argv):
    if len(argv) != 4 or argv[2] not in ("encode", "check"):
        sys.stderr.write(__doc__)
        return 2
    sys.path.insert(0, argv[1])
    import messages_pb2

    expected = build_cases(messages_pb2)[argv[3]]()
    if argv[2] == "encode":
        print(expected.SerializeToString().hex())
        return 0
    parsed = type(expected)()
    parsed.ParseFromString(bytes.fromhex(sys.stdin.read().strip()))
    if parsed != expected:
        sys.stderr.write("parsed:\n%s\nexpected:\n%s\n" % (parsed, expected))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
