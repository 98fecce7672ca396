/*
 * Checks when the observable list and set announce a change, and what they hold afterwards. A
 * table covers single operations: each row builds a fresh collection, counts the calls to its
 * update event during one action and compares count and contents. Separate tests cover refused
 * changes, several changes under one lock, and changes made while enumerating.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/ObservableList.h"
#include "core/base/ObservableSet.h"
#include "engine/base/Exceptions.h"

using namespace ZEV::Base;

namespace {

using Ints = std::vector<int>;

// One row of the announce table: a collection starting with `initial`, one operation, the number of
// announcements it makes and the contents afterwards (a set's in enumeration order).
struct AnnounceCase {
    std::string name;
    // Builds the collection, performs the operation and returns the contents, adding to the
    // counter it is given. Hiding the collection type in here lets list and set rows share one
    // table.
    std::function<Ints(int& announcements)> run;
    int announcements;
    Ints contents;
};

template <class Collection>
AnnounceCase Row(std::string name, Ints initial, std::function<void(Collection&)> act, int announcements,
                 Ints contents) {
    // The start values and the action are captured by copy, because the table keeps this function
    // long after Row has returned.
    auto run = [initial, act](int& count) {
        Collection collection;
        for (int v : initial) collection.Add(v);
        // Subscribed only after the start values are in, so filling the collection isn't counted.
        collection.update.Add([&count] { ++count; });
        act(collection);
        // Read after the action through plain enumeration, so for a set the expected contents
        // depend on its order.
        return Ints(collection.begin(), collection.end());
    };
    return {std::move(name), run, announcements, std::move(contents)};
}

using L = ObservableList<int>;
using S = ObservableSet<int>;
// Naming the instance fixes the collection type, so a lambda in a row can convert to the
// std::function parameter. If the type had to be deduced, passing a lambda would not compile.
const auto ListRow = Row<L>;
const auto SetRow = Row<S>;
// Negative when the first argument is larger, which puts larger values first.
int Descending(const int& a, const int& b) { return b - a; }

class AnnounceTable : public ::testing::TestWithParam<AnnounceCase> {};

TEST_P(AnnounceTable, AnnouncesAfterTheChangeAsTheTableSays) {
    int announcements = 0;
    Ints contents = GetParam().run(announcements);
    EXPECT_EQ(announcements, GetParam().announcements);
    EXPECT_EQ(contents, GetParam().contents);
}

// Add, Set and Sort announce even if the contents stay equal: sorting two elements from index 1 of
// 3 2 1 0 in descending order moves nothing and still counts once. Removals, range operations and
// Clear announce only if elements were added or removed, and Reverse only if its range has two or
// more elements. The set's symmetric difference goes by the element count: {1, 2} with {2, 3}
// becomes {1, 3}, still two elements, and makes no announcement.
INSTANTIATE_TEST_SUITE_P(
    Collections, AnnounceTable,
    ::testing::Values(
        // List: always.
        ListRow("list_add", {1}, [](L& l) { l.Add(2); }, 1, {1, 2}),
        ListRow("list_add_untyped", {1}, [](L& l) { EXPECT_EQ(l.Add(Boxed(2)), 1); }, 1, {1, 2}),
        ListRow("list_insert", {1}, [](L& l) { l.Insert(0, 0); }, 1, {0, 1}),
        ListRow("list_insert_untyped", {1}, [](L& l) { l.Insert(1, Boxed(3)); }, 1, {1, 3}),
        ListRow("list_set_same_value", {1, 2}, [](L& l) { l.Set(1, 2); }, 1, {1, 2}),
        ListRow("list_set_untyped", {1, 2}, [](L& l) { l.Set(0, Boxed(9)); }, 1, {9, 2}),
        ListRow("list_remove_at", {1, 2}, [](L& l) { l.RemoveAt(0); }, 1, {2}),
        ListRow("list_sort_empty", {}, [](L& l) { l.Sort(); }, 1, {}),
        ListRow("list_sort_already_sorted", {1, 2}, [](L& l) { l.Sort(); }, 1, {1, 2}),
        ListRow("list_sort_comparison", {1, 3, 2}, [](L& l) { l.Sort(Descending); }, 1, {3, 2, 1}),
        ListRow("list_sort_range", {3, 2, 1, 0}, [](L& l) { l.Sort(1, 2, Descending); }, 1, {3, 2, 1, 0}),
        // List: only on a change.
        ListRow("list_remove_present", {1, 2, 1}, [](L& l) { EXPECT_TRUE(l.Remove(1)); }, 1, {2, 1}),
        ListRow("list_remove_absent", {1}, [](L& l) { EXPECT_FALSE(l.Remove(5)); }, 0, {1}),
        ListRow("list_remove_untyped_present", {1, 2}, [](L& l) { l.Remove(Boxed(2)); }, 1, {1}),
        ListRow("list_remove_untyped_other_type", {1, 2}, [](L& l) { l.Remove(Boxed("2")); }, 0, {1, 2}),
        ListRow("list_add_range", {1}, [](L& l) { l.AddRange(Ints{2, 3}); }, 1, {1, 2, 3}),
        ListRow("list_add_range_empty", {1}, [](L& l) { l.AddRange(Ints{}); }, 0, {1}),
        ListRow("list_insert_range", {1}, [](L& l) { l.InsertRange(0, Ints{7}); }, 1, {7, 1}),
        ListRow("list_insert_range_empty", {1}, [](L& l) { l.InsertRange(1, Ints{}); }, 0, {1}),
        ListRow("list_remove_all_some", {1, 2, 3, 4}, [](L& l) { EXPECT_EQ(l.RemoveAll([](int v) { return v % 2 == 0; }), 2); }, 1, {1, 3}),
        ListRow("list_remove_all_none", {1, 3}, [](L& l) { EXPECT_EQ(l.RemoveAll([](int v) { return v > 5; }), 0); }, 0, {1, 3}),
        ListRow("list_remove_range", {1, 2, 3}, [](L& l) { l.RemoveRange(0, 2); }, 1, {3}),
        ListRow("list_remove_range_zero", {1, 2}, [](L& l) { l.RemoveRange(1, 0); }, 0, {1, 2}),
        ListRow("list_clear", {1, 2}, [](L& l) { l.Clear(); }, 1, {}),
        ListRow("list_clear_empty", {}, [](L& l) { l.Clear(); }, 0, {}),
        ListRow("list_reverse", {1, 2}, [](L& l) { l.Reverse(); }, 1, {2, 1}),
        ListRow("list_reverse_single", {1}, [](L& l) { l.Reverse(); }, 0, {1}),
        ListRow("list_reverse_range", {1, 2, 3}, [](L& l) { l.Reverse(1, 2); }, 1, {1, 3, 2}),
        ListRow("list_reverse_range_one", {1, 2, 3}, [](L& l) { l.Reverse(1, 1); }, 0, {1, 2, 3}),
        // List: reading never announces.
        ListRow("list_reads", {1, 2, 3},
                [](L& l) {
                    EXPECT_EQ(l.IndexOf(2), 1);
                    EXPECT_TRUE(l.Contains(Boxed(3)));
                    EXPECT_EQ(l.Find([](int v) { return v > 1; }), 2);
                    // Binary search relies on sorted contents, which 1 2 3 are.
                    EXPECT_EQ(l.BinarySearch(3), 2);
                    // The arguments are a start and a count, so this takes the elements at 1 and
                    // 2.
                    EXPECT_EQ(l.GetRange(1, 2).ToArray(), (Ints{2, 3}));
                    // Capacity affects only the storage, not the elements, so neither this nor
                    // trimming announces.
                    l.SetCapacity(10);
                    l.TrimExcess();
                },
                0, {1, 2, 3}),
        // Set.
        SetRow("set_add_new", {1}, [](S& s) { EXPECT_TRUE(s.Add(2)); }, 1, {1, 2}),
        SetRow("set_add_present", {1}, [](S& s) { EXPECT_FALSE(s.Add(1)); }, 0, {1}),
        SetRow("set_remove_present", {1, 2}, [](S& s) { EXPECT_TRUE(s.Remove(1)); }, 1, {2}),
        SetRow("set_remove_absent", {1}, [](S& s) { EXPECT_FALSE(s.Remove(3)); }, 0, {1}),
        SetRow("set_remove_where_some", {1, 2, 3}, [](S& s) { EXPECT_EQ(s.RemoveWhere([](int v) { return v != 2; }), 2); }, 1, {2}),
        SetRow("set_remove_where_none", {1}, [](S& s) { EXPECT_EQ(s.RemoveWhere([](int) { return false; }), 0); }, 0, {1}),
        SetRow("set_clear", {1}, [](S& s) { s.Clear(); }, 1, {}),
        SetRow("set_clear_empty", {}, [](S& s) { s.Clear(); }, 0, {}),
        SetRow("set_union_new", {1}, [](S& s) { s.UnionWith(Ints{1, 2, 2}); }, 1, {1, 2}),
        SetRow("set_union_nothing_new", {1, 2}, [](S& s) { s.UnionWith(Ints{2, 1}); }, 0, {1, 2}),
        SetRow("set_except_removes", {1, 2, 3}, [](S& s) { s.ExceptWith(Ints{2, 9}); }, 1, {1, 3}),
        SetRow("set_except_removes_nothing", {1}, [](S& s) { s.ExceptWith(Ints{5}); }, 0, {1}),
        SetRow("set_intersect_removes", {1, 2, 3}, [](S& s) { s.IntersectWith(Ints{3, 1}); }, 1, {1, 3}),
        SetRow("set_intersect_keeps_all", {1, 2}, [](S& s) { s.IntersectWith(Ints{1, 2, 3}); }, 0, {1, 2}),
        SetRow("set_symmetric_grows", {1}, [](S& s) { s.SymmetricExceptWith(Ints{2, 3}); }, 1, {1, 2, 3}),
        SetRow("set_symmetric_same_count", {1, 2}, [](S& s) { s.SymmetricExceptWith(Ints{2, 3}); }, 0, {1, 3}),
        SetRow("set_symmetric_with_itself", {1, 2},
               [](S& s) {
                   const S& self = s;
                   // The set is both the target and the argument, so every element is in both and
                   // the result must be empty, even though the source shrinks along with the
                   // target. The count drops from 2 to 0, hence one announcement.
                   s.SymmetricExceptWith(self);
               },
               1, {}),
        SetRow("set_reads", {1, 2},
               [](S& s) {
                   EXPECT_TRUE(s.IsSubsetOf(Ints{1, 2, 3}));
                   // Repeats in the argument don't count: 2 2 stands for {2}, which {1, 2}
                   // properly contains. In the same way 2 1 1 equals the set in the next check.
                   EXPECT_TRUE(s.IsProperSupersetOf(Ints{2, 2}));
                   EXPECT_TRUE(s.SetEquals(Ints{2, 1, 1}));
                   EXPECT_FALSE(s.Overlaps(Ints{7}));
               },
               0, {1, 2})),
    [](const auto& info) { return info.param.name; });

TEST(ObservableList, RefusedChangeRaisesBeforeItAnnounces) {
    ObservableList<int> list{1, 2};
    int announcements = 0;
    list.update.Add([&] { ++announcements; });
    // With two elements, Set accepts the indices 0 and 1. Insert also accepts 2, the end, so the
    // first index it refuses is 3.
    EXPECT_THROW(list.Set(2, 5), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(3, 5), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), Engine::ArgumentOutOfRangeException);
    // Start and count are each possible on their own, but 1 + 2 runs past the two elements. That
    // raises a different exception from a bad index.
    EXPECT_THROW(list.RemoveRange(1, 2), Engine::ArgumentException);
    EXPECT_THROW(list.Reverse(0, 3), Engine::ArgumentException);
    // The untyped calls differ in what they raise for a value of the wrong type: Set gives a cast
    // error, Add an argument error.
    EXPECT_THROW(list.Set(0, Boxed("text")), Engine::InvalidCastException);
    EXPECT_THROW(list.Add(Boxed(1.5)), Engine::ArgumentException);
    // Checked once after all the refusals, so an announcement from any of them would show here.
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(list.ToArray(), (Ints{1, 2}));
}

TEST(ObservableList, SubclassHoldingTheLockAnnouncesOnceAtTheFinalUnlock) {
    struct Batched : ObservableList<int> {
        void AddThree() {
            // Changes made between Lock and Unlock are gathered into one announcement. Without the
            // lock the two additions and the successful removal would each announce, three in all.
            Lock();
            Add(1);
            Add(2);
            Remove(1);
            Unlock();
        }
    } list;
    int announcements = 0;
    list.update.Add([&] { ++announcements; });
    list.AddThree();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(list.ToArray(), Ints{2});
}

TEST(ObservableCollections, ChangingWhileEnumeratingIsRefused) {
    // Passes only if the walk throws this exception with exactly this text. A walk that returns
    // normally is recorded as a failure, but the later checks still run.
    auto expectModified = [](const std::function<void()>& walk) {
        try {
            walk();
            ADD_FAILURE() << "expected a modification error";
        } catch (const Engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
        }
    };
    ObservableList<int> list{1, 2, 3};
    expectModified([&] {
        // The addition itself succeeds; the error comes when the loop tries to move on. That step
        // must check for changes before it tests for the end, or a change at the last element
        // would go unnoticed.
        for (int v : list)
            if (v == 3) list.Add(4); // also the last element's change is caught
    });
    expectModified([&] { list.ForEach([&](int) { list.Set(0, 0); }); });
    ObservableSet<int> set;
    set.Add(1);
    set.Add(2);
    // Two elements are in the set, so the loop still has to step on after the first removal.
    expectModified([&] {
        for (int v : set) set.Remove(v);
    });

    // Reading while enumerating is fine.
    int sum = 0;
    // The changes made in the refused walks remain: 4 was appended and the first element was set
    // to 0, so the list is 0 2 3 4 and the sum is 9 x 4 = 36.
    for (int v : list) sum += v * list.Count();
    EXPECT_EQ(sum, (0 + 2 + 3 + 4) * 4);
}

} // namespace
