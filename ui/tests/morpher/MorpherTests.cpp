#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/morpher/ComplexMorpher.h"
#include "ui/morpher/DefaultMorphTarget.h"
#include "ui/morpher/Morpher.h"

using namespace ZEV::ObjectMorpher;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// A component with one number, morphed by the extra parameter type "gauge".
class Gauge : public Engine::Behaviour {
public:
    float value = 0;
    ENGINE_DERIVED_FIELDS(Gauge, Engine::Behaviour, value)
};

class GaugeRunner : public MorphParameterRunner<Gauge, float> {
protected:
    float GetValue(Gauge& component) override { return component.value; }
    void SetValue(Gauge& component, const float& value) override { component.value = value; }
    float Lerp(const float& value1, const float& value2, float t) override {
        return value1 + (value2 - value1) * t;
    }
};

class GaugeDefinition : public MorphParameterDefinition {
public:
    explicit GaugeDefinition(std::string type = "gauge", std::string name = "gauge level")
        : MorphParameterDefinition(std::move(type), std::move(name)) {}
    std::shared_ptr<MorphParameterRunner<>> CreateRunner() override {
        return std::make_shared<GaugeRunner>();
    }
};

class GaugeMorphDefinition : public DefaultMorphDefinition {
public:
    using MorphDefinition::RegisterDefinition;

protected:
    void CreateDefinitions() override {
        DefaultMorphDefinition::CreateDefinitions();
        RegisterDefinition(std::make_shared<GaugeDefinition>());
    }
};

class GaugeMorphTarget : public MorphTarget<GaugeMorphDefinition> {
public:
    using Base = MorphTarget<GaugeMorphDefinition>;
    ENGINE_DERIVED_FIELDS(GaugeMorphTarget, Base)
};

// Registers a second definition under an existing type or name.
class DuplicateDefinition : public DefaultMorphDefinition {
public:
    DuplicateDefinition(std::string type, std::string name) : type(std::move(type)), name(std::move(name)) {}

protected:
    void CreateDefinitions() override {
        DefaultMorphDefinition::CreateDefinitions();
        RegisterDefinition(std::make_shared<GaugeDefinition>(type, name));
    }

private:
    std::string type, name;
};

MorphParameter Parameter(Ref<SceneObject> object, std::string id, std::string type = "position",
                         bool hide = false) {
    MorphParameter parameter;
    parameter.gameObject = std::move(object);
    parameter.id = std::move(id);
    parameter.type = std::move(type);
    parameter.hide = hide;
    return parameter;
}

class MorpherTest : public Engine::Testing::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;

    static Ref<SceneObject> Object(const std::string& name, float x, const Ref<SceneObject>& parent = {}) {
        auto object = SceneObject::Create(name, parent ? parent->transform() : Ref<Engine::Transform>());
        object->transform()->SetPosition(Vector3(x, 0, 0));
        return object;
    }

    template <class TTarget = DefaultMorphTarget>
    static Ref<TTarget> Target(const Ref<SceneObject>& object, std::vector<MorphParameter> parameters,
                               std::string name = "", bool hide = false) {
        auto target = object->AddComponent<TTarget>();
        target->parameters = std::move(parameters);
        target->SetTargetName(std::move(name));
        target->hide = hide;
        return target;
    }

    static float X(const Ref<SceneObject>& object) { return object->transform()->position().x; }
    static Ref<Engine::CanvasGroup> Group(const Ref<SceneObject>& object) {
        return object->GetComponent<Engine::CanvasGroup>();
    }
};

