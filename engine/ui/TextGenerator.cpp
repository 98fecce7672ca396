/*
 * Turns a text into positioned quads in two passes. The first walks the UTF-16 units, reads tags,
 * and records a pen position, size and line for each unit while measuring the lines. The second
 * places the quads, which has to wait because alignment needs the finished line widths and the
 * total height. The preferred-size methods run the same layout and read the measured lines, so
 * they replace the generator's stored result.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Text.h"

namespace Engine {

namespace {

// The length of a supported rich-text tag starting at `at`, 0 when none starts there; `size` gets
// the value of a size tag, `closesSize` tells a closing size tag.
int TagAt(const std::u16string& text, std::size_t at, int& size, bool& closesSize) {
    // -1 means "no size tag", because 0 is a size that a tag can give.
    size = -1;
    closesSize = false;
    if (text[at] != u'<') return 0;
    std::size_t end = text.find(u'>', at);
    if (end == std::u16string::npos) return 0;
    std::u16string tag = text.substr(at, end - at + 1);
    static const std::u16string plain[] = {u"<b>", u"</b>", u"<i>", u"</i>", u"</color>", u"</material>"};
    for (const auto& p : plain)
        if (tag == p) return static_cast<int>(tag.size());
    if (tag == u"</size>") {
        closesSize = true;
        return static_cast<int>(tag.size());
    }
    auto valued = [&](std::u16string_view prefix) {
        // Needs at least one character between the prefix and the closing bracket, so "<size=>" is
        // no tag and is laid out as ordinary characters.
        return tag.size() > prefix.size() + 1 && std::u16string_view(tag).substr(0, prefix.size()) == prefix;
    };
    if (valued(u"<color=") || valued(u"<material=")) return static_cast<int>(tag.size());
    if (valued(u"<size=")) {
        // Drops the six-character prefix and the closing bracket: "<size=20>" has 9 units, so 2
        // are taken from index 6.
        std::u16string digits = tag.substr(6, tag.size() - 7);
        if (!std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            return 0;
        // More than six digits are capped before conversion, which keeps the number within int.
        size = digits.size() > 6 ? 999999 : std::atoi(Text::ToUtf8(digits).c_str());
        return static_cast<int>(tag.size());
    }
    return 0;
}

struct Glyph {
    float x = 0;     // pen position on its line
    float width = 0; // 0 for tags and line feeds
    float size = 0;
    int line = 0;
};

} // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    verts_.clear();
    lines_.clear();
    characterCount_ = 0;
    if (!settings.font) return false;
    const Font& font = *settings.font;
    std::u16string units = Text::ToUtf16(text);
    characterCount_ = static_cast<int>(units.size());

    std::vector<Glyph> glyphs(units.size());
    std::vector<int> sizes; // open size tags, innermost last
    float baseSize = static_cast<float>(settings.fontSize);
    float lineHeight = 0, pen = 0;
    // The first line exists from the start, so an empty text still has one line and its height.
    lines_.push_back({0, 0, 0});
    // The base size sets a minimum height, so an empty line or one with only smaller text is as
    // tall as a normal line. Larger glyphs raise it through lineHeight.
    auto closeLine = [&] {
        lines_.back().width = pen;
        lines_.back().height = std::max(lineHeight, baseSize * font.lineHeight() * settings.lineSpacing);
    };
    for (std::size_t i = 0; i < units.size();) {
        float size = sizes.empty() ? baseSize : static_cast<float>(sizes.back());
        int tagSize = -1;
        bool closesSize = false;
        int tagLength = settings.richText ? TagAt(units, i, tagSize, closesSize) : 0;
        if (tagLength > 0) {
            // Each unit of the tag gets a zero-width entry, which keeps glyph indices equal to
            // string indices.
            for (int k = 0; k < tagLength; ++k) glyphs[i + static_cast<std::size_t>(k)] = {pen, 0, size, lineCount() - 1};
            if (tagSize >= 0) sizes.push_back(tagSize);
            // A closing tag without an open one is ignored.
            if (closesSize && !sizes.empty()) sizes.pop_back();
            i += static_cast<std::size_t>(tagLength);
            continue;
        }
        // A line feed is recorded on the line it ends, before the next line is opened.
        glyphs[i] = {pen, 0, size, lineCount() - 1};
        if (units[i] == u'\n') {
            closeLine();
            pen = 0;
            lineHeight = 0;
            lines_.push_back({static_cast<int>(i + 1), 0, 0});
        } else {
            glyphs[i].width = size * font.characterWidth();
            pen += glyphs[i].width;
            lineHeight = std::max(lineHeight, size * font.lineHeight() * settings.lineSpacing);
        }
        ++i;
    }
    closeLine();

    float totalHeight = 0;
    for (const auto& line : lines_) totalHeight += line.height;
    Vector2 box = settings.generationExtents;
    float hAlign = HorizontalAlignment(settings.textAnchor);
    float vAlign = VerticalAlignment(settings.textAnchor);
    float left = -box.x * settings.pivot.x;
    // The y axis points up, and the spare height is shared out by the anchor. With a box 100 high,
    // pivot 0.5 and 20 of text in the middle row, top is 50 - 80 * 0.5 = 10. Text taller than the
    // box makes the spare height negative and spills over.
    float top = box.y * (1 - settings.pivot.y) - (box.y - totalHeight) * vAlign;
    std::vector<float> lineTop(lines_.size());
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        lineTop[l] = top;
        top -= lines_[l].height;
    }

    verts_.reserve(units.size() * 6);
    for (const Glyph& g : glyphs) {
        const LineInfo& line = lines_[static_cast<std::size_t>(g.line)];
        float x0 = left + (box.x - line.width) * hAlign + g.x;
        float x1 = x0 + g.width;
        float y0 = lineTop[static_cast<std::size_t>(g.line)];
        // Line spacing stretches the distance between lines, not the quad itself; entries without
        // width collapse to a point.
        float y1 = g.width > 0 ? y0 - g.size * font.lineHeight() : y0;
        UIVertex tl{{x0, y0, 0}, settings.color, {0, 1}};
        UIVertex tr{{x1, y0, 0}, settings.color, {1, 1}};
        UIVertex br{{x1, y1, 0}, settings.color, {1, 0}};
        UIVertex bl{{x0, y1, 0}, settings.color, {0, 0}};
        verts_.insert(verts_.end(), {tl, tr, br, br, bl, tl});
    }
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!Populate(text, settings)) return 0;
    float width = 0;
    for (const auto& line : lines_) width = std::max(width, line.width);
    return width;
}

// An empty text still returns one line's height; 0 comes back without a font.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!Populate(text, settings)) return 0;
    float height = 0;
    for (const auto& line : lines_) height += line.height;
    return height;
}

} // namespace Engine
