#pragma once
// The engine's own text graphic: its text is laid out by a TextGenerator (six vertices per UTF-16
// code unit, see there) into its rectangle, and it reports the size of its text to the layout system
// as its preferred size. Without a font it builds no geometry.
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

class PlainText : public Graphic, public ILayoutElement {
public:
    PlainText() = default;

    const std::string& text() const { return text_; }
    virtual void SetText(std::string text);
    Ref<Font> font() const { return font_; }
    void SetFont(const Ref<Font>& font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    bool useLegacyMeshGeneration() const { return useLegacyMeshGeneration_; }
    void SetUseLegacyMeshGeneration(bool value);

    // The settings for laying the text out in a box of that size.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    TextGenerator& cachedTextGenerator() { return generator_; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    ENGINE_DECLARE_FIELDS(PlainText)

protected:
    // Only with a font.
    void UpdateGeometry() override;
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    void Changed();

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

} // namespace Engine
