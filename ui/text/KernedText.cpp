/*
 * Shifts the glyphs of a laid-out text so that character pairs sit as far apart as the font's
 * kerning data asks. OnPopulateMesh lets the base class fill the vertex buffer, then ModifyMesh
 * unpacks it into a flat stream, Kern moves the glyphs and the stream goes back. Kern gets its
 * table from a manager shared by all texts and works line by line; the measuring and the moving
 * pass both use WalkLine, so they agree on the kerning. A WalkState carries passed tags and open
 * sizes from line to line, so the lines have to be walked in order.
 */
#include "ui/text/KernedText.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace ZEV::Common {

namespace {

constexpr std::u16string_view kSizeStart = u"<size=";
constexpr std::u16string_view kSizeEnd = u"</size>";

// The length of `prefix` followed lazily by anything but a line feed up to the first '>', or 0.
std::size_t ValuedTagAt(std::u16string_view content, std::size_t at, std::u16string_view prefix) {
    // substr is cut at the end of the text, so a short tail compares unequal; `at` itself must not
    // lie beyond the end. For a size tag with the value 20 at 0, the prefix takes 6 units, '>'
    // stands at 8 and the result is 9.
    if (content.substr(at, prefix.size()) != prefix) return 0;
    for (std::size_t i = at + prefix.size(); i < content.size(); ++i) {
        if (content[i] == u'\n') return 0;
        if (content[i] == u'>') return i + 1 - at;
    }
    return 0;
}

std::size_t PlainTagAt(std::u16string_view content, std::size_t at, std::u16string_view tag) {
    return content.substr(at, tag.size()) == tag ? tag.size() : 0;
}

} // namespace

// Built on first use; one cache of tables serves all texts.
KerningManager& KernedText::kerningManager() {
    static KerningManager manager;
    return manager;
}

// One scratch buffer for all texts: its content belongs to the mesh generation in progress, so two
// generations must not overlap.
Engine::VertexHelper& KernedText::s_VertexHelper() {
    static Engine::VertexHelper helper;
    return helper;
}

// The old kerningTable stays until Kern compares file names. The font check is outside the change
// check, so setting the same asset again also sets its font again if another was chosen since;
// null leaves the font as it is.
void KernedText::SetPairAsset(const Engine::Ref<PairAsset>& value) {
    if (m_PairAsset != value) {
        m_PairAsset = value;
        SetVerticesDirty();
    }
    if (value && value->fontFile != font()) SetFont(value->fontFile);
}

void KernedText::SetUseKerning(bool value) {
    if (m_UseKerning == value) return;
    m_UseKerning = value;
    SetVerticesDirty();
}

void KernedText::SetUsingRichText(bool value) {
    if (m_UsingRichText == value) return;
    m_UsingRichText = value;
    SetVerticesDirty();
}

void KernedText::SetKerningScaleFactor(float value) {
    if (m_KerningScale == value) return;
    m_KerningScale = value;
    SetVerticesDirty();
}

void KernedText::UpdateGeometry() {
    if (!font()) return;
    if (useLegacyMeshGeneration())
        DoLegacyMeshGeneration();
    else
        DoMeshGeneration(s_VertexHelper());
}

void KernedText::OnPopulateMesh(Engine::VertexHelper& vertices) {
    PlainText::OnPopulateMesh(vertices);
    // Kerning comes first of the changes to the stream, before the object's mesh modifiers; the
    // legacy path stays as the text generator made it.
    if (!useLegacyMeshGeneration()) ModifyMesh(vertices);
}

void KernedText::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<Engine::UIVertex> list;
    // The stream holds six vertices per code unit, the layout MoveGlyph indexes by. The buffer is
    // cleared before the stream goes back, or the unkerned glyphs would stay in it as well.
    vh.GetUIVertexStream(list);
    Kern(list);
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

