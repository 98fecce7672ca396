#pragma once
// The engine's plain text with pair kerning: after the text is laid out, every glyph moves right by
// the kerning its line has gathered before it, from the KerningTable of the pair asset. Centred and
// right-aligned lines move back by half or all of the kerning they gained, so they stay aligned.
// Rich-text size tags are followed, so kerning scales with the size each glyph is drawn at; with
// nested size tags the innermost open one is in effect, as in the text generator.
//
// The walk counts UTF-16 code units, like the generator's vertices (six per code unit, tags and line
// feeds included), and asks the table by code units.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "ui/text/KerningManager.h"
#include "ui/text/PairAsset.h"

namespace ZEV::Common {

class KernedText : public Engine::PlainText {
public:
    // The rich-text tags the walk skips (case-sensitive, lazy).
    static constexpr std::string_view SupportedTagRegexPatterns =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    // A tag found in the text: its UTF-16 start and length.
    struct TagMatch {
        std::size_t index = 0;
        std::size_t length = 0;
    };

    KernedText() = default;

    Engine::Ref<PairAsset> pairAsset() const { return m_PairAsset; }
    // A set asset also gives the text its font.
    void SetPairAsset(const Engine::Ref<PairAsset>& value);
    bool useKerning() const { return m_UseKerning; }
    void SetUseKerning(bool value);
    bool usingRichText() const { return m_UsingRichText; }
    void SetUsingRichText(bool value);
    float kerningScaleFactor() const { return m_KerningScale; }
    void SetKerningScaleFactor(float value);

    // Kerns the stream in the buffer; only while active.
    void ModifyMesh(Engine::VertexHelper& vh);
    // Moves the glyphs of a vertex stream of this text by their kerning. A stream shorter than the
    // text leaves the characters it does not hold alone.
    void Kern(std::vector<Engine::UIVertex>& vertices);

    // 0 for left anchors, 0.5 for centred, 1 for right ones.
    static float GetAlignmentFactor(Engine::TextAnchor alignment);
    // The tags of SupportedTagRegexPatterns in the text, in order, as its leftmost-first lazy matching
    // finds them (a tag's value does not cross a line feed).
    static std::vector<TagMatch> FindTags(std::u16string_view content);

    ENGINE_DECLARE_FIELDS(KernedText)

protected:
    void UpdateGeometry() override;
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;

private:
    // Where a walk stands: the next tag not yet passed and the open sizes, innermost last.
    struct WalkState {
        std::size_t match = 0;
        std::vector<int> sizes;
    };

    // The kerning the line starting at idx gains, in the table's scaled units times glyph sizes.
    float CalculateLineOffset(std::size_t idx, std::u16string_view content,
                              const std::vector<TagMatch>& matchCollection, bool isRichText,
                              WalkState Q) const;
    // Walks the line starting at idx: applies the tags it passes to `state` and calls
    // glyph(index, first advance, second advance) per character, both in scaled units times size.
    template <class Glyph>
    void WalkLine(std::size_t idx, std::u16string_view content, const std::vector<TagMatch>& matchCollection,
                  bool isRichText, WalkState& state, Glyph&& glyph) const;
    static void MoveGlyph(std::vector<Engine::UIVertex>& vertices, std::size_t idx,
                          const Engine::Vector3& offset);
    static bool IsSizeStartMatch(std::u16string_view match);
    static bool IsSizeEndMatch(std::u16string_view match);
    // Decimal digits; more than six read as 999999, as the text generator reads sizes.
    static int StringToInt(std::u16string_view s);

    static KerningManager& kerningManager();
    static Engine::VertexHelper& s_VertexHelper();

    std::shared_ptr<KerningTable> kerningTable;
    Engine::Ref<PairAsset> m_PairAsset;
    bool m_UseKerning = true;
    bool m_UsingRichText = true;
    float m_KerningScale = 1.6f;
};

} // namespace ZEV::Common
