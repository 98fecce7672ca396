#pragma once
// What the text generator lays a text out with.
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct TextGenerationSettings {
    Ref<Font> font;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    // The box the text is laid out in and its pivot (fractions of the box, 0, 0 bottom-left).
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace Engine