float KernedText::GetAlignmentFactor(Engine::TextAnchor alignment) {
    switch (alignment) {
    case Engine::TextAnchor::UpperCenter:
    case Engine::TextAnchor::MiddleCenter:
    case Engine::TextAnchor::LowerCenter:
        return 0.5f;
    case Engine::TextAnchor::UpperRight:
    case Engine::TextAnchor::MiddleRight:
    case Engine::TextAnchor::LowerRight:
        return 1;
    default:
        return 0;
    }
}

// Matches come out in ascending order and never overlap, because the scan jumps past a whole tag.
// WalkLine relies on both when it compares only the next match with its position.
std::vector<KernedText::TagMatch> KernedText::FindTags(std::u16string_view content) {
    std::vector<TagMatch> matches;
    for (std::size_t i = 0; i < content.size();) {
        std::size_t length = 0;
        if (content[i] == u'<') {
            // The alternatives in the order of the pattern; the first that matches here wins.
            length = PlainTagAt(content, i, u"<b>");
            if (!length) length = PlainTagAt(content, i, u"</b>");
            if (!length) length = PlainTagAt(content, i, u"<i>");
            if (!length) length = PlainTagAt(content, i, u"</i>");
            if (!length) length = ValuedTagAt(content, i, kSizeStart);
            if (!length) length = PlainTagAt(content, i, kSizeEnd);
            if (!length) length = ValuedTagAt(content, i, u"<color=");
            if (!length) length = PlainTagAt(content, i, u"</color>");
            if (!length) length = ValuedTagAt(content, i, u"<material=");
            if (!length) length = PlainTagAt(content, i, u"</material>");
        }
        if (length) {
            matches.push_back({i, length});
            i += length;
        } else {
            ++i;
        }
    }
    return matches;
}

