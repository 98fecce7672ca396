/*
 * Checks how typed state parameters interpolate between two values, and how their lists of values
 * are rekeyed when the states change. The interpolation tests call Lerp through a small adapter,
 * so no scene object takes part. The key tests build a parameter with MakeParameter, convert its
 * keys or remove a state, then compare the entries that remain. A numeric key is the index of a
 * state in the switch's list, so it has to move whenever that list does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "mvvm/stateswitch/BoolParameter.h"
#include "mvvm/stateswitch/ColorParameter.h"
#include "mvvm/stateswitch/FloatParameter.h"
#include "mvvm/stateswitch/IntParameter.h"
#include "mvvm/stateswitch/StringParameter.h"
#include "mvvm/stateswitch/Vector2Parameter.h"
#include "mvvm/stateswitch/Vector3Parameter.h"
#include "mvvm/tests/StateSwitchFixture.h"

using namespace ZEV::StateSwitch;
using namespace ZEV::StateSwitch::Testing;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The interpolation of a typed parameter, without a target.
template <class Typed, class V>
struct LerpOf : Typed {
    // Both accessors are stubs because Lerp works on its arguments alone; they let At run on a
    // temporary that is bound to nothing.
    V GetValue() override { return V{}; }
    void SetValue(V) override {}
    static V At(const V& a, const V& b, float t) { return LerpOf().Lerp(a, b, t); }
};
using BoolLerp = LerpOf<BoolParameter<Engine::Transform>, bool>;
using StringLerp = LerpOf<StringParameter<Engine::Transform>, std::string>;
using IntLerp = LerpOf<IntParameter<Engine::Transform>, int>;
using FloatLerp = LerpOf<FloatParameter<Engine::Transform>, float>;
using ColorLerp = LerpOf<ColorParameter<Engine::Transform>, Color>;
using Vector2Lerp = LerpOf<Vector2Parameter<Engine::Transform>, Vector2>;
using Vector3Lerp = LerpOf<Vector3Parameter<Engine::Transform>, Vector3>;

TEST(StateParameterLerp, StepAtTheMidpointForFlagsAndTexts) {
    // NaN compares false with everything, so expecting the second value pins the form of the
    // comparison: t >= 0.5 would pick the first value, the negation of t < 0.5 picks the second.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float t;
        bool second;
    } cases[] = {{0, false}, {0.49f, false}, {0.5f, true}, {1, true}, {1.2f, true}, {-0.2f, false}, {nan, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoolLerp::At(false, true, c.t), c.second) << c.t;
        EXPECT_EQ(StringLerp::At("off", "on", c.t), c.second ? "on" : "off") << c.t;
    }
}

// The result is from + (to - from) * t, rounded to the nearest integer with ties going to the even
// neighbour, so 1.5 and 2.5 both give 2.
TEST(StateParameterLerp, IntegersRoundHalvesToEven) {
    const struct {
        int from, to;
        float t;
        int expected;
    } cases[] = {
        {0, 3, 0.5f, 2},  // 1.5
        {0, 5, 0.5f, 2},  // 2.5
        {0, 7, 0.5f, 4},  // 3.5
        {0, -5, 0.5f, -2}, // -2.5
        {0, 10, 0.26f, 3},
        {0, 10, 1.2f, 12}, // overshoot, not clamped
        {10, 0, -0.5f, 15},
    };
    for (const auto& c : cases) EXPECT_EQ(IntLerp::At(c.from, c.to, c.t), c.expected) << c.from << ".." << c.to << " at " << c.t;
}

// Progress outside 0..1 must pass through unclamped, or an easing curve that overshoots would be
// cut off at the target: 0 to 10 at 1.2 is 12, at -0.1 it is -1.
TEST(StateParameterLerp, NumbersVectorsAndColoursExtrapolate) {
    EXPECT_FLOAT_EQ(FloatLerp::At(0, 10, 1.2f), 12);
    EXPECT_FLOAT_EQ(FloatLerp::At(0, 10, -0.1f), -1);
    EXPECT_EQ(ColorLerp::At(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 1.2f), Color(1.2f, 0.6f, 0, 1.2f));
    EXPECT_EQ(Vector2Lerp::At({0, 0}, {10, -10}, 1.2f), Vector2(12, -12));
    EXPECT_EQ(Vector3Lerp::At({0, 0, 0}, {1, 2, 3}, 0.5f), Vector3(0.5f, 1, 1.5f));
    // Euler angles go per component, the long way round.
    EXPECT_EQ(Vector3Lerp::At({350, 0, 0}, {10, 0, 0}, 0.5f), Vector3(180, 0, 0));
}

TEST(StateParameterKeys, ConvertsNameKeysToRealStates) {
    auto parameter = MakeParameter<LocalPositionParameter, Vector3>(
        "icon", {}, {{"Open", {1, 0, 0}}, {"Closed", {2, 0, 0}}, {"Gone", {3, 0, 0}}});
    // The position in this list becomes the key, so "Closed" turns into "0" and "Open" into "1".
    // "Gone" names no state and keeps its key, and the converted entries end up behind it in their
    // authored order.
    parameter.ConvertToNewVersion(ZEV::Base::List<std::string>{"Closed", "Open"});
    std::vector<std::string> keys;
    for (const auto& entry : parameter.values) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Gone", "1", "0"}));
    EXPECT_EQ(parameter.values["1"].Value(), Vector3(1, 0, 0));
    EXPECT_EQ(parameter.values["0"].Value(), Vector3(2, 0, 0));
}

TEST(StateParameterKeys, DuplicateNameKeysKeepTheirFirstValue) {
    auto parameter = MakeParameter<LocalPositionParameter, Vector3>("icon", {}, {{"Open", {1, 0, 0}}});
    // Appending to the underlying list creates a second entry under the same key. Both would
    // convert to "0", and the later one is dropped.
    parameter.values.data.Add({"Open", Literal(Vector3(9, 0, 0))});
    parameter.ConvertToNewVersion(ZEV::Base::List<std::string>{"Open"});
    ASSERT_EQ(parameter.values.Count(), 1);
    EXPECT_EQ(parameter.values["0"].Value(), Vector3(1, 0, 0));
}

TEST(StateParameterKeys, RemoveStateRenumbersLaterStates) {
    const auto make = [] {
        return MakeParameter<RectTransformWidthParameter, float>(
            "icon", -1, {{"0", 10}, {"1", 11}, {"2", 12}, {"3", 13}, {"name", 99}});
    };
    auto parameter = make();
    // Drops the value 11 and lowers the higher indices by one, "2" to "1" and "3" to "2". The
    // renumbered entries move to the end, behind "name".
    parameter.RemoveState("1");
    std::vector<std::pair<std::string, float>> entries;
    for (const auto& entry : parameter.values) entries.emplace_back(entry.key, entry.value.Value());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, float>>{{"0", 10}, {"name", 99}, {"1", 12}, {"2", 13}}));

    // A key that is not a plain integer removes nothing, even "name", which is present in the
    // list. A lenient parser such as std::stoi would read "1.0" and " 1" as 1 and delete a value.
    for (const char* notANumber : {"name", "", "1.0", " 1", "x1"}) {
        auto untouched = make();
        untouched.RemoveState(notANumber);
        EXPECT_EQ(untouched.values.Count(), 5) << '"' << notANumber << '"';
    }
}

} // namespace
