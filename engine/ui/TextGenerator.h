#pragma once
// Lays a text out into quads: six vertices (two triangles: top-left, top-right, bottom-right, then
// bottom-right, bottom-left, top-left) per UTF-16 code unit of the text, in text order. Every code
// unit takes its six: rich-text tags and line feeds get empty quads at the pen (a line feed at the end
// of its line), so the vertices of the character at string index i are always 6i to 6i + 5. Glyphs
// advance by the font's character width times their size; with rich text the tags <b> <i> <color=..>
// <material=..> <size=N> and their closing forms are read (size changes the glyph size, the others
// only take up no room). Lines end at line feeds only (no wrapping); each line is aligned in the box by
// the anchor, and the block of lines too. Positions are relative to the box's pivot.
#include <string_view>
#include <vector>

#include "engine/ui/TextGenerationSettings.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class TextGenerator {
public:
    struct LineInfo {
        int startCharIdx = 0; // UTF-16 index of its first code unit
        float height = 0;
        float width = 0;
    };

    // False (and nothing laid out) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    int characterCount() const { return characterCount_; }
    const std::vector<LineInfo>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // The box the text needs: its widest line and the height of its lines.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    std::vector<UIVertex> verts_;
    std::vector<LineInfo> lines_;
    int characterCount_ = 0;
};

} // namespace Engine
