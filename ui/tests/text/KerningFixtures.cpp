/*
 * Turns an in-memory font description into the two texts the kerning reader accepts, and compares
 * the tables built from them. Build takes the token form for Compression::Super and the XML form
 * otherwise, wraps the text in a named asset and constructs a KerningTable from it. Both writers
 * go through the character maps, then the legacy pairs, then the subtables, so a change to what
 * one writes needs its match in the other. Nothing is validated or escaped here, which lets a test
 * describe a font with unknown names or odd class numbers.
 */
#include "ui/tests/text/KerningFixtures.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

namespace KerningFixtures {

using namespace ZEV::Common;

namespace {

// Sixteen bytes hold the longest result with room to spare: "0x", eight digits and the terminator.
// Code 65 gives 0x41.
std::string Hex(std::uint32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%x", code);
    return buffer;
}

// A value format of 0 yields no element at all, just as Tokens() leaves the number out. Any other
// format writes the advance alone.
std::string ValueXml(const char* name, int vf, int x) {
    return vf != 0 ? std::string("<") + name + " XAdvance=\"" + std::to_string(x) + "\"/>" : std::string();
}

// Writes the number of classes, then for each class its glyph count and names. Class 0 is the
// coverage less the glyphs that defs assigns. Coverage g0, g1 with g1 in class 1 gives "2 1 g0 1
// g1".
void ClassArray(std::ostringstream& out, const std::vector<std::string>& coverage,
                const std::map<std::string, int>& defs) {
    // Starting at 1 keeps class 0 present when defs is empty. The highest class number decides the
    // size, so gaps become empty classes. Class numbers must not be negative, since they serve as
    // indices.
    int size = 1;
    for (const auto& [glyph, c] : defs)
        size = std::max(size, c + 1);
    std::vector<std::vector<std::string>> classes(static_cast<std::size_t>(size));
    classes[0] = coverage;
    std::set<std::string> covered(coverage.begin(), coverage.end());
    for (const auto& [glyph, c] : defs) {
        // A defined glyph need not be covered. Without this test, find would return end() and
        // erasing that is undefined. Map keys are unique, so a covered glyph is still there when
        // its turn comes.
        if (covered.contains(glyph)) classes[0].erase(std::find(classes[0].begin(), classes[0].end(), glyph));
        classes[static_cast<std::size_t>(c)].push_back(glyph);
    }
    out << size;
    for (const auto& glyphs : classes) {
        out << ' ' << glyphs.size();
        for (const auto& g : glyphs)
            out << ' ' << g;
    }
}

} // namespace

// Names go into attributes as they are, so they must not contain quotes, ampersands or angle
// brackets.
std::string FontDescription::Xml() const {
    std::ostringstream out;
    // The doubled backslashes write the escape as text. A real zero byte would end the string
    // literal early when it is streamed.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ttFont "
           "sfntVersion=\"\\x00\\x01\\x00\\x00\">\n<cmap>\n"
           "<tableVersion version=\"0\"/>\n";
    // Maps stay separate and in the given order here, leaving the merging of a platform's maps to
    // the reader. Tokens() does that merging itself.
    for (const auto& map : maps) {
        out << "<cmap_format_4 platformID=\"" << map.platform << "\" platEncID=\"1\" language=\"0\">\n";
        for (const auto& [code, name] : map.entries)
            out << "<map code=\"" << Hex(code) << "\" name=\"" << name << "\"/>\n";
        out << "</cmap_format_4>\n";
    }
    out << "</cmap>\n";
    // Without pairs the element is left out, so the reader sees a font with no legacy table. The
    // token form says the same with a count of 0.
    if (!legacyPairs.empty()) {
        out << "<kern>\n<version value=\"0\"/>\n<kernsubtable coverage=\"1\" format=\"0\" "
               "tupleIndex=\"0\">\n";
        for (const auto& [l, r] : legacyPairs)
            out << "<pair l=\"" << l << "\" r=\"" << r << "\" v=\"-50\"/>\n";
        out << "</kernsubtable>\n</kern>\n";
    }
    out << "<GPOS>\n<Version value=\"0x00010000\"/>\n<LookupList>\n";
    int lookup = 0;
    for (const auto& subtable : subtables) {
        // Each subtable gets a lookup of its own, numbered by its position in the description, so
        // the reader meets them in that order.
        out << "<Lookup index=\"" << lookup++
            << "\">\n<LookupType value=\"2\"/>\n<LookupFlag value=\"0\"/>\n";
        if (const auto* f1 = std::get_if<Format1>(&subtable)) {
            out << "<PairPos index=\"0\" Format=\"1\">\n<Coverage>\n";
            for (const auto& g : f1->coverage)
                out << "<Glyph value=\"" << g << "\"/>\n";
            out << "</Coverage>\n<ValueFormat1 value=\"" << f1->vf1 << "\"/>\n<ValueFormat2 value=\""
                << f1->vf2 << "\"/>\n"
                << "<!-- PairSetCount=" << f1->pairSets.size() << " -->\n";
            // The written index ties a pair set to the coverage glyph at the same position.
            for (std::size_t p = 0; p < f1->pairSets.size(); ++p) {
                out << "<PairSet index=\"" << p << "\">\n";
                for (std::size_t r = 0; r < f1->pairSets[p].size(); ++r) {
                    const Record& record = f1->pairSets[p][r];
                    out << "<PairValueRecord index=\"" << r << "\">\n<SecondGlyph value=\"" << record.second
                        << "\"/>\n"
                        << ValueXml("Value1", f1->vf1, record.x1) << ValueXml("Value2", f1->vf2, record.x2)
                        << "\n</PairValueRecord>\n";
                }
                out << "</PairSet>\n";
            }
            out << "</PairPos>\n";
        } else if (const auto* f2 = std::get_if<Format2>(&subtable)) {
            out << "<PairPos index=\"0\" Format=\"2\">\n<Coverage>\n";
            for (const auto& g : f2->coverage)
                out << "<Glyph value=\"" << g << "\"/>\n";
            out << "</Coverage>\n<ValueFormat1 value=\"" << f2->vf1 << "\"/>\n<ValueFormat2 value=\""
                << f2->vf2 << "\"/>\n";
            out << "<ClassDef1>\n";
            for (const auto& [g, c] : f2->classDef1)
                out << "<ClassDef glyph=\"" << g << "\" class=\"" << c << "\"/>\n";
            out << "</ClassDef1>\n<ClassDef2>\n";
            for (const auto& [g, c] : f2->classDef2)
                out << "<ClassDef glyph=\"" << g << "\" class=\"" << c << "\"/>\n";
            out << "</ClassDef2>\n";
            for (std::size_t c1 = 0; c1 < f2->records.size(); ++c1) {
                out << "<Class1Record index=\"" << c1 << "\">\n";
                for (std::size_t c2 = 0; c2 < f2->records[c1].size(); ++c2)
                    out << "<Class2Record index=\"" << c2 << "\">"
                        << ValueXml("Value1", f2->vf1, f2->records[c1][c2].first)
                        << ValueXml("Value2", f2->vf2, f2->records[c1][c2].second) << "</Class2Record>\n";
                out << "</Class1Record>\n";
            }
            out << "</PairPos>\n";
        } else {
            // This branch takes whatever is neither Format1 nor Format2. A fourth alternative
            // added to Subtable would also land here and make std::get throw.
            out << "<PairPos index=\"0\" Format=\"" << std::get<OtherFormat>(subtable).format << "\"/>\n";
        }
        out << "</Lookup>\n";
    }
    out << "</LookupList>\n</GPOS>\n</ttFont>\n";
    return out.str();
}

// A font of glyphs g0 to g2 on platform 3 with one format-1 pair (g0, g1) = (-5, 0), both value
// formats 4, becomes "1", "3 3 256 g0 257 g1 258 g2", "0", "1", "1 1 g0 4 4 1 1 g1 -5 0", one part
// per line.
std::string FontDescription::Tokens() const {
    std::ostringstream out;
    // Platforms are listed once, in order of first appearance.
    std::vector<int> platforms;
    for (const auto& map : maps)
        if (std::find(platforms.begin(), platforms.end(), map.platform) == platforms.end())
            platforms.push_back(map.platform);
    out << platforms.size();
    for (int platform : platforms) {
        std::vector<std::pair<std::uint32_t, std::string>> merged;
        // The first entry for a code wins and keeps its place, because glyph numbers follow from
        // this order. Names may repeat: A, B, then a map with C, a second code for B and a repeat
        // of A's code gives four entries.
        std::set<std::uint32_t> seen;
        for (const auto& map : maps)
            if (map.platform == platform)
                for (const auto& entry : map.entries)
                    if (seen.insert(entry.first).second) merged.push_back(entry);
        out << '\n' << platform << ' ' << merged.size();
        for (const auto& [code, name] : merged)
            out << ' ' << code << ' ' << name;
    }
    out << '\n' << legacyPairs.size();
    for (const auto& [l, r] : legacyPairs)
        out << ' ' << l << ' ' << r;
    out << '\n' << subtables.size();
    for (const auto& subtable : subtables) {
        out << '\n';
        if (const auto* f1 = std::get_if<Format1>(&subtable)) {
            out << "1 " << f1->coverage.size();
            for (const auto& g : f1->coverage)
                out << ' ' << g;
            out << ' ' << f1->vf1 << ' ' << f1->vf2 << ' ' << f1->pairSets.size();
            for (const auto& set : f1->pairSets) {
                out << ' ' << set.size();
                for (const auto& record : set) {
                    out << ' ' << record.second;
                    // A record has as many numbers as it has nonzero value formats, so the formats
                    // are written ahead of the records.
                    if (f1->vf1 != 0) out << ' ' << record.x1;
                    if (f1->vf2 != 0) out << ' ' << record.x2;
                }
            }
        } else if (const auto* f2 = std::get_if<Format2>(&subtable)) {
            out << "2 ";
            // Class 0 of both sides comes from the same coverage, each side removing the glyphs
            // its own definitions move.
            ClassArray(out, f2->coverage, f2->classDef1);
            out << ' ';
            ClassArray(out, f2->coverage, f2->classDef2);
            out << ' ' << f2->vf1 << ' ' << f2->vf2 << ' ' << f2->records.size();
            for (const auto& row : f2->records) {
                out << ' ' << row.size();
                for (const auto& [x1, x2] : row) {
                    if (f2->vf1 != 0) out << ' ' << x1;
                    if (f2->vf2 != 0) out << ' ' << x2;
                }
            }
        } else {
            out << std::get<OtherFormat>(subtable).format;
        }
    }
    out << '\n';
    return out.str();
}

CharacterMap Glyphs(int count, int platform) {
    CharacterMap map{platform, {}};
    for (int i = 0; i < count; ++i)
        map.entries.emplace_back(Code(i), "g" + std::to_string(i));
    return map;
}

Engine::Ref<Engine::TextAsset> Asset(const std::string& name, const std::string& text) {
    auto asset = Engine::Object::Create<Engine::TextAsset>(text);
    asset->SetName(name);
    return asset;
}

std::shared_ptr<KerningTable> Build(const FontDescription& font, Compression compression, Platform platform) {
    std::string text = compression == Compression::Super ? font.Tokens() : font.Xml();
    // Tables built here share one asset name, which shows up in the messages that tests compare.
    return std::make_shared<KerningTable>(Asset("synthetic", text), platform, compression);
}

// The result names the first mismatch in a fixed order, so later differences may exist as well.
std::string Difference(const KerningTable& a, const KerningTable& b) {
    if (a.glyphCount() != b.glyphCount()) return "glyphCount";
    if (a.Count() != b.Count())
        return "Count " + std::to_string(a.Count()) + " / " + std::to_string(b.Count());
    if (a.storeMode() != b.storeMode()) return "storeMode";
    if (a.keyMap() != b.keyMap()) return "keyMap";
    if (a.codeToIdx() != b.codeToIdx()) return "codeToIdx";
    // These are optionals: no legacy table and an empty legacy set count as different.
    if (a.kerningPairSet() != b.kerningPairSet()) return "kerningPairSet";
    if (a.kerningTable() != b.kerningTable()) return "kerningTable";
    if (a.kerningTables() != b.kerningTables()) return "kerningTables";
    return "";
}

} // namespace KerningFixtures