bool KernedText::IsSizeStartMatch(std::u16string_view match) {
    // Eight is the shortest size tag with a value: six units of prefix, one digit and '>'. A value
    // such as 50% fails the digit check, so the walk skips that tag without changing the size.
    if (match.size() < 8 || match.substr(0, kSizeStart.size()) != kSizeStart) return false;
    std::u16string_view value = match.substr(kSizeStart.size(), match.size() - kSizeStart.size() - 1);
    if (!std::all_of(value.begin(), value.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return value != u"0";
}

bool KernedText::IsSizeEndMatch(std::u16string_view match) {
    return match == kSizeEnd;
}

int KernedText::StringToInt(std::u16string_view s) {
    // Expects digits only, as IsSizeStartMatch has checked. Cutting off longer strings first keeps
    // the result within int.
    if (s.size() > 6) return 999999;
    int value = 0;
    for (char16_t c : s)
        value = value * 10 + (c - u'0');
    return value;
}

template <class Glyph>
void KernedText::WalkLine(std::size_t idx, std::u16string_view content,
                          const std::vector<TagMatch>& matchCollection, bool isRichText, WalkState& state,
                          Glyph&& glyph) const {
    std::size_t end = std::min(content.find(u'\n', idx), content.size());
    std::uint32_t prev = static_cast<std::uint32_t>(-1); // no previous character; never mapped
    float prevSize = 0;
    for (std::size_t i = idx; i < end;) {
        // A loop, since tags can follow each other directly. prev is left alone, so the characters
        // on both sides of a tag still form a pair.
        while (isRichText && state.match < matchCollection.size() &&
               matchCollection[state.match].index == i) {
            const TagMatch& match = matchCollection[state.match];
            std::u16string_view tag = content.substr(match.index, match.length);
            if (IsSizeStartMatch(tag))
                state.sizes.push_back(
                    StringToInt(tag.substr(kSizeStart.size(), tag.size() - kSizeStart.size() - 1)));
            else if (IsSizeEndMatch(tag) && !state.sizes.empty())
                state.sizes.pop_back();
            i += match.length;
            ++state.match;
        }
        // Tags may have been the last thing on the line, leaving no character to report.
        if (i >= end) break;
        char16_t c = content[i];
        float size = static_cast<float>(state.sizes.empty() ? fontSize() : state.sizes.back());
        KerningPairValue pair = kerningTable->GetKerningPair(prev, c);
        // The first advance takes the smaller of the two sizes: between a glyph of 40 and one of
        // 20 it is multiplied by 20. At the start of a line prevSize is 0, so it adds nothing.
        glyph(i, pair.XAdvance1() * std::min(size, prevSize), pair.XAdvance2() * size);
        prev = c;
        prevSize = size;
        ++i;
    }
}

// Takes the state by value: measuring must not use up the tags and sizes that the moving pass over
// the same line still needs.
float KernedText::CalculateLineOffset(std::size_t idx, std::u16string_view content,
                                      const std::vector<TagMatch>& matchCollection, bool isRichText,
                                      WalkState Q) const {
    if (idx >= content.size()) return 0;
    float offset = 0;
    WalkLine(idx, content, matchCollection, isRichText, Q,
             [&](std::size_t, float first, float second) { offset += first + second; });
    return offset;
}

void KernedText::MoveGlyph(std::vector<Engine::UIVertex>& vertices, std::size_t idx,
                           const Engine::Vector3& offset) {
    // Glyph 2 owns vertices 12 to 17, so it moves only if the stream holds at least 18.
    if (vertices.size() < 6 * idx + 6) return;
    for (std::size_t v = 6 * idx; v < 6 * idx + 6; ++v)
        vertices[v].position = vertices[v].position + offset;
}

void KernedText::Kern(std::vector<Engine::UIVertex>& vertices) {
    if (!IsActive() || !m_UseKerning || !m_PairAsset) return;
    const Engine::Ref<Engine::TextAsset>& file = m_PairAsset->XMLFile;
    // The table is fetched again only when the file's name differs from the table's. A missing
    // file goes to the manager too, which warns and returns null, and the text stays unkerned.
    if (!kerningTable || !file || kerningTable->name() != file->name()) {
        kerningTable =
            kerningManager().GetKerningTable(file, m_PairAsset->platform, m_PairAsset->compression);
        if (!kerningTable) return;
    }
    std::u16string content = Engine::Text::ToUtf16(text());
    bool isRichText = m_UsingRichText && supportRichText();
    std::vector<TagMatch> matches;
    if (isRichText) matches = FindTags(content);

    // With the default scale of 1.6, s is 0.016. A pair with xAdvance1 of -100 at size 20 then
    // moves its right glyph by 0.064 x -100 x 20 x 0.016 = -2.048.
    const float s = m_KerningScale * 0.01f;
    const float f = GetAlignmentFactor(alignment());
    WalkState state;
    for (std::size_t line = 0;;) {
        std::size_t end = std::min(content.find(u'\n', line), content.size());
        // If that pair is a whole centred line, the shift is -1.024: the first glyph moves by
        // +1.024 and the second by -1.024, so the middle stays put. Left-aligned text needs no
        // measuring pass.
        float shift = f != 0 ? f * s * CalculateLineOffset(line, content, matches, isRichText, state) : 0;
        if (end > line) {
            float sum = 0;
            WalkLine(line, content, matches, isRichText, state,
                     [&](std::size_t i, float first, float second) {
                         // The first advance is added before the move because it places this
                         // glyph; the second changes this glyph's own advance, so it counts from
                         // the next glyph on.
                         sum += s * first;
                         MoveGlyph(vertices, i, Engine::Vector3(sum - shift, 0, 0));
                         sum += s * second;
                     });
        }
        // Text ending in a line feed gets one more pass with `line` equal to the size, which moves
        // nothing and ends here.
        if (end >= content.size()) break;
        line = end + 1;
    }
}

} // namespace ZEV::Common

// The stored fields of KernedText's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Common::KernedText, Engine::PlainText, m_PairAsset, m_UseKerning, m_UsingRichText,
                             m_KerningScale)
