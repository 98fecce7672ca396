/*
 * Checks the list helpers: working out how one order maps to another, visiting each element, and
 * building a scene object's path from its ancestors. The reorder tests run as a table with plain
 * equality, followed by one case with its own comparer. The path tests need real scene objects and
 * therefore use the engine fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ExtensionMethods.h"
#include "core/base/List.h"
#include "core/base/ListHelper.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::Base;

namespace {

using Names = std::vector<std::string>;

struct ReorderCase {
    const char* name;
    Names oldOrder, newOrder;
    // Entry i is the position in the old order of element i of the new order, or -1 if it isn't
    // there. For A B C turned into B C A, B was at 1, C at 2 and A at 0.
    std::vector<int> expected;
};

class CreateReorderList : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(CreateReorderList, GivesTheOldPositionOfEachNewElement) {
    // Starts out filled and longer than any expected result, so leftovers would show if the helper
    // appended or only overwrote the front.
    std::vector<int> result{9, 9, 9, 9, 9};
    ListHelper::CreateReorderList(GetParam().oldOrder, GetParam().newOrder, result);
    EXPECT_EQ(result, GetParam().expected);
}

// A match does not use up its element: with A B A as the old order, both wanted A's get position
// 0, the first match.
INSTANTIATE_TEST_SUITE_P(ListHelper, CreateReorderList,
                         ::testing::Values(ReorderCase{"rotated", {"A", "B", "C"}, {"B", "C", "A"}, {1, 2, 0}},
                                           ReorderCase{"reversed", {"A", "B", "C"}, {"C", "B", "A"}, {2, 1, 0}},
                                           ReorderCase{"missing_element", {"A", "B"}, {"B", "X", "A"}, {1, -1, 0}},
                                           ReorderCase{"duplicate_in_old", {"A", "B", "A"}, {"A", "A"}, {0, 0}},
                                           ReorderCase{"empty_new_order", {"A"}, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListHelper, ComparerGetsTheNewElementFirst) {
    List<std::string> oldOrder{"apple", "berry"};
    Names newOrder{"b", "a"};
    std::vector<int> result;
    std::vector<std::pair<std::string, std::string>> asked;
    // The order of the arguments matters for an uneven comparison like this one, where "b" stands
    // for "berry" by its first letter.
    ListHelper::CreateReorderList(oldOrder, newOrder, result, [&](const std::string& wanted, const std::string& e) {
        asked.emplace_back(wanted, e);
        return e.front() == wanted.front();
    });
    EXPECT_EQ(result, (std::vector<int>{1, 0}));
    // The first question pairs "b" with "apple", so the search walks the old order from its front.
    EXPECT_EQ(asked.front(), (std::pair<std::string, std::string>{"b", "apple"}));
}

TEST(ExtensionMethods, ForEachVisitsInOrderAndPassesFailuresOn) {
    std::vector<int> seen;
    ExtensionMethods::ForEach(List<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    seen.clear();
    // The exception leaves ForEach unchanged and ends the walk, so 3 is never visited.
    EXPECT_THROW(ExtensionMethods::ForEach(std::vector<int>{1, 2, 3},
                                           [&](int v) {
                                               seen.push_back(v);
                                               if (v == 2) throw Engine::InvalidOperationException("stop");
                                           }),
                 Engine::InvalidOperationException);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

class GetFullPath : public Engine::Testing::EngineTest {};

TEST_F(GetFullPath, JoinsAncestorNamesRootFirst) {
    auto screen = Engine::SceneObject::Create("Screen");
    auto panel = Engine::SceneObject::Create("Panel", screen->transform());
    auto label = Engine::SceneObject::Create("Label", panel->transform());
    EXPECT_EQ(ExtensionMethods::GetFullPath(label), "Screen/Panel/Label");
    EXPECT_EQ(ExtensionMethods::GetFullPath(screen), "Screen");

    // The path follows the parents as they are at the time of the call, so "Panel" drops out after
    // the move.
    label->transform()->SetParent(screen->transform(), true);
    EXPECT_EQ(ExtensionMethods::GetFullPath(label), "Screen/Label");
}

} // namespace
