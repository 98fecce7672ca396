#include <gtest/gtest.h>

#include <string>

#include "core/base/Json.h"

using ZEV::Base::Json;
using ZEV::Base::JsonValue;

namespace {

TEST(JsonTest, ReadsEveryKindAndKeepsMemberOrder) {
    JsonValue value = Json::Deserialize(R"({"z": 1, "a": [true, false, null, "t"], "m": 2.5, "n": {"k": -3}})");
    ASSERT_TRUE(value.is_object());
    std::string order;
    for (const auto& [key, member] : value.items()) order += key;
    EXPECT_EQ(order, "zamn");
    ASSERT_TRUE(value["z"].is_number_integer());
    EXPECT_EQ(value["z"].get<int>(), 1);
    EXPECT_EQ(value["a"], JsonValue::parse(R"([true, false, null, "t"])"));
    EXPECT_TRUE(value["m"].is_number_float());
    EXPECT_EQ(value["n"]["k"].get<long long>(), -3);
}

TEST(JsonTest, NoneForNoneForBadTextAndForTooDeepNesting) {
    EXPECT_TRUE(Json::Deserialize(std::nullopt).is_null());
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} {}"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::Deserialize(text).is_null());
    }
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth)).is_array());
    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth + 1)).is_null());
    EXPECT_TRUE(Json::Deserialize(nested(200000)).is_null());
    EXPECT_TRUE(Json::Deserialize(R"({"a":)" + nested(Json::MaxDepth - 1) + "}").is_object());
    EXPECT_TRUE(Json::Deserialize(R"({"a":)" + nested(Json::MaxDepth) + "}").is_null());
}

} // namespace
