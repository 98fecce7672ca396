/*
 * Checks that a label's vertex gradient survives being set, cloned with its object and written to
 * and read from JSON, and that the UI profiler counts markers separately for each name.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiProfiler.h"

using namespace Engine;

namespace {

class LabelGradientTest : public Testing::EngineTest {};

// A settings record holding a gradient, as scoring views' settings do.
struct ScoreStyle {
    VertexGradient gradient;
    // Names the member for the Fields calls below; the round trip through JSON relies on this
    // listing.
    ENGINE_FIELDS(ScoreStyle, gradient)
};

TEST_F(LabelGradientTest, GradientsAreStoredCopiedAndKeptByJson) {
    const VertexGradient gold(Color(1, 0.8f, 0, 1), Color(1, 0.9f, 0.2f, 1), Color(0.6f, 0.4f, 0, 1),
                              Color(0.5f, 0.3f, 0, 1));
    auto label = SceneObject::CreateUI("score")->AddComponent<TextLabel>();
    EXPECT_FALSE(label->enableVertexGradient());
    // A new label has the gradient switched off and holds the default one, so the equality checks
    // after cloning cannot pass on defaults.
    EXPECT_EQ(label->colorGradient(), VertexGradient());
    label->SetEnableVertexGradient(true);
    label->SetColorGradient(gold);

    auto copy = Object::Instantiate(label);
    EXPECT_TRUE(copy->enableVertexGradient());
    EXPECT_EQ(copy->colorGradient(), gold);

    ScoreStyle style{gold};
    auto read = Fields::FromJson<ScoreStyle>(Fields::ToJson(style));
    EXPECT_EQ(read.gradient, gold);
}

TEST_F(LabelGradientTest, MarkersAreCountedPerName) {
    auto button = SceneObject::CreateUI("ok")->AddComponent<Button>();
    UiProfiler::AddMarker("Button.onClick", button);
    UiProfiler::AddMarker("Button.onClick", button);
    EXPECT_EQ(UiProfiler::markerCount("Button.onClick"), 2);
    // A name that was never added reads as 0.
    EXPECT_EQ(UiProfiler::markerCount("Toggle.onValueChanged"), 0);
}

} // namespace
