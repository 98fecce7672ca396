#pragma once
// The kerning of one font as a lookup by character codes, built once from a kerning data asset:
// either the font's XML table dump (tables cmap, kern and GPOS) or the compact token form.
//
// A glyph index is the position of the glyph's entry in the chosen character map, not the font's
// glyph id. Pair values come from the pair-positioning subtables (formats 1 and 2) of GPOS. A pair
// that the legacy kern table lists gets no adjustment at all: the values of kern are not read, and
// GPOS values for its pairs are dropped. The engine's plain text applies no kerning of its own, so
// with a font whose GPOS pairs all appear in its kern table (DejaVu Sans is one), a dump that
// includes kern kerns nothing; dump cmap and GPOS only for such fonts.
//
// Problems are warnings; the table keeps what it stored before and stays usable. A glyph is in a class
// once however often the data names it, and a table whose subtables give more than maxPairs pair
// values is refused whole, so the work of a build is bounded by its text and maxPairs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "engine/scene/TextAsset.h"
#include "ui/text/Compression.h"
#include "ui/text/KerningPair.h"
#include "ui/text/KerningPairValue.h"
#include "ui/text/Platform.h"
#include "ui/text/Reader.h"
#include "ui/text/StoreMode.h"

namespace ZEV::Common {

class KerningTable {
public:
    static constexpr std::int32_t maxGlyphCount = 500;
    // The most pair values (a class record gives one per left and right glyph of its classes) that the
    // subtables of one table may give; real fonts give a few thousand.
    static constexpr std::int64_t maxPairs = 4000000;
    // The index of a glyph the character map does not know; never stored.
    static constexpr std::int32_t unknownIndex = 2147483647;

    KerningTable(const Engine::Ref<Engine::TextAsset>& file, Platform platform, Compression compression);

    // The adjustment for two characters (codes), or the default value.
    KerningPairValue GetKerningPair(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const;

    // The name of the data asset the table was built from.
    const std::string& name() const { return name_; }
    std::int32_t Count() const { return count_; }
    StoreMode storeMode() const { return storeMode_; }
    std::int32_t glyphCount() const { return glyphCount_; }

    const std::unordered_map<std::string, std::int32_t>& keyMap() const { return keyMap_; }
    const std::unordered_map<std::uint32_t, std::int32_t>& codeToIdx() const { return codeToIdx_; }
    // Rows by left index; an empty row holds nothing.
    const std::vector<std::vector<KerningPairValue>>& kerningTable() const { return kerningTable_; }
    // Mixed mode: per left index, the pairs that reach beyond the first 500 glyphs.
    const std::vector<std::unordered_map<std::int32_t, KerningPairValue>>& kerningTables() const {
        return kerningTables_;
    }
    // The pairs of the legacy kern table; none when no such table was read.
    const std::optional<std::unordered_set<KerningPair>>& kerningPairSet() const { return kerningPairSet_; }

private:
    void GenerateKerningFromFile(const Engine::Ref<Engine::TextAsset>& file, Platform platform,
                                 Compression compression);
    void ResetVariables();
    bool ParseFile(pugi::xml_document& document, const Engine::TextAsset& file);
    bool MapKeys(Platform platform);
    bool MapKeys(Reader& reader, Platform platform);
    void SetStoreMode();
    void GenerateKerningTable();
    void GenerateKerningTable(Reader& reader);
    void HandleFormat1(const pugi::xml_node& pairPos);
    void HandleFormat2(const pugi::xml_node& pairPos);
    void HandleFormat1(Reader& reader);
    void HandleFormat2(Reader& reader);
    std::int32_t GetSizeOf(const pugi::xml_node& classDefs) const;
    void AssignGlyphsToClass(const pugi::xml_node& classDefs, const std::vector<std::int32_t>& covered,
                             std::vector<std::vector<std::int32_t>>& classes);
    // Counts pair values about to be stored; past maxPairs the table is refused.
    void CountPairs(std::int64_t pairs);
    void Refuse();
    // Reads a class array of the token form into `classes`.
    void ReadClasses(Reader& reader, std::vector<std::vector<std::int32_t>>& classes);
    void StoreClassPairs(const std::vector<std::int32_t>& lefts, const std::vector<std::int32_t>& rights,
                         const KerningPairValue& value);
    void AddKerningPair(std::int32_t left, std::int32_t right, const KerningPairValue& value);
    // Whether a class number fits the class arrays; one beyond the glyphs is reported.
    bool ClassFits(std::int64_t classNumber) const;
    std::int32_t IndexOf(std::string_view glyphName) const;
    // Adds an entry of a character map: a new code gets the next index.
    void AddKey(std::uint32_t code, std::string_view glyphName);

    std::string name_;
    pugi::xml_node ttf_;
    std::unordered_map<std::string, std::int32_t> keyMap_;
    std::unordered_map<std::uint32_t, std::int32_t> codeToIdx_;
    std::vector<std::vector<KerningPairValue>> kerningTable_;
    std::vector<std::unordered_map<std::int32_t, KerningPairValue>> kerningTables_;
    std::optional<std::unordered_set<KerningPair>> kerningPairSet_;
    std::int32_t glyphCount_ = 0;
    std::int32_t count_ = 0;
    std::int64_t pairs_ = 0;
    StoreMode storeMode_ = StoreMode::Array;
    // Scratch of the subtable being read.
    std::vector<std::int32_t> leftGlyphsList_;
    std::unordered_set<std::int32_t> coverageList_;
    // (class, glyph) of the class array being built, so that a glyph is in a class once.
    std::unordered_set<std::uint64_t> classMembers_;
    std::vector<std::vector<std::int32_t>> classDef_;
    std::vector<std::vector<std::int32_t>> tmp_;
};

} // namespace ZEV::Common
