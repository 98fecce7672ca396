#pragma once
// Synthetic fonts for the kerning tests: one description written as an XML table dump or in the
// token form, so both readers can be fed the same font.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/TextAsset.h"
#include "ui/text/KerningTable.h"

namespace KerningFixtures {

struct CharacterMap {
    int platform = 3;
    std::vector<std::pair<std::uint32_t, std::string>> entries; // code, glyph name
};

struct Record {
    std::string second;
    int x1 = 0;
    int x2 = 0;
};

struct Format1 {
    std::vector<std::string> coverage;
    int vf1 = 4;
    int vf2 = 0;
    std::vector<std::vector<Record>> pairSets; // pair set p belongs to coverage entry p
};

struct Format2 {
    std::vector<std::string> coverage;
    std::map<std::string, int> classDef1, classDef2;
    int vf1 = 4;
    int vf2 = 4;
    std::vector<std::vector<std::pair<int, int>>> records; // [c1][c2] = (x1, x2)
};

// A subtable of a format neither reader knows.
struct OtherFormat {
    int format = 3;
};

using Subtable = std::variant<Format1, Format2, OtherFormat>;

struct FontDescription {
    std::vector<CharacterMap> maps;
    std::vector<std::pair<std::string, std::string>> legacyPairs; // the kern table, when not empty
    std::vector<Subtable> subtables;

    std::string Xml() const;
    // The token form; a platform's maps are merged as the XML reader numbers them.
    std::string Tokens() const;
};

// A map of `count` glyphs "g0", "g1" ... with codes 0x100 + i.
CharacterMap Glyphs(int count, int platform = 3);
// The code of glyph "g<i>" of Glyphs.
inline std::uint32_t Code(int i) {
    return 0x100u + static_cast<std::uint32_t>(i);
}

Engine::Ref<Engine::TextAsset> Asset(const std::string& name, const std::string& text);
// A table from the description in either form; asset names must differ between tests only when a
// test goes through the manager.
std::shared_ptr<ZEV::Common::KerningTable>
Build(const FontDescription& font, ZEV::Common::Compression compression,
      ZEV::Common::Platform platform = ZEV::Common::Platform::Windows);

// Empty when both tables hold the same maps, modes and values; else what differs first.
std::string Difference(const ZEV::Common::KerningTable& a, const ZEV::Common::KerningTable& b);

} // namespace KerningFixtures
