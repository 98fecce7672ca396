// Kerned text through the engine's canvas rebuild: each glyph's quad compared with the quad of a
// plain text of the same settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "ui/tests/text/KerningFixtures.h"
#include "ui/text/KernedText.h"

using namespace ZEV::Common;
using namespace KerningFixtures;
using Engine::Ref;
using Engine::TextAnchor;

namespace {

// Records the x of the second glyph's first vertex as it reaches the object's modifiers.
class SecondGlyphProbe : public Engine::BaseMeshEffect {
public:
    void ModifyMesh(Engine::VertexHelper& vertices) override {
        if (!IsActive() || vertices.currentVertCount() < 12) return;
        Engine::UIVertex vertex;
        vertices.PopulateUIVertex(vertex, 6);
        seen.push_back(vertex.position.x);
    }
    std::vector<float> seen;
};

class KernedTextTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = Engine::Font::Create("Test Sans");
        canvas = Engine::SceneObject::CreateUI("canvas")->AddComponent<Engine::Canvas>();
        // (A, V) = (-100, 0) and (T, o) = (-50, 25) font units.
        Format1 pairs;
        pairs.vf2 = 4;
        pairs.coverage = {"A", "T"};
        pairs.pairSets = {{{"V", -100, 0}}, {{"o", -50, 25}}};
        FontDescription description{{{3, {{'A', "A"}, {'V', "V"}, {'T', "T"}, {'o', "o"}}}}, {}, {pairs}};
        asset = Engine::Object::Create<PairAsset>();
        asset->fontFile = font;
        asset->XMLFile = Asset("kerned-text-pairs", description.Xml());
    }

    template <class T> Ref<T> Make(const std::string& text, TextAnchor alignment) {
        auto label = Engine::SceneObject::CreateUI("text", canvas->transform())->AddComponent<T>();
        label->rectTransform()->SetSizeDelta({200, 100});
        label->SetFont(font);
        label->SetFontSize(20);
        label->SetAlignment(alignment);
        label->SetText(text);
        return label;
    }

    // Per UTF-16 code unit, how far the kerned text moved the glyph's quad from the plain one; all six
    // vertices move alike and only along x.
    std::vector<float> Shifts(const std::string& text, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto kerned = Make<KernedText>(text, alignment);
        kerned->SetPairAsset(asset);
        auto plain = Make<Engine::PlainText>(text, alignment);
        Frames(1);
        const auto& k = kerned->canvasRenderer()->GetMesh()->vertices();
        const auto& p = plain->canvasRenderer()->GetMesh()->vertices();
        std::vector<float> shifts;
        EXPECT_EQ(k.size(), p.size());
        EXPECT_EQ(static_cast<int>(k.size()), 6 * Engine::Text::Length(text));
        for (std::size_t i = 0; i + 6 <= k.size() && i + 6 <= p.size(); i += 6) {
            shifts.push_back(k[i].x - p[i].x);
            for (std::size_t v = i; v < i + 6; ++v) {
                EXPECT_NEAR(k[v].x - p[v].x, shifts.back(), 1e-4 + 1e-6 * std::abs(p[v].x))
                    << text << " vertex " << v;
                EXPECT_EQ(k[v].y, p[v].y);
            }
        }
        return shifts;
    }

    // The glyph shifts of a text, zero for every code unit not listed.
    static std::vector<float> Expected(const std::string& text, std::vector<std::pair<int, float>> moved) {
        std::vector<float> expected(static_cast<std::size_t>(Engine::Text::Length(text)), 0.f);
        for (const auto& [index, shift] : moved)
            expected[static_cast<std::size_t>(index)] = shift;
        return expected;
    }

    static void ExpectShifts(const std::vector<float>& actual, const std::vector<float>& expected,
                             const std::string& what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4 + 1e-6 * std::abs(expected[i])) << what << " at " << i;
    }

    Ref<Engine::Font> font;
    Ref<Engine::Canvas> canvas;
    Ref<PairAsset> asset;
};

TEST_F(KernedTextTest, GlyphsMoveByTheKerningBeforeThemAndLinesKeepTheirAlignment) {
    struct Case {
        std::string text;
        TextAnchor alignment;
        std::vector<std::pair<int, float>> moved;
    };
    const Case cases[] = {
        {"AV", TextAnchor::UpperLeft, {{1, -2.048f}}},
        {"AV", TextAnchor::MiddleLeft, {{1, -2.048f}}},
        {"AV", TextAnchor::UpperCenter, {{0, 1.024f}, {1, -1.024f}}},
        {"AV", TextAnchor::LowerCenter, {{0, 1.024f}, {1, -1.024f}}},
        {"AV", TextAnchor::UpperRight, {{0, 2.048f}}},
        {"AV", TextAnchor::LowerRight, {{0, 2.048f}}},
        // Each line by its own kerning; the first glyph of a line pairs with nothing before it.
        {"AV\nAV", TextAnchor::MiddleCenter, {{0, 1.024f}, {1, -1.024f}, {3, 1.024f}, {4, -1.024f}}},
        {"AV\nTo\nB", TextAnchor::UpperRight, {{0, 2.048f}, {3, 0.512f}, {4, -0.512f + 0.512f - 0.512f}}},
        {"VA", TextAnchor::UpperCenter, {}},
        {"\n", TextAnchor::MiddleCenter, {}},
        {"", TextAnchor::MiddleCenter, {}},
    };
    for (const Case& c : cases)
        ExpectShifts(Shifts(c.text, c.alignment), Expected(c.text, c.moved), c.text);
}

