/*
 * Checks reading JSON text: value kinds, member order, repeated keys, refused input and running
 * time. Anything that can't be read gives a null value rather than an exception, so the tests for
 * bad input look only for null.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/base/Json.h"
#include "engine/testing/TimeBudget.h"

using ZEV::Base::Json;
using ZEV::Base::JsonValue;

namespace {

TEST(JsonTest, ReadsEveryKindAndKeepsMemberOrder) {
    JsonValue value = Json::Deserialize(R"({"z": 1, "a": [true, false, null, "t"], "m": 2.5, "n": {"k": -3}})");
    ASSERT_TRUE(value.is_object());
    std::string order;
    for (const auto& [key, member] : value.items()) order += key;
    // Members come in the order of the text; sorted keys would give "amnz".
    EXPECT_EQ(order, "zamn");
    ASSERT_TRUE(value["z"].is_number_integer());
    EXPECT_EQ(value["z"].get<int>(), 1);
    EXPECT_EQ(value["a"], JsonValue::parse(R"([true, false, null, "t"])"));
    EXPECT_TRUE(value["m"].is_number_float());
    EXPECT_EQ(value["n"]["k"].get<long long>(), -3);
}

TEST(JsonTest, NoneForNoneForBadTextAndForTooDeepNesting) {
    EXPECT_TRUE(Json::Deserialize(std::nullopt).is_null());
    // Covers empty and cut-off text, a missing value, a trailing comma, and a second value or
    // stray character after a complete one.
    for (std::string text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} {}", "{}x", "1 2"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::Deserialize(text).is_null());
    }
    // Only white space may follow the value; a NUL byte does not end the text.
    EXPECT_TRUE(Json::Deserialize(std::string("{\"a\":\"x\"}\0garbage", 18)).is_null());
    // The length is given because a string built from the literal alone would stop at the NUL and
    // leave a valid object. The object has 9 characters, the NUL is the tenth.
    EXPECT_TRUE(Json::Deserialize(std::string("{\"a\":\"x\"}\0", 10)).is_null());
    EXPECT_TRUE(Json::Deserialize(" \t\r\n{\"a\":\"x\"} \t\r\n").is_object());
    // A depth of 3 gives "[[[]]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth)).is_array());
    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth + 1)).is_null());
    // Far deeper than the limit: the reader has to refuse this without using up the stack on the
    // way.
    EXPECT_TRUE(Json::Deserialize(nested(200000)).is_null());
    // The surrounding object counts as one level, so the array inside it may only be one less than
    // the limit.
    EXPECT_TRUE(Json::Deserialize(R"({"a":)" + nested(Json::MaxDepth - 1) + "}").is_object());
    EXPECT_TRUE(Json::Deserialize(R"({"a":)" + nested(Json::MaxDepth) + "}").is_null());
}

TEST(JsonTest, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    // Forty other members come first in the second text, so the rule is checked for a larger
    // object as well as a tiny one.
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), many + R"("a":1,"b":2,"a":3})"}) {
        SCOPED_TRACE(text.size());
        const JsonValue value = Json::Deserialize(text);
        ASSERT_TRUE(value.is_object());
        // The short text has 19 characters and two distinct keys; the long one has 40 + 2.
        EXPECT_EQ(value.size(), text.size() < 30 ? 2u : 42u);
        EXPECT_EQ(value["a"], 3);
        EXPECT_EQ(value["b"], 2);
        auto it = value.end();
        --it;
        EXPECT_EQ(it.key(), "b") << "the repeated key stays where it first stood";
    }
}

TEST(JsonTest, ReadingTakesTimeLinearInTheText) {
    // Quadratic reading needs tens of seconds for these; linear reading well under one (more under the
    // sanitizers).
    std::string array = "[";
    for (int i = 0; i < 200000; ++i) array += i ? ",{}" : "{}";
    array += "]";
    std::string object = "{";
    for (int i = 0; i < 100000; ++i) object += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    object += "}";
    // The clock starts once both texts are built, so only reading is measured.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Json::Deserialize(array).size(), 200000u);
    // All 100000 keys differ, so comparing each new key with every earlier one would show up as
    // quadratic time.
    const JsonValue members = Json::Deserialize(object);
    EXPECT_EQ(members.size(), 100000u);
    EXPECT_EQ(members.begin().key(), "0");
    EXPECT_LT(std::chrono::steady_clock::now() - start, Engine::Testing::LinearWorkBudget);
}

} // namespace
