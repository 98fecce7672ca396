/*
 * Pins down the stored form of the dictionary, two parallel lists of keys and values in entry
 * order, by writing it to JSON text and reading it back. Malformed lists must fail the read. The
 * element-wise array comparison is checked here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/Fields.h"
#include "quality/QualityManagerExtensions.h"
#include "quality/SerializedDictionary.h"

namespace {

using ZEV::Rendering::Quality::QualityManagerExtensions;
using ZEV::Rendering::Quality::SerializedDictionary;
using Dictionary = SerializedDictionary<std::string, int>;

// Walks the dictionary itself rather than m_Keys, so it shows the real entry order.
std::vector<std::string> KeysOf(const Dictionary& d) {
    std::vector<std::string> keys;
    for (const auto& entry : d) keys.push_back(entry.first);
    return keys;
}

TEST(SerializedDictionary, RoundTripsThroughTheStoredFormInEntryOrder) {
    Dictionary d;
    d.Add("zebra", 1);
    d.Add("antelope", 2);
    d.Add("moose", 3);
    const std::string text = Engine::Fields::ToJsonText(d);
    EXPECT_EQ(text, R"({"m_Keys":["zebra","antelope","moose"],"m_Values":[1,2,3]})");

    const auto read = Engine::Fields::FromJson<Dictionary>(text);
    EXPECT_EQ(KeysOf(read), (std::vector<std::string>{"zebra", "antelope", "moose"}));
    EXPECT_EQ(read.at("moose"), 3);
    // The two lists only carry entries during reading and writing; after a read they are empty
    // again.
    EXPECT_TRUE(read.m_Keys.empty());
    EXPECT_TRUE(read.m_Values.empty());

    // Written again after entries changed, the lists hold the entries as they are now.
    Dictionary again = read;
    // Erasing and adding the same key moves it to the end, so zebra goes from first to last.
    again.erase("zebra");
    again.Add("zebra", 9);
    EXPECT_EQ(Engine::Fields::ToJsonText(again), R"({"m_Keys":["antelope","moose","zebra"],"m_Values":[2,3,9]})");
}

TEST(SerializedDictionary, ADuplicateKeyOrAMissingValueFailsTheRead) {
    EXPECT_THROW(Engine::Fields::FromJson<Dictionary>(R"({"m_Keys":["a","a"],"m_Values":[1,2]})"),
                 Engine::ArgumentException);
    // Key b at index 1 has no value at that index.
    EXPECT_THROW(Engine::Fields::FromJson<Dictionary>(R"({"m_Keys":["a","b"],"m_Values":[1]})"),
                 Engine::ArgumentOutOfRangeException);
}

// Equal length is required, so a prefix such as {1, 2} of {1, 2, 3} does not match from either
// side.
TEST(ArrayElementsEqual, ComparesLengthsThenElementsInOrder) {
    using V = std::vector<int>;
    struct Case {
        V a, b;
        bool equal;
    };
    const Case cases[] = {
        {{}, {}, true}, {{1, 2}, {1, 2, 3}, false}, {{1, 2, 3}, {1, 2}, false}, {{1, 2}, {1, 2}, true},
        {{1, 2}, {2, 1}, false}, {{}, {1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(QualityManagerExtensions::ArrayElementsEqual(c.a, c.b), c.equal) << c.a.size() << " vs " << c.b.size();
}

} // namespace