TEST_F(KernedTextTest, SizeTagsAreSkippedAndScaleTheKerningOfTheirGlyphs) {
    struct Case {
        std::string text;
        std::vector<std::pair<int, float>> moved;
    };
    const Case cases[] = {
        // o: the first advance at min(20, 40); the last T: the second advance at 40 brings it back.
        {"T<size=40>o</size>T", {{10, -1.024f}, {18, 0}}},
        {"A<size=0>V", {{9, -2.048f}}}, // a single 0 is no size
        {"A<size=00>V", {{10, 0}}},     // two zeros open size 0
        // The innermost size is in effect; the last A keeps what the line gathered.
        {"<size=40>A<size=30>V</size>A</size>", {{19, -3.072f}, {27, -3.072f}}},
        {"A<b>V</b>", {{4, -2.048f}}},
        {"<size=1234567>AV", {{15, -0.016f * 6.4f * 999999}}}, // more than six digits read as 999999
        {"A<color=#ff0000>V</color>", {{16, -2.048f}}},
        {"A<u>V", {}}, // not a supported tag: a character between the pair
    };
    for (const Case& c : cases)
        ExpectShifts(Shifts(c.text), Expected(c.text, c.moved), c.text);
}

TEST_F(KernedTextTest, WithoutKerningOrTableTheStreamIsTheGenerators) {
    for (int variant = 0; variant < 4; ++variant) {
        auto kerned = Make<KernedText>("AVTo\nAV", TextAnchor::MiddleCenter);
        auto plain = Make<Engine::PlainText>("AVTo\nAV", TextAnchor::MiddleCenter);
        if (variant != 1) kerned->SetPairAsset(asset);
        if (variant == 0) kerned->SetUseKerning(false);
        if (variant == 2) kerned->SetUseLegacyMeshGeneration(true);
        if (variant == 3) {
            auto noData = Engine::Object::Create<PairAsset>();
            noData->fontFile = font;
            kerned->SetPairAsset(noData);
            log.sink().Clear();
        }
        Frames(1);
        auto k = kerned->canvasRenderer()->GetMesh();
        auto p = plain->canvasRenderer()->GetMesh();
        EXPECT_EQ(k->vertices(), p->vertices()) << variant;
        EXPECT_EQ(k->uv(), p->uv()) << variant;
        EXPECT_EQ(k->triangles(), p->triangles()) << variant;
        if (variant == 3) {
            EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"XML File empty !"});
        }
    }
}

TEST_F(KernedTextTest, KernMovesOnlyTheGlyphsItsStreamHolds) {
    auto kerned = Make<KernedText>("AVAV", TextAnchor::UpperLeft);
    kerned->SetPairAsset(asset);
    std::vector<Engine::UIVertex> stream(12);
    kerned->Kern(stream);
    ASSERT_EQ(stream.size(), 12u);
    for (int v = 0; v < 6; ++v)
        EXPECT_EQ(stream[static_cast<std::size_t>(v)].position.x, 0);
    for (int v = 6; v < 12; ++v)
        EXPECT_NEAR(stream[static_cast<std::size_t>(v)].position.x, -2.048f, 1e-5);
}

TEST_F(KernedTextTest, KerningComesBeforeTheObjectsMeshModifiers) {
    auto kerned = Make<KernedText>("AV", TextAnchor::UpperLeft);
    auto probe = kerned->sceneObject()->AddComponent<SecondGlyphProbe>();
    auto plain = Make<Engine::PlainText>("AV", TextAnchor::UpperLeft);
    kerned->SetPairAsset(asset);
    Frames(1);
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_NEAR(probe->seen.back(), plain->canvasRenderer()->GetMesh()->vertices()[6].x - 2.048f, 1e-4);
}

TEST_F(KernedTextTest, APairAssetGivesTheTextItsFont) {
    auto kerned = Make<KernedText>("AV", TextAnchor::UpperLeft);
    kerned->SetFont(Engine::Font::Create("Other Sans"));
    kerned->SetPairAsset(asset);
    EXPECT_EQ(kerned->font(), font);
    EXPECT_EQ(kerned->pairAsset(), asset);
    kerned->SetPairAsset({});
    EXPECT_EQ(kerned->font(), font) << "clearing the asset keeps the font";
}

} // namespace
