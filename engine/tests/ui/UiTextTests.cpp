#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/PlainText.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Text.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

// Moves the glyph at string index 1 right by 3 and records the stream length it saw.
class ShiftSecondGlyph : public BaseMeshEffect {
public:
    // Six stream vertices make one glyph, so string index 1 covers 6 to 11; the size check lets
    // shorter texts through unmoved. Clear comes before the stream is added back, or the old
    // geometry would stay beside the shifted copy.
    void ModifyMesh(VertexHelper& vertices) override {
        if (!IsActive()) return;
        std::vector<UIVertex> stream;
        vertices.GetUIVertexStream(stream);
        seen.push_back(static_cast<int>(stream.size()));
        for (std::size_t i = 6; i < 12 && i < stream.size(); ++i) stream[i].position.x += 3;
        vertices.Clear();
        vertices.AddUIVertexTriangleStream(stream);
    }
    std::vector<int> seen;
};

class TextTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = Font::Create("Headless Sans");
    }
    // Size 10 text in a 100 x 40 box centred on its pivot.
    Ref<PlainText> MakeText(const std::string& text) {
        auto label = SceneObject::CreateUI("text")->AddComponent<PlainText>();
        label->rectTransform()->SetSizeDelta({100, 40});
        label->SetFont(font);
        label->SetFontSize(10);
        label->SetText(text);
        return label;
    }
    Ref<Font> font;
};

TEST_F(TextTest, GeneratorGivesSixVerticesPerUtf16CodeUnitTagsAndLineFeedsIncluded) {
    // The four-byte character before the exclamation mark takes two UTF-16 units, so that string
    // counts 3 units and 18 vertices. The bold x counts 8 units and 48 vertices with rich text on
    // or off.
    const std::vector<std::string> texts = {"", "abc", "a\nb", "\n", "<b>x</b>", "<size=40>V</size>",
                                            "<color=#ff0000>red</color>", "caf\xC3\xA9", "\xF0\x9F\x98\x80!",
                                            "<notatag>"};
    TextGenerator generator;
    for (bool rich : {true, false}) {
        TextGenerationSettings settings;
        settings.font = font;
        settings.richText = rich;
        settings.generationExtents = {100, 40};
        for (const auto& text : texts) {
            ASSERT_TRUE(generator.Populate(text, settings));
            EXPECT_EQ(generator.vertexCount(), 6 * Text::Length(text)) << text << " rich " << rich;
            EXPECT_EQ(generator.characterCount(), Text::Length(text)) << text;
        }
    }
    // The last text, 9 units long, left 54 vertices in the generator; a failed Populate has to
    // drop them as well as return false.
    TextGenerationSettings noFont;
    EXPECT_FALSE(generator.Populate("abc", noFont));
    EXPECT_EQ(generator.vertexCount(), 0);
}

TEST_F(TextTest, GeneratorPlacesGlyphsByLineAlignmentAndSizeTags) {
    TextGenerator generator;
    TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 10;
    settings.generationExtents = {100, 40};
    // Top-left of each quad (vertex 6i) and its width (vertex 6i + 1).
    auto quad = [&](int i) {
        const auto& v = generator.verts();
        return Vector3(v[static_cast<std::size_t>(6 * i)].position.x, v[static_cast<std::size_t>(6 * i)].position.y,
                       v[static_cast<std::size_t>(6 * i + 1)].position.x - v[static_cast<std::size_t>(6 * i)].position.x);
    };
    generator.Populate("ab\nc", settings);
    EXPECT_EQ(quad(0), Vector3(-50, 20, 5));
    EXPECT_EQ(quad(1), Vector3(-45, 20, 5));
    EXPECT_EQ(quad(2), Vector3(-40, 20, 0)) << "the line feed is an empty quad at the end of its line";
    EXPECT_EQ(quad(3), Vector3(-50, 10, 5));
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 3);

    settings.textAnchor = TextAnchor::LowerRight; // each line flush right, the block at the bottom
    generator.Populate("ab\nc", settings);
    // The line "ab" is 10 wide, so it starts at 50 - 10 = 40; two lines of 10 stand on the bottom
    // edge at -20, which puts the first one's top at 0.
    EXPECT_EQ(quad(0), Vector3(40, 0, 5));
    EXPECT_EQ(quad(3), Vector3(45, -10, 5));

    settings.textAnchor = TextAnchor::UpperLeft;
    // The opening tag fills indices 0 to 8, A is 9, the closing tag 10 to 16 and B 17.
    generator.Populate("<size=20>A</size>B", settings);
    EXPECT_EQ(quad(0), Vector3(-50, 20, 0)) << "tag characters take no room";
    EXPECT_EQ(quad(9), Vector3(-50, 20, 10)) << "A at size 20";
    EXPECT_EQ(quad(17), Vector3(-40, 20, 5)) << "B back at the font size";
}

TEST_F(TextTest, MeshModifiersSeeTheStreamAndShapeTheMesh) {
    // Ten code units. Index 1 is the first character of the opening tag, an empty quad at x = -45
    // right after the a, and that is the quad the modifier shifts.
    auto text = MakeText("a<b>b</b>\n");
    auto shift = text->sceneObject()->AddComponent<ShiftSecondGlyph>();
    Frames(1);
    EXPECT_EQ(shift->seen, (std::vector<int>{6 * 10}));
    Ref<Mesh> mesh = text->canvasRenderer()->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 60);
    EXPECT_FLOAT_EQ(mesh->vertices()[6].x, -45 + 3) << "the modifier's change reaches the mesh";

    shift->SetEnabled(false); // the disabled modifier asks for a rebuild and then leaves the stream alone
    Frames(1);
    EXPECT_EQ(shift->seen.size(), 1u);
    EXPECT_FLOAT_EQ(text->canvasRenderer()->GetMesh()->vertices()[6].x, -45);

    shift->SetEnabled(true);
    text->SetUseLegacyMeshGeneration(true); // the legacy path skips the modifiers
    Frames(1);
    EXPECT_EQ(shift->seen.size(), 1u);
    EXPECT_EQ(text->canvasRenderer()->GetMesh()->vertexCount(), 60);

    text->SetFont({}); // without a font the old mesh stays and nothing is built
    // With the modifier enabled and the legacy path off, a build would add an entry to seen, so
    // the unchanged count shows that none ran.
    text->SetUseLegacyMeshGeneration(false);
    Frames(1);
    EXPECT_EQ(shift->seen.size(), 1u);
}

TEST_F(TextTest, TextReportsItsPreferredSizeToTheLayout) {
    auto text = MakeText("abcd\nab");
    auto fitter = text->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // Four glyphs of 5 in the longest line and two lines of 10; the next text gives 6 * 5 = 30 by
    // 10.
    EXPECT_EQ(text->rectTransform()->rect().size(), Vector2(20, 20));
    text->SetText("abcdef");
    Frames(1);
    EXPECT_EQ(text->rectTransform()->rect().size(), Vector2(30, 10));
}

} // namespace
