#pragma once
// The text-rendering package's label: a graphic with a text, kept exactly as written (rich-text
// markup included), a font size, an alignment and a rich-text switch. Headless it draws no glyphs.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VertexGradient.h"

namespace Engine {

class TextLabel : public Graphic {
public:
    TextLabel() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Copies into the label's own text, so a text changed often (a gauge) needs no string per change.
    void SetText(std::string_view text);
    void SetText(const char* text) { SetText(std::string_view(text)); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    // Corner colours applied over the label's colour when enabled (stored; nothing is drawn).
    bool enableVertexGradient() const { return enableVertexGradient_; }
    void SetEnableVertexGradient(bool value) { enableVertexGradient_ = value; }
    const VertexGradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(const VertexGradient& gradient) { colorGradient_ = gradient; }

    ENGINE_DECLARE_FIELDS(TextLabel)

protected:
    void OnPopulateMesh(VertexHelper& vertices) override { vertices.Clear(); }

private:
    std::string text_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool enableVertexGradient_ = false;
    VertexGradient colorGradient_;
};

} // namespace Engine
