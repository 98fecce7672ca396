/*
 * Runs JSON patches through JsonPatch and compares the exact patched text or error text. Rows
 * built by Ok and Fails go through Run inside Check, which then sends the rows marked Same to the
 * Python peer in one batch and compares its answers by position. The last test works the other way
 * round: the peer makes the diffs and JsonPatch applies them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/WebRequestTestServer.h"
#include "game/content/JsonPatch.h"
#include "game/tests/content/JsonPatchPeer.h"

using Tarsk::Utils::JsonPatch;
using Tarsk::Utils::PathSection;
using JsonValue = ZEV::Base::JsonValue;

namespace {

// How the RFC library must answer a row: the same document or a failure too, or not asked because
// the rules here differ on purpose.
enum class Peer { Same, Differs };

// Ok and Fails fill this by position, so the order of the fields has to match their braces.
struct PatchCase {
    std::string document;
    std::string patch;
    // The patched document (compact), or the full error text.
    std::string expected;
    // Tells how to read expected: false means the patched document, true means an error text
    // without the exception's kind.
    bool fails = false;
    Peer peer = Peer::Same;
};

PatchCase Ok(std::string document, std::string patch, std::string result, Peer peer = Peer::Same) {
    return {std::move(document), std::move(patch), std::move(result), false, peer};
}
// With the default peer the library has to fail on the row too, but its wording is not compared.
PatchCase Fails(std::string document, std::string patch, std::string error, Peer peer = Peer::Same) {
    return {std::move(document), std::move(patch), std::move(error), true, peer};
}

// When failed is set, text is the exception's kind, a colon and a space, then its message.
struct Outcome {
    std::string text;
    bool failed = false;
};

// Turns the two exception types that JsonPatch reports bad input with into data, so that one table
// can hold successes and failures. Any other exception passes through and ends the test.
Outcome Run(const std::optional<std::string>& document, const std::string& patch) {
    try {
        return {JsonPatch().Patch(document, patch), false};
    } catch (const Engine::FormatException& e) {
        return {std::string("FormatException: ") + e.what(), true};
    } catch (const Engine::ArgumentException& e) {
        return {std::string("ArgumentException: ") + e.what(), true};
    }
}

// Checks each case here, then asks the RFC library about the ones it must agree on.
void Check(const std::vector<PatchCase>& cases) {
    JsonValue asked = JsonValue::array();
    // Holds pointers into the caller's vector, which outlives this call. Rows marked Differs are
    // skipped, so an index here matches the peer's answers and not the index in cases.
    std::vector<std::pair<const PatchCase*, Outcome>> compared;
    for (const PatchCase& c : cases) {
        Outcome outcome = Run(c.document, c.patch);
        // Printing the text here shows what came out when a row succeeds or fails against
        // expectation.
        EXPECT_EQ(outcome.failed, c.fails) << c.patch << " on " << c.document << ": " << outcome.text;
        // The first ": " is the one Run put after the kind, so cutting there leaves colons inside
        // the message alone. For "ArgumentException: JsonPatch patch failed - expected: [1,2]" the
        // rest starts at "JsonPatch".
        if (c.fails) {
            // The kind shows in front: a malformed operation is a format error, the rest argument errors.
            std::string message = outcome.text.substr(outcome.text.find(": ") + 2);
            EXPECT_EQ(message, c.expected) << c.patch << " on " << c.document;
        } else {
            EXPECT_EQ(outcome.text, c.expected) << c.patch << " on " << c.document;
        }
        // Both lists grow together, which keeps entry i of one matched to entry i of the other.
        if (c.peer == Peer::Same) {
            asked.push_back(ContentTest::ApplyCase(c.document, c.patch));
            compared.emplace_back(&c, outcome);
        }
    }
    // One call for the whole table starts the interpreter once. It throws unless there is one
    // answer for each question, so the loop below can index the answers freely.
    JsonValue answers = ContentTest::RunJsonPatchPeer(asked);
    for (std::size_t i = 0; i < compared.size(); ++i) {
        const auto& [c, outcome] = compared[i];
        const JsonValue& answer = answers[i];
        if (outcome.failed) {
            EXPECT_TRUE(answer.contains("fail"))
                << c->patch << " on " << c->document << ": " << answer.dump();
        } else {
            // Stops at once when there is no result, because the next check reads the "ok" member.
            // That check compares parsed values, so the peer's spacing need not match the compact
            // text here.
            ASSERT_TRUE(answer.contains("ok")) << c->patch << " on " << c->document << ": " << answer.dump();
            EXPECT_EQ(answer["ok"], ZEV::Base::Json::Deserialize(outcome.text))
                << c->patch << " on " << c->document;
        }
    }
}

// Builds 40 copies of /a into itself, as /a/b0 up to /a/b39. For {"a":{"x":1}}, /a starts with 2
// values, the object and the 1, and has 256 after the copy to b6. With the root that makes 257,
// still under the bound of 328. The copy to b7 would make 513, so that is the operation the error
// names. Without a bound the 40 doublings would exhaust memory.
std::string ManyCopies() {
    std::string patch = "[";
    for (int i = 0; i < 40; ++i)
        patch += std::string(i ? "," : "") + R"({"op":"copy","from":"/a","path":"/a/b)" + std::to_string(i) +
                 "\"}";
    return patch + "]";
}

// Wraps inner in depth arrays: Nested(2) is [[0]].
std::string Nested(int depth, const std::string& inner = "0") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Gives a path that takes the first element at each step: ZeroPath(2) is /0/0, and ZeroPath(0) is
// the empty path, which means the whole document.
std::string ZeroPath(int steps) {
    std::string path;
    for (int i = 0; i < steps; ++i)
        path += "/0";
    return path;
}

} // namespace

// An error text ends with the operation that failed, in compact form, and not with the whole
// patch. A wrong path is reported by the step that could not be taken, so /c gives "c". An index
// of -99 in a message means that the step was not a usable number, as with "x" or "01", while a
// number past the end, such as 3 in an array of 2, is shown as it is.
TEST(JsonPatchTest, RulesAndTheirErrorTexts) {
    // Nested(199) has 199 arrays, and 199 steps of /0 insert into the innermost one, so a value of
    // 60 arrays would reach a depth of 259, which is refused. The last row of the table goes one
    // array less deep and adds 58, which makes 198 + 58 = 256 and passes.
    const std::string deepAdd =
        R"([{"op":"add","path":")" + ZeroPath(199) + R"(","value":)" + Nested(60) + "}]";
    // The same operation without the array around it, as the error text quotes it.
    const std::string deepAddCompact =
        R"({"op":"add","path":")" + ZeroPath(199) + R"(","value":)" + Nested(60) + "}";
    // A move removes first and inserts afterwards, and some rows depend on that order. Moving /a/0
    // to /a/1 in ["x","y","z"] leaves ["y","z"] and then puts "x" at 1, giving ["y","x","z"].
    // Moving /a to /a/b fails at the step "a" because /a is already gone. An add may use the index
    // equal to the array's size, which appends just as "-" does. A failing operation yields an
    // error and no partly patched document, even when earlier operations succeeded.
    Check({
        Ok(R"({"a":[1,2]})", R"([{"op":"add","path":"/a/-","value":3}])", R"({"a":[1,2,3]})"),
        Ok(R"({"a":[1,2]})", R"([{"op":"add","path":"/a/0","value":3}])", R"({"a":[3,1,2]})"),
        Ok(R"({"a":[1,2]})", R"([{"op":"add","path":"/a/2","value":3}])", R"({"a":[1,2,3]})"),
        Fails(
            R"({"a":[1,2]})", R"([{"op":"add","path":"/a/3","value":3}])",
            R"(JsonPatch patch path invalid - invalid array index: 3 - patch: {"op":"add","path":"/a/3","value":3})"),
        Fails(
            R"({"a":[1,2]})", R"([{"op":"add","path":"/a/x","value":3}])",
            R"(JsonPatch patch path invalid - invalid array index: -99 - patch: {"op":"add","path":"/a/x","value":3})"),
        // The library inserts "01" at 1, against the RFC.
        Fails(
            R"({"a":[1,2]})", R"([{"op":"add","path":"/a/01","value":3}])",
            R"(JsonPatch patch path invalid - invalid array index: -99 - patch: {"op":"add","path":"/a/01","value":3})",
            Peer::Differs),
        Ok(R"({})",
           R"([{"op":"add","path":"/a~1b","value":1},{"op":"add","path":"/m~0n","value":2},{"op":"add","path":"/~01","value":3}])",
           R"({"a/b":1,"m~n":2,"~1":3})"),
        Ok(R"({})", R"([{"op":"add","path":"/x~2y","value":1}])", R"({"x~2y":1})", Peer::Differs),
        Fails(
            R"({"a":{}})", R"([{"op":"add","path":"a/b","value":1}])",
            R"(JsonPatch patch object invalid - invalid path format - a/b - patch: {"op":"add","path":"a/b","value":1})"),
        Ok(R"({"a":1})", R"([{"op":"add","path":"","value":{"z":1}}])", R"({"z":1})"),
        Ok(R"({"a":1})", R"([{"op":"add","path":"/","value":2}])", R"({"a":1,"":2})"),
        Ok(R"({"a":{"..":{}}})", R"([{"op":"add","path":"/a/../b","value":1}])", R"({"a":{"..":{"b":1}}})"),
        Fails(R"({"a":1})", R"([{"op":"remove","path":""}])",
              R"(JsonPatch patch path invalid - can't remove a scalar - patch: {"op":"remove","path":""})"),
        Ok(R"({"a":1})", R"([{"op":"replace","path":"","value":5}])", "5"),
        Fails(
            R"({"a":1})", R"([{"op":"add","path":"/-","value":2}])",
            R"(JsonPatch patch path invalid - path not valid - - - patch: {"op":"add","path":"/-","value":2})",
            Peer::Differs),
        Fails(
            R"({"x":1})", R"([{"op":"bogus","path":"/x"}])",
            R"(JsonPatch patch object invalid - JsonPatch patch object not a valid json object - {"op":"bogus","path":"/x"} - patch: {"op":"bogus","path":"/x"})"),
        Fails(
            R"({})", R"([{"op":"add","path":"/x"}])",
            R"(JsonPatch patch object invalid - JsonPatch patch object not a valid json object - {"op":"add","path":"/x"} - patch: {"op":"add","path":"/x"})"),
        Fails(
            R"({})", R"([{"op":"add","path":5,"value":1}])",
            R"(JsonPatch patch object invalid - invalid path format -  - patch: {"op":"add","path":5,"value":1})"),
        Ok(R"({})", R"([{"op":"add","path":"/a","value":null}])", R"({"a":null})"),
        // The library finds 1 equal to 1.0.
        Fails(
            R"({"a":1.0})", R"([{"op":"test","path":"/a","value":1}])",
            R"(JsonPatch patch path invalid - can't compare 1 with 1.0 - patch: {"op":"test","path":"/a","value":1})",
            Peer::Differs),
        Fails(
            "10", R"([{"op":"test","path":"","value":"10"}])",
            R"(JsonPatch patch path invalid - can't compare "10" with 10 - patch: {"op":"test","path":"","value":"10"})"),
        // Python finds true equal to 1.
        Fails(
            "1", R"([{"op":"test","path":"","value":true}])",
            R"(JsonPatch patch path invalid - can't compare true with 1 - patch: {"op":"test","path":"","value":true})",
            Peer::Differs),
        Fails(
            "[2,1]", R"([{"op":"test","path":"","value":[1,2]}])",
            R"(JsonPatch patch failed - expected: [1,2] got: [2,1] - patch: {"op":"test","path":"","value":[1,2]})"),
        Ok(R"({"y":2,"x":1})", R"([{"op":"test","path":"","value":{"x":1,"y":2}}])", R"({"y":2,"x":1})"),
        Ok(R"({"a":["x","y","z"]})", R"([{"op":"move","from":"/a/0","path":"/a/1"}])",
           R"({"a":["y","x","z"]})"),
        Fails(
            R"({"a":{}})", R"([{"op":"move","from":"/a","path":"/a/b"}])",
            R"(JsonPatch patch path invalid - path not valid - a - patch: {"op":"move","from":"/a","path":"/a/b"})"),
        // The RFC copies the document, the library fails.
        Fails(
            R"({"a":1})", R"([{"op":"copy","from":"","path":"/x"}])",
            R"(JsonPatch patch path invalid - can't copy the whole document - patch: {"op":"copy","from":"","path":"/x"})",
            Peer::Differs),
        // The library takes an object for a patch of no operations.
        Fails(R"({"a":1})", "{}", "JsonPatch root object not a valid json array - {}", Peer::Differs),
        // null is a document to the RFC.
        Fails("null", "[]", "originalJson not a valid json object - null", Peer::Differs),
        Fails("", "[]", "originalJson not a valid json object - "),
        Fails("{", "[]", "originalJson not a valid json object - {"),
        Ok("5", R"([{"op":"replace","path":"","value":6}])", "6"),
        Fails(R"({"a":1})", R"([{"op":"add","path":"/b","value":2},{"op":"remove","path":"/c"}])",
              R"(JsonPatch patch path invalid - path not valid - c - patch: {"op":"remove","path":"/c"})"),
        // Each copy doubles /a; the bound is twice the values of the document and the patch (2 x 164).
        Fails(
            R"({"a":{"x":1}})", ManyCopies(),
            R"(JsonPatch patch failed - document too large - patch: {"op":"copy","from":"/a","path":"/a/b7"})",
            Peer::Differs),
        Fails(Nested(199), deepAdd,
              "JsonPatch patch failed - document nested too deep - patch: " + deepAddCompact, Peer::Differs),
        Ok(Nested(199), R"([{"op":"add","path":")" + ZeroPath(198) + R"(","value":)" + Nested(58) + "}]",
           Nested(197, "[" + Nested(58) + ",[0]]"), Peer::Differs),
    });
}

// An empty path is valid and has no steps, whereas an absent path throws.
TEST(JsonPatchTest, PathSteps) {
    EXPECT_EQ(JsonPatch::ParsePath("").size(), 0u);
    // Each step carries an array index, a member name and its raw text. "-" has index -1 and no
    // name, which is why it cannot name a member of an object. "01" and 99999999999, which is too
    // large for a 32-bit int, get -99 but remain usable as names. "~01" is unescaped once to "~1";
    // replacing ~0 first and ~1 after it would wrongly give "/". The final slash adds a step with
    // an empty name.
    EXPECT_EQ(JsonPatch::ParsePath("/7/-/01/~01/99999999999/"),
              (std::vector<PathSection>{{7, "7", "7"},
                                        {-1, std::nullopt, "-"},
                                        {-99, "01", "01"},
                                        {-99, "~1", "~01"},
                                        {-99, "99999999999", "99999999999"},
                                        {-99, "", ""}}));
    EXPECT_THROW(JsonPatch::ParsePath(std::nullopt), Engine::FormatException);
}

// The examples of the RFC's appendix, each with the result the RFC gives; the library must agree.
TEST(JsonPatchTest, RfcAppendixExamples) {
    // The array move shows the remove-then-insert order again: taking "grass" from index 1 leaves
    // three elements, so target index 3 is the end of the shortened array. Unknown members such as
    // "xyz" are ignored.
    Check({
        Ok(R"({"foo":"bar"})", R"([{"op":"add","path":"/baz","value":"qux"}])",
           R"({"foo":"bar","baz":"qux"})"),
        Ok(R"({"foo":["bar","baz"]})", R"([{"op":"add","path":"/foo/1","value":"qux"}])",
           R"({"foo":["bar","qux","baz"]})"),
        Ok(R"({"baz":"qux","foo":"bar"})", R"([{"op":"remove","path":"/baz"}])", R"({"foo":"bar"})"),
        Ok(R"({"foo":["bar","qux","baz"]})", R"([{"op":"remove","path":"/foo/1"}])",
           R"({"foo":["bar","baz"]})"),
        Ok(R"({"baz":"qux","foo":"bar"})", R"([{"op":"replace","path":"/baz","value":"boo"}])",
           R"({"baz":"boo","foo":"bar"})"),
        Ok(R"({"foo":{"bar":"baz","waldo":"fred"},"qux":{"corge":"grault"}})",
           R"([{"op":"move","from":"/foo/waldo","path":"/qux/thud"}])",
           R"({"foo":{"bar":"baz"},"qux":{"corge":"grault","thud":"fred"}})"),
        Ok(R"({"foo":["all","grass","cows","eat"]})", R"([{"op":"move","from":"/foo/1","path":"/foo/3"}])",
           R"({"foo":["all","cows","eat","grass"]})"),
        Ok(R"({"baz":"qux","foo":["a",2,"c"]})",
           R"([{"op":"test","path":"/baz","value":"qux"},{"op":"test","path":"/foo/1","value":2}])",
           R"({"baz":"qux","foo":["a",2,"c"]})"),
        Fails(
            R"({"baz":"qux"})", R"([{"op":"test","path":"/baz","value":"bar"}])",
            R"(JsonPatch patch failed - expected: "bar" got: "qux" - patch: {"op":"test","path":"/baz","value":"bar"})"),
        Ok(R"({"foo":"bar"})", R"([{"op":"add","path":"/child","value":{"grandchild":{}}}])",
           R"({"foo":"bar","child":{"grandchild":{}}})"),
        Ok(R"({"foo":"bar"})", R"([{"op":"add","path":"/baz","value":"qux","xyz":123}])",
           R"({"foo":"bar","baz":"qux"})"),
        Fails(
            R"({"foo":"bar"})", R"([{"op":"add","path":"/baz/bat","value":"qux"}])",
            R"(JsonPatch patch path invalid - path not valid - baz - patch: {"op":"add","path":"/baz/bat","value":"qux"})"),
        // A repeated member: the reader keeps the first place and the last value, so this is a remove.
        Fails(
            R"({"foo":"bar"})", R"([{"op":"add","path":"/baz","value":"qux","op":"remove"}])",
            R"(JsonPatch patch path invalid - path not valid - baz - patch: {"op":"remove","path":"/baz","value":"qux"})"),
        Ok(R"({"/":9,"~1":10})", R"([{"op":"test","path":"/~01","value":10}])", R"({"/":9,"~1":10})"),
        // A type mismatch here, a failed test to the RFC: both fail.
        Fails(
            R"({"/":9,"~1":10})", R"([{"op":"test","path":"/~01","value":"10"}])",
            R"(JsonPatch patch path invalid - can't compare "10" with 10 - patch: {"op":"test","path":"/~01","value":"10"})"),
        Ok(R"({"foo":["bar"]})", R"([{"op":"add","path":"/foo/-","value":["abc","def"]}])",
           R"({"foo":["bar",["abc","def"]]})"),
    });
}

// A diff the RFC library makes from the packed model to an edited one turns the one into the other here.
TEST(JsonPatchTest, AppliesTheDiffsAnIndependentLibraryMakes) {
    std::ifstream file(Engine::Testing::SourceDir() / "assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    // Kept as text because both the peer's diff and Patch take the document as text.
    const std::string packed = text.str();
    JsonValue model = ZEV::Base::Json::Deserialize(packed);
    // The edits below index deep into the model, so there is no point in going on without an
    // object.
    ASSERT_TRUE(model.is_object());

    // Four copies get one edit each, so that a failure points to one sort of change: a copied
    // entry with a new id, a reversed array, an erased member, and a number deep inside nested
    // arrays.
    std::vector<JsonValue> edited(4, model);
    edited[0]["prey"]["wolf"] = edited[0]["prey"]["fox"];
    edited[0]["prey"]["wolf"]["id"] = "wolf";
    // A reference, so the reversal happens inside edited[1] and not in a copy of the array.
    auto& traits = edited[1]["weapons"]["w_carbine"]["traits"];
    std::reverse(traits.begin(), traits.end());
    edited[2]["tooltips"].erase("tooltip_buffs");
    edited[3]["prey"]["boar"]["lureLevels"][0]["cost"]["priceItems"][0]["amount"] = 175;

    JsonValue asked = JsonValue::array();
    for (const auto& e : edited)
        asked.push_back({{"diff", {packed, e.dump()}}});
    // Answers keep the order of the questions, so diffs[i] belongs to edited[i].
    JsonValue diffs = ContentTest::RunJsonPatchPeer(asked);
    for (std::size_t i = 0; i < edited.size(); ++i) {
        std::string diff = diffs[i]["ok"].get<std::string>();
        // An empty diff would mean that the edit changed nothing, and the comparison below would
        // then pass without applying any operation.
        ASSERT_NE(diff, "[]");
        // Each diff is applied to the unedited text, so the four edits do not build on one
        // another.
        EXPECT_EQ(ZEV::Base::Json::Deserialize(JsonPatch().Patch(packed, diff)), edited[i]) << diff;
    }
}