TEST_F(MorpherTest, PairsFormByIdAndTypeAndBrokenOnesTakeNoPart) {
    auto a = Object("a", 0), b = Object("b", 0), c = Object("c", 0), d = Object("d", 0), f = Object("f", 0);
    auto g = Object("g", 0), h = Object("h", 0), i = Object("i", 0), endA = Object("endA", 100),
         endB = Object("endB", 100);
    auto endC = Object("endC", 100), endD = Object("endD", 100), endE = Object("endE", 100);
    auto endG = Object("endG", 100), endH = Object("endH", 100);
    g->AddComponent<Gauge>()->value = 1;
    h->AddComponent<Gauge>()->value = 1;
    endH->AddComponent<Gauge>()->value = 5;
    auto begin = Target<GaugeMorphTarget>(Object("begin", 0), {
        Parameter(a, "a"),
        Parameter(b, "b"),                 // the end twin has another type
        Parameter(c, "c", "unknown"),      // no definition
        Parameter(d, "d", ""),             // no type
        Parameter({}, "e"),                // no begin object
        Parameter(i, "i"),                 // no end object
        Parameter(f, "f"),                 // no end twin
        Parameter(g, "g", "gauge"),        // the end object has no gauge
        Parameter(h, "h", "gauge"),
    });
    auto end = Target<GaugeMorphTarget>(Object("end", 100),
                                        {
                                            Parameter(endH, "h", "gauge"), Parameter(endG, "g", "gauge"),
                                            Parameter(endE, "e"), Parameter({}, "i"),
                                            Parameter(endD, "d", ""), Parameter(endC, "c", "unknown"),
                                            Parameter(endB, "b", "gauge"), Parameter(endA, "a"),
                                            Parameter(endA, "a", "gauge"), // the first twin by id counts
                                        });

    Morpher<GaugeMorphTarget, GaugeMorphDefinition> morpher(begin, end);
    morpher.SetMode(MorphMode::Reverse);
    auto task = morpher.Morph();
    Frames(5, kFrame);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(X(a), 100);
    EXPECT_FLOAT_EQ(h->GetComponent<Gauge>()->value, 5);
    for (const auto& unmoved : {b, c, d, f, g, i}) EXPECT_FLOAT_EQ(X(unmoved), 0) << unmoved->name();
    EXPECT_FLOAT_EQ(g->GetComponent<Gauge>()->value, 1);
    for (const auto& unmoved : {endA, endB, endC, endD, endE, endG, endH})
        EXPECT_FLOAT_EQ(X(unmoved), 100) << unmoved->name();
}

TEST_F(MorpherTest, NormalModeStartsAtTheBeginValuesAndHidesTheBeginSideForGood) {
    auto beginPart = Object("beginPart", 0), endPart = Object("endPart", 100);
    auto beginRoot = Object("beginRoot", 0), endRoot = Object("endRoot", 0);
    auto begin = Target(beginRoot, {Parameter(beginPart, "part", "position", true)}, "", true);
    auto end = Target(endRoot, {Parameter(endPart, "part", "position", true)}, "", true);

    Morpher<DefaultMorphTarget, DefaultMorphDefinition> morpher(begin, end);
    auto task = morpher.Morph();
    EXPECT_FLOAT_EQ(X(endPart), 0) << "before any frame";
    for (const Ref<SceneObject>& hidden : {beginRoot, beginPart}) {
        ASSERT_NE(Group(hidden), nullptr) << hidden->name();
        EXPECT_EQ(Group(hidden)->alpha(), 0) << hidden->name();
    }
    EXPECT_EQ(Group(endRoot), nullptr);
    EXPECT_EQ(Group(endPart), nullptr);

    for (float expected : {0.0f, 25.0f, 50.0f, 75.0f}) {
        Frames(1, kFrame);
        EXPECT_FLOAT_EQ(X(endPart), expected);
        EXPECT_FALSE(task.IsCompleted());
    }
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(X(endPart), 100);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(X(beginPart), 0);
    EXPECT_EQ(Group(beginRoot)->alpha(), 0);
    EXPECT_EQ(Group(beginPart)->alpha(), 0);
    EXPECT_TRUE(beginRoot->activeSelf());
    EXPECT_TRUE(beginPart->activeSelf());
}

