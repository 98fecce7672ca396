#include <gtest/gtest.h>

#include "game/content/ContentModel.h"

using namespace Tarsk::Content::Model;

namespace {

TEST(ContentSmoke, ReadsAPrey) {
    auto model = ContentModel::Read(R"({"prey":{"p1":{"ID":"p1","rarity":"rare"}}})");
    ASSERT_EQ(model->prey.size(), 1u);
    EXPECT_EQ(*model->prey.at("p1").id, "p1");
}

} // namespace
