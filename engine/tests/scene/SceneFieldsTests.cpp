/*
 * Checks how types declare their members in a field table and what Fields then does with it:
 * writing and reading JSON, copying stored fields, and getting, setting or calling members by
 * name. The types in fieldtest supply the cases, from plain records to a component and a data
 * asset, and the tests compare texts, values and exception messages. Stored fields take part in
 * JSON, while properties, methods and run-time members are reached by name. The last test reads
 * its assets from a temporary folder set as the resource root.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/app/Resources.h"
#include "engine/tests/ExceptionMessage.h"
#include "engine/tests/TemporaryFolder.h"

using namespace Engine;

namespace fieldtest {

enum class Mode { Off = 0, Slow = 1, Fast = 2 };
ENGINE_ENUM_NAMES(Mode, Off, Slow, Fast)

struct Entry {
    std::string id;
    // Not zero, so that an element without a weight in the JSON shows whether it began from this
    // default.
    int weight = 1;
    ENGINE_FIELDS(Entry, id, weight)
};

// Holds the kinds of member the tests exchange with JSON: text, numbers, an optional, an enum, a
// vector, a list of records and a curve. The order in ENGINE_FIELDS is the order of the JSON
// members, so changing it changes the expected text.
struct Settings {
    std::string name = "default";
    int volume = 5;
    float scale = 1.5f;
    bool muted = false;
    std::optional<std::string> token;
    Mode mode = Mode::Slow;
    Vector3 offset{1, 2, 3};
    std::vector<Entry> entries;
    AnimationCurve curve;
    int cache_ = 0; // run time only: not declared
    ENGINE_FIELDS(Settings, name, volume, scale, muted, token, mode, offset, entries, curve)
};

struct ExtendedSettings : Settings {
    double ratio_ = 0.25;
    ENGINE_DERIVED_FIELDS(ExtendedSettings, Settings, ratio_)
};

class Model {};

// Zero defaults with one member for each numeric type under test; at shows that the range check
// also reaches the parts of a nested value.
struct Numbers {
    std::int64_t big = 0;
    std::uint64_t ubig = 0;
    std::int32_t small = 0;
    float f = 0;
    double d = 0;
    Vector2 at;
    ENGINE_FIELDS(Numbers, big, ubig, small, f, d, at)
};

// A record holding a list of its own kind.
struct Node {
    std::vector<Node> children;
    ENGINE_FIELDS(Node, children)
};

class ScrollOptions : public DataAsset {
public:
    float averageVelocity = 1;
    float averageDeceleration = 1;
    ENGINE_DERIVED_FIELDS(ScrollOptions, DataAsset, averageVelocity, averageDeceleration)
};

// A component with run-time members, a property and methods reachable by name.
class Counter : public Behaviour {
public:
    int count = 0;
    std::shared_ptr<Model> model;
    int Twice() const { return count * 2; }
    void Add(int n) { count += n; }
    void Setup(std::shared_ptr<Model> m) { model = std::move(m); }
    int step() const { return step_; }
    void SetStep(int s) { step_ = s; }
    ENGINE_DECLARE_FIELDS(Counter)

private:
    int step_ = 1;
};

// count alone becomes a stored field here. Member, Property and Method add entries that can be
// looked up by name but stay out of the JSON. The property works through step() and SetStep, so
// the private step_ is not itself declared.
void Counter::DeclareFields(FieldList<Counter>& f) {
    f.Inherit<Behaviour>();
    f("count", &Counter::count).Member("model", &Counter::model);
    f.Property("step", &Counter::step, &Counter::SetStep).Method("Twice", &Counter::Twice);
    f.Method("Add", &Counter::Add).Method("Setup", &Counter::Setup);
}

} // namespace fieldtest

namespace {

using namespace fieldtest;

class FieldsTest : public Testing::EngineTest {};

TEST_F(FieldsTest, ARecordWritesItsStoredFieldsInDeclarationOrder) {
    Settings s;
    // Widened to double, 0.1f is about 0.10000000149, so the expected 0.1 shows that a float is
    // written in its own short form.
    s.scale = 0.1f;
    s.entries = {{"a", 2}};
    s.curve = AnimationCurve({Keyframe(0, 0, 0.5f, 1), Keyframe(1, 2)});
    s.cache_ = 9;
    EXPECT_EQ(Fields::ToJsonText(s),
              R"({"name":"default","volume":5,"scale":0.1,"muted":false,"token":null,"mode":1,)"
              R"("offset":{"x":1.0,"y":2.0,"z":3.0},"entries":[{"id":"a","weight":2}],)"
              R"("curve":{"keys":[{"time":0.0,"value":0.0,"inTangent":0.5,"outTangent":1.0},)"
              R"({"time":1.0,"value":2.0,"inTangent":0.0,"outTangent":0.0}]}})");
    ExtendedSettings e;
    auto keys = Fields::ToJson(e);
    EXPECT_EQ(keys.begin().key(), "name"); // base fields first
    EXPECT_EQ((--keys.end()).key(), "ratio"); // trailing underscore dropped
}

TEST_F(FieldsTest, LoadingReplacesPresentMembersAndKeepsAbsentOnes) {
    Settings s;
    s.volume = 9;
    // A list in the JSON replaces the old one. Merging into this element would leave weight 3
    // where the test expects 1.
    s.entries = {{"old", 3}};
    // mode is read from a name here, though it is written as a number. The unknown member is
    // ignored, and offset gives y alone, so x and z stay 1 and 3.
    Fields::FromJsonOverwrite(R"({"name":"loaded","mode":"Fast","token":"t","entries":[{"id":"x"}],"unknown":1,
                                  "offset":{"y":5}})",
                              s);
    EXPECT_EQ(s.name, "loaded");
    EXPECT_EQ(s.volume, 9);
    EXPECT_EQ(s.mode, Mode::Fast);
    EXPECT_EQ(s.token, std::optional<std::string>("t"));
    ASSERT_EQ(s.entries.size(), 1u);
    EXPECT_EQ(s.entries[0].id, "x");
    EXPECT_EQ(s.entries[0].weight, 1); // list elements start from their defaults
    EXPECT_EQ(s.offset, Vector3(1, 5, 3));

    // Writing, reading into a fresh record and writing again must give the same JSON, which covers
    // the members not compared one by one above.
    auto back = Fields::FromJson<Settings>(Fields::ToJson(s));
    EXPECT_EQ(Fields::ToJson(back), Fields::ToJson(s));
}

TEST_F(FieldsTest, BadInputFailsWithTheMemberAndWritesNothing) {
    struct Bad {
        const char* json;
        const char* message;
    };
    // The object cases change name ahead of the bad member, so a name that is still "default"
    // shows that nothing is written until the whole input has passed. 2147483648 is one more than
    // a 32-bit int holds. For nested values the message carries the path, with list positions from
    // zero: entries[1] is the second entry.
    const std::vector<Bad> cases = {
        {R"({"name":"changed","volume":"loud"})", "JSON member 'volume' must be a number"},
        {R"({"name":"changed","volume":2147483648})", "JSON member 'volume' must be a number in range"},
        {R"({"name":"changed","volume":1.5})", "JSON member 'volume' must be a whole number in range"},
        {R"({"name":"changed","mode":"Warp"})", "JSON member 'mode' must be a value name"},
        {R"({"name":"changed","entries":[{"id":"a"},{"weight":true}]})", "JSON member 'entries[1].weight' must be a number"},
        {R"({"name":"changed","offset":{"x":"1"}})", "JSON member 'offset.x' must be a number"},
        {R"([1,2])", "JSON value must be an object"},
    };
    for (const auto& c : cases) {
        Settings s;
        EXPECT_EQ(Testing::MessageOf<ArgumentException>([&] { Fields::FromJsonOverwrite(c.json, s); }), c.message)
            << c.json;
        EXPECT_EQ(s.name, "default") << c.json;
    }
    Settings s;
    EXPECT_THROW(Fields::FromJsonOverwrite(std::string_view("{nope"), s), ArgumentException);
    EXPECT_THROW(Fields::FromJsonOverwrite(std::string_view(R"({"name":"x"}{)"), s), ArgumentException);
    // The length is given because the text contains a NUL: 12 characters of valid JSON, the NUL
    // and 4 more make 17. Without it the view would end at the NUL and look like a complete
    // object.
    EXPECT_THROW(Fields::FromJsonOverwrite(std::string_view("{\"name\":\"x\"}\0junk", 17), s), ArgumentException);
    EXPECT_EQ(s.name, "default");
}

TEST_F(FieldsTest, NumbersAreReadOnlyWithinTheFieldsRange) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // The integer fields get numbers with a fraction part, which are read as doubles, so the
    // limits are tried at neighbouring doubles. These lie 1024 apart just below 2^63 and 2048
    // apart just above, hence 2^63 - 1024 as the last accepted value and -2^63 - 2048 as the first
    // refused one. Comparing with the largest int64 converted to double would let 2^63 through,
    // because that conversion rounds up to 2^63.
    const Case cases[] = {
        {R"({"big":9223372036854775808.0})", false}, // 2^63
        {R"({"big":-9223372036854775808.0})", true},
        {R"({"big":9223372036854774784.0})", true}, // the largest double below 2^63
        {R"({"big":-9223372036854777856.0})", false},
        {R"({"ubig":18446744073709551616.0})", false}, // 2^64
        {R"({"ubig":18446744073709549568.0})", true},
        {R"({"ubig":-1.0})", false},
        {R"({"small":2147483648.0})", false},
        {R"({"small":-2147483648.0})", true},
        {R"({"f":1e300})", false},
        {R"({"f":-1e39})", false},
        {R"({"f":3.4028235e38})", true}, // the largest float as written
        {R"({"at":{"y":1e300}})", false},
        {R"({"d":1e300})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Numbers n;
        if (c.accepted) {
            EXPECT_NO_THROW(Fields::FromJsonOverwrite(c.json, n));
        } else {
            EXPECT_THROW(Fields::FromJsonOverwrite(c.json, n), ArgumentException);
        }
    }
    Numbers n;
    // As a double, 3.4028235e38 lies slightly above the largest float but rounds to it, so a plain
    // comparison with that maximum would refuse it.
    Fields::FromJsonOverwrite(R"({"big":-9223372036854775808.0,"f":3.4028235e38})", n);
    EXPECT_EQ(n.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(n.f, std::numeric_limits<float>::max());
}

// JSON has no number for infinity or NaN, so these travel as texts and must come back as the same
// values.
TEST_F(FieldsTest, NonFiniteNumbersAreWrittenAndReadAsTexts) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Numbers n;
    n.f = inf;
    n.d = -std::numeric_limits<double>::infinity();
    n.at = Vector2(std::numeric_limits<float>::quiet_NaN(), -inf);
    const std::string text = Fields::ToJsonText(n);
    EXPECT_EQ(text, R"({"big":0,"ubig":0,"small":0,"f":"Infinity","d":"-Infinity","at":{"x":"NaN","y":"-Infinity"}})");
    const Numbers back = Fields::FromJson<Numbers>(text);
    EXPECT_EQ(back.f, inf);
    EXPECT_EQ(back.d, -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so equality cannot check it.
    EXPECT_TRUE(std::isnan(back.at.x));
    EXPECT_EQ(back.at.y, -inf);
    Numbers other;
    // The spelling has to match: "Infinity" is read, the short form is refused.
    EXPECT_THROW(Fields::FromJsonOverwrite(R"({"f":"inf"})", other), ArgumentException);
}

TEST_F(FieldsTest, NestingIsLimitedInReadingWritingAndCopying) {
    // Each record and each list is one level, as each is one level of its JSON form.
    auto chain = [](int depth) {
        Node root;
        Node* at = &root;
        for (int i = 1; i < depth; ++i) at = &at->children.emplace_back();
        return root;
    };
    // The JSON text for the same shape: nested(2) is {"children":[{"children":[]}]}.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 1; i < depth; ++i) text += R"({"children":[)";
        text += R"({"children":[]})";
        for (int i = 1; i < depth; ++i) text += "]}";
        return text;
    };
    // A node uses two levels, one for the record and one for its list. With a limit of 10, for
    // example, five nodes would fit and a sixth would need levels 11 and 12.
    const int fits = JsonReader::MaxDepth / 2;
    const Node shallow = chain(fits);
    Node copy;
    EXPECT_NO_THROW(Fields::CopyStored(copy, shallow));
    EXPECT_EQ(Fields::ToJsonText(copy), nested(fits));
    EXPECT_NO_THROW(Fields::FromJson<Node>(nested(fits)));

    const Node deep = chain(fits + 1);
    EXPECT_THROW(Fields::CopyStored(copy, deep), ArgumentException);
    EXPECT_THROW(Fields::ToJson(deep), ArgumentException);
    // Built as a value, not as text, so it is the loading of fields that must refuse it. It starts
    // as one node and is wrapped fits times, which makes fits + 1.
    Json value = Json::object();
    value["children"] = Json::array();
    for (int i = 0; i < fits; ++i) value = Json{{"children", Json::array({std::move(value)})}};
    EXPECT_THROW(Fields::FromJson<Node>(value), ArgumentException);
    // Far past the limit: the reader has to stop with an exception, not go on nesting until the
    // stack runs out.
    EXPECT_THROW(Fields::FromJson<Node>(nested(100000)), ArgumentException);
}

TEST_F(FieldsTest, MembersByNameOnAComponent) {
    auto counter = SceneObject::Create("c")->AddComponent<Counter>();
    // Values pass as std::any holding the member's own type; the string tried at the end is
    // refused. count goes from 4, which Twice doubles to 8 without changing it, to 7 after Add(3).
    Fields::Set(*counter, "count", std::any(4));
    EXPECT_EQ(counter->count, 4);
    EXPECT_EQ(std::any_cast<int>(Fields::Get(*counter, "count")), 4);
    EXPECT_EQ(std::any_cast<int>(Fields::Call(*counter, "Twice")), 8);
    Fields::Call(*counter, "Add", {std::any(3)});
    EXPECT_EQ(counter->count, 7);
    auto model = std::make_shared<Model>();
    Fields::Call(*counter, "Setup", {std::any(model)});
    EXPECT_EQ(std::any_cast<std::shared_ptr<Model>>(Fields::Get(*counter, "model")), model);
    Fields::Set(*counter, "step", std::any(3));
    EXPECT_EQ(counter->step(), 3);

    const FieldTable& table = counter->GetFieldTable();
    // The table's name for the type has a dot where C++ has the scope operator.
    EXPECT_EQ(table.typeName(), "fieldtest.Counter");
    EXPECT_TRUE(table.Find("count")->stored());
    EXPECT_EQ(table.Find("model")->role(), MemberRole::Member);
    EXPECT_EQ(table.Find("Add")->ParameterCount(), 1u);
    EXPECT_EQ(Fields::ToJsonText(*counter), R"({"count":7})"); // only stored fields

    EXPECT_EQ(Testing::MessageOf<ArgumentException>([&] { Fields::Get(*counter, "missing"); }),
              "Type 'fieldtest.Counter' has no member 'missing'");
    EXPECT_THROW(Fields::Set(*counter, "count", std::any(std::string("x"))), InvalidCastException);
    // Add takes one parameter, so a call without arguments must fail before the method runs.
    EXPECT_THROW(Fields::Call(*counter, "Add"), ArgumentException);
}

TEST_F(FieldsTest, EngineComponentsAndReferencesInJson) {
    auto object = SceneObject::Create("lamp");
    auto light = object->AddComponent<Light>();
    light->SetIntensity(2.5f);
    light->SetShadows(LightShadows::Soft);
    EXPECT_EQ(Fields::ToJsonText(*light),
              R"({"type":2,"color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"intensity":2.5,"bounceIntensity":1.0,"range":10.0,)"
              R"("shadows":2,"shadowStrength":1.0,"shadowNearPlane":0.2,"renderMode":0,"cullingMask":-1,"spotAngle":30.0,)"
              R"("innerSpotAngle":21.8,"shape":0})");

    auto material = Object::Create<Material>();
    auto renderer = object->AddComponent<MeshRenderer>();
    // A reference in JSON is an object holding an instance ID, and null gives an empty reference
    // that keeps its place in the list.
    Fields::FromJsonOverwrite(
        R"({"sharedMaterials":[{"instanceID":)" + std::to_string(material->GetInstanceID()) + R"(},null]})", *renderer);
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0], material);
    EXPECT_FALSE(renderer->sharedMaterials()[1]);
    // The ID belongs to a live object, but a Light is not a Material, so looking it up by ID alone
    // would not be enough.
    EXPECT_THROW(Fields::FromJsonOverwrite(R"({"sharedMaterials":[{"instanceID":)" +
                                               std::to_string(light->GetInstanceID()) + "}]}",
                                           *renderer),
                 ArgumentException);
}

TEST_F(FieldsTest, DataAssetsAndTextAssetsFromResources) {
    Testing::TemporaryFolder assets;
    Resources::SetRoot(assets.path());
    assets.Write("ui/ScrollOptions.json", R"({"averageVelocity":2.5})");
    assets.Write("scores.tsv", "model\tscore\n");
    assets.Write("broken.json", R"({"averageVelocity":"fast"})");

    // The path leaves out the extension, and the asset is named after its last part. Loading the
    // same path again answers the same object, a missing file gives an empty reference, and a file
    // with a bad member throws.
    auto options = DataAsset::Load<ScrollOptions>("ui/ScrollOptions");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->name(), "ScrollOptions");
    EXPECT_FLOAT_EQ(options->averageVelocity, 2.5f);
    EXPECT_FLOAT_EQ(options->averageDeceleration, 1);
    EXPECT_EQ(DataAsset::Load<ScrollOptions>("ui/ScrollOptions"), options);
    EXPECT_FALSE(DataAsset::Load<ScrollOptions>("missing"));
    EXPECT_THROW(DataAsset::Load<ScrollOptions>("broken"), ArgumentException);
    auto scores = TextAsset::Load("scores");
    EXPECT_EQ(scores->text(), "model\tscore\n");
    EXPECT_EQ(scores->name(), "scores");
    // The root was set through a static call, so it is cleared here to stop naming this test's
    // folder.
    Resources::SetRoot({});
}

} // namespace