TEST_F(MorpherTest, ReverseModeAnimatesTheBeginObjectAndShowsTheEndSideAgain) {
    auto beginPart = Object("beginPart", 0), endPart = Object("endPart", 100);
    auto endRoot = Object("endRoot", 0);
    auto group = endPart->AddComponent<Engine::CanvasGroup>();
    auto begin = Target(Object("beginRoot", 0), {Parameter(beginPart, "part", "position", true)}, "", true);
    auto end = Target(endRoot, {Parameter(endPart, "part", "position", true)}, "", true);

    Morpher<DefaultMorphTarget, DefaultMorphDefinition> morpher(begin, end);
    morpher.SetMode(MorphMode::Reverse);
    auto task = morpher.Morph();
    EXPECT_FLOAT_EQ(X(beginPart), 0);
    EXPECT_EQ(Group(endPart), group) << "an existing group is used";
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(Group(endRoot)->alpha(), 0);
    EXPECT_EQ(Group(beginPart), nullptr);

    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(X(beginPart), 50);
    EXPECT_EQ(group->alpha(), 0);
    Frames(2, kFrame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(X(beginPart), 100);
    EXPECT_FLOAT_EQ(X(endPart), 100);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(Group(endRoot)->alpha(), 1);
}

TEST_F(MorpherTest, NoDurationFinishesOneFrameAfterTheCall) {
    for (float duration : {0.0f, -1.0f}) {
        auto endPart = Object("endPart", 100);
        auto begin = Target(Object("begin", 0), {Parameter(Object("beginPart", 0), "p")});
        auto end = Target(Object("end", 0), {Parameter(endPart, "p")});
        Morpher<DefaultMorphTarget, DefaultMorphDefinition> morpher(begin, end);
        morpher.SetDuration(duration);
        auto task = morpher.Morph();
        EXPECT_FLOAT_EQ(X(endPart), 0) << duration;
        EXPECT_FALSE(task.IsCompleted()) << duration;
        Frames(1, kFrame);
        EXPECT_FLOAT_EQ(X(endPart), 100) << duration;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << duration;
    }
}

TEST_F(MorpherTest, AnOvershootingEasingStopsAtTheEndPosition) {
    auto endPart = Object("endPart", 100);
    auto begin = Target(Object("begin", 0), {Parameter(Object("beginPart", 0), "p")});
    auto end = Target(Object("end", 0), {Parameter(endPart, "p")});
    Morpher<DefaultMorphTarget, DefaultMorphDefinition> morpher(begin, end);
    morpher.SetEasing(Engine::AnimationCurve::Linear(0, 0, 1, 1.5f));
    auto task = morpher.Morph();
    for (float expected : {0.0f, 37.5f, 75.0f, 100.0f, 100.0f}) {
        Frames(1, kFrame);
        EXPECT_FLOAT_EQ(X(endPart), expected);
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(MorpherTest, ASecondRunStartsFromTheValuesTheObjectsHaveThen) {
    auto beginPart = Object("beginPart", 0), endPart = Object("endPart", 100);
    auto begin = Target(Object("begin", 0), {Parameter(beginPart, "p")});
    auto end = Target(Object("end", 0), {Parameter(endPart, "p")});
    Morpher<DefaultMorphTarget, DefaultMorphDefinition> morpher(begin, end);
    auto first = morpher.Morph();
    Frames(5, kFrame);
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    beginPart->transform()->SetPosition(Vector3(40, 0, 0));
    endPart->transform()->SetPosition(Vector3(200, 0, 0));
    auto second = morpher.Morph();
    EXPECT_FLOAT_EQ(X(endPart), 40);
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(X(endPart), 120);
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(X(endPart), 200);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

// ---- complex morph

class ComplexMorpherTest : public MorpherTest {
protected:
    using Complex = ComplexMorpher<DefaultMorphTarget, DefaultMorphDefinition>;

    // A target named `name` on a new child of `root` at x, morphing the child's own position.
    static Ref<SceneObject> Child(const Ref<SceneObject>& root, const std::string& name, float x,
                                  bool active = true) {
        auto object = Object(name + "@" + std::to_string(static_cast<int>(x)), x, root);
        Target(object, {Parameter(object, "p")}, name);
        object->SetActive(active);
        return object;
    }
};

TEST_F(ComplexMorpherTest, PairsTargetsByNameAndAdvancesThemInStep) {
    auto beginRoot = Object("beginRoot", 0), endRoot = Object("endRoot", 0);
    auto b1 = Child(beginRoot, "x", 0);
    auto b2 = Child(beginRoot, "x", 10);
    auto bInactive = Child(beginRoot, "y", 20, false);
    auto bAlone = Child(beginRoot, "z", 30);
    Child(endRoot, "x", 500, false); // inactive: not the first "x"
    Child(endRoot, "x", 100);
    Child(endRoot, "x", 200);
    Child(endRoot, "y", 300);

    Complex morpher(beginRoot, endRoot);
    morpher.SetMode(MorphMode::Reverse);
    auto task = morpher.Morph();
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(X(b1), 50);
    EXPECT_FLOAT_EQ(X(b2), 55);
    Frames(1, kFrame);
    EXPECT_FALSE(task.IsCompleted());
    Frames(1, kFrame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(X(b1), 100);
    EXPECT_FLOAT_EQ(X(b2), 100) << "both pair with the first end target of the name";
    EXPECT_FLOAT_EQ(X(bInactive), 20);
    EXPECT_FLOAT_EQ(X(bAlone), 30);
}

TEST_F(ComplexMorpherTest, WithoutAMatchingPairItCompletesAtOnce) {
    auto beginRoot = Object("beginRoot", 0), endRoot = Object("endRoot", 0);
    Child(beginRoot, "x", 0);
    Child(endRoot, "y", 100);
    Complex morpher(beginRoot, endRoot);
    EXPECT_TRUE(morpher.Morph().IsCompletedSuccessfully());
}

TEST_F(ComplexMorpherTest, AMorphWhoseObjectsAreDestroyedMidwayCompletes) {
    struct Case {
        const char* name;
        bool destroyBegin, destroyEnd;
    };
    for (const Case& c :
         {Case{"end side", false, true}, Case{"begin side", true, false}, Case{"both", true, true}}) {
        auto beginRoot = Object("beginRoot", 0), endRoot = Object("endRoot", 0);
        auto b = Child(beginRoot, "x", 0);
        auto e = Child(endRoot, "x", 100);
        b->GetComponent<DefaultMorphTarget>()->hide = true;
        e->GetComponent<DefaultMorphTarget>()->hide = true;

        Complex morpher(beginRoot, endRoot);
        morpher.SetMode(MorphMode::Reverse);
        auto task = morpher.Morph();
        Frames(2, kFrame);
        if (c.destroyBegin) Engine::Object::DestroyImmediate(beginRoot);
        if (c.destroyEnd) Engine::Object::DestroyImmediate(endRoot);
        Frames(3, kFrame);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        if (!c.destroyBegin) {
            EXPECT_FLOAT_EQ(X(b), 100) << c.name;
        }
        EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << c.name;
    }
}

// ---- registry

TEST(MorphDefinitionTest, ADerivedDefinitionFindsTheBuiltInAndItsOwnTypes) {
    GaugeMorphDefinition definition;
    ASSERT_NE(definition.GetDefinitionForType("position"), nullptr);
    EXPECT_EQ(definition.GetDefinitionForType("position"), definition.GetDefinitionForName("position"));
    ASSERT_NE(definition.GetDefinitionForType("gauge"), nullptr);
    EXPECT_EQ(definition.GetDefinitionForType("gauge"), definition.GetDefinitionForName("gauge level"));
    EXPECT_EQ(definition.GetDefinitionForType("gauge level"), nullptr);
    EXPECT_EQ(definition.GetDefinitionForName("gauge"), nullptr);

    definition.RegisterDefinition(std::make_shared<GaugeDefinition>("late", "late"));
    EXPECT_EQ(definition.GetDefinitionForType("late"), nullptr);
    EXPECT_EQ(definition.GetDefinitionForName("late"), nullptr);

    EXPECT_EQ(DefaultMorphTarget::Definition().GetDefinitionForType("gauge"), nullptr);
    EXPECT_EQ(&DefaultMorphTarget::Definition(), &DefaultMorphTarget::Definition());
}

TEST(MorphDefinitionTest, DuplicateTypesOrNamesFailEveryLookup) {
    struct Case {
        const char* type;
        const char* name;
        const char* message;
    };
    for (const Case& c :
         {Case{"position", "other", "Morph parameter type \"position\" is registered twice"},
          Case{"other", "position", "Morph parameter name \"position\" is registered twice"}}) {
        DuplicateDefinition definition(c.type, c.name);
        for (int lookup = 0; lookup < 2; ++lookup) {
            try {
                definition.GetDefinitionForName("position");
                ADD_FAILURE() << c.message;
            } catch (const Engine::ArgumentException& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
    }
}

} // namespace
