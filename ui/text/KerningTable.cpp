/*
 * Turns a font's kerning data, an XML dump or a token stream, into a lookup from two character
 * codes to a pair of advances. GenerateKerningFromFile takes both forms through the same steps:
 * MapKeys numbers the glyphs, SetStoreMode sizes the store by their count, then the format
 * handlers pass pairs to AddKerningPair. The order matters, as names resolve through keyMap_ and
 * indices are checked against glyphCount_. Pairs of the legacy list are gathered before the others
 * and get no adjustment, neither when storing nor in GetKerningPair. Corrupt tokens and too many
 * pairs end in a warning, not in an exception to the caller.
 */
#include "ui/text/KerningTable.h"

#include <algorithm>

#include "engine/base/Debug.h"

namespace ZEV::Common {

namespace {

// Hexadecimal with an optional "0x"; none for anything else or a value beyond 32 bits.
std::optional<std::uint32_t> ParseHex(std::string_view text) {
    // 0x41 loses its prefix and gives 4 x 16 + 1 = 65. Eight digits fill 32 bits exactly, so the
    // length check is what keeps the loop from overflowing. A missing attribute arrives as empty
    // text and gives none.
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// pugixml answers a missing child or attribute with an empty handle, so a record without this
// value reads as 0.
std::int32_t XAdvance(const pugi::xml_node& record, const char* valueName) {
    return record.child(valueName).attribute("XAdvance").as_int(0);
}

// Thrown where the pair values of a table pass maxPairs; the build that catches it refuses the table.
struct TooManyPairs {};

// The class fills the upper 32 bits and the glyph the lower: class 2, glyph 5 is 2 x 4294967296 +
// 5 = 8589934597. The cast to unsigned 32 bits keeps a negative glyph from spreading into the
// class half.
std::uint64_t MemberKey(std::size_t classNumber, std::int32_t glyph) {
    return (static_cast<std::uint64_t>(classNumber) << 32) | static_cast<std::uint32_t>(glyph);
}

// Adds a glyph to a class unless it is in it already.
void AddToClass(std::vector<std::vector<std::int32_t>>& classes, std::unordered_set<std::uint64_t>& members,
                std::size_t classNumber, std::int32_t glyph) {
    // The set tells without a search whether the glyph is new, while the vector keeps the order.
    // classNumber must be below classes.size().
    if (members.insert(MemberKey(classNumber, glyph)).second) classes[classNumber].push_back(glyph);
}

} // namespace

KerningTable::KerningTable(const Engine::Ref<Engine::TextAsset>& file, Platform platform,
                           Compression compression) {
    GenerateKerningFromFile(file, platform, compression);
}

void KerningTable::GenerateKerningFromFile(const Engine::Ref<Engine::TextAsset>& file, Platform platform,
                                           Compression compression) {
    if (!file) {
        Engine::Debug::LogWarning("Error: XML file missing !");
        return;
    }
    // Set before parsing because the warnings below use it; KernedText also compares it to tell
    // whether its table still fits the asset.
    name_ = file->name();
    ResetVariables();
    try {
        if (compression == Compression::None || compression == Compression::Regular) {
            pugi::xml_document document;
            // ParseFile sets ttf_, which MapKeys reads, so the order counts. Without a key map no
            // name has an index, and nothing further is built.
            bool built = ParseFile(document, *file) && MapKeys(platform);
            if (built) {
                SetStoreMode();
                GenerateKerningTable();
            }
            ttf_ = {}; // the document goes with this scope
            if (!built) return;
        } else if (compression == Compression::Super) {
            Reader reader(file->text());
            if (!MapKeys(reader, platform)) return;
            SetStoreMode();
            GenerateKerningTable(reader);
        }
    } catch (const Reader::CorruptData& e) {
        // Pairs stored before the bad token stay in the table; only TooManyPairs empties it.
        ttf_ = {};
        Engine::Debug::LogWarning(std::string("Corrupt kerning data in ") + name_ + ": " + e.what() + " !");
        return;
    } catch (const TooManyPairs&) {
        Refuse();
        Engine::Debug::LogWarning("Corrupt kerning data in " + name_ + ": more than " + std::to_string(maxPairs) +
                                  " kerning pairs, the table is refused !");
        return;
    }
    Engine::Debug::Log("Success: " + std::to_string(count_) + " kerning pairs added from " + name_);
}

void KerningTable::ResetVariables() {
    keyMap_.clear();
    codeToIdx_.clear();
    kerningTables_.clear();
    ttf_ = {};
    count_ = 0;
    pairs_ = 0;
}

// Clears the finished store as well. With no codes mapped, GetKerningPair then answers every pair
// with no adjustment.
void KerningTable::Refuse() {
    ResetVariables();
    kerningTable_.clear();
    kerningPairSet_.reset();
    glyphCount_ = 0;
}

// Counts the values offered, including those AddKerningPair drops or writes over an earlier one,
// so it limits the work and not just the stored pairs. Callers count before they store; the throw
// unwinds to GenerateKerningFromFile.
void KerningTable::CountPairs(std::int64_t pairs) {
    pairs_ += pairs;
    if (pairs_ > maxPairs) throw TooManyPairs{};
}

bool KerningTable::ParseFile(pugi::xml_document& document, const Engine::TextAsset& file) {
    const std::string& text = file.text();
    // No DTD is read and only the predefined entities expand.
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Engine::Debug::LogWarning("Error: XML file " + name_ +
                                  " is not well-formed: " + result.description() + " at offset " +
                                  std::to_string(result.offset) + " !");
        return false;
    }
    // load_buffer parses its own copy, so the asset's text stays unchanged. A document with
    // another root element gives an empty node here, and so false.
    ttf_ = document.child("ttFont");
    return static_cast<bool>(ttf_);
}

void KerningTable::AddKey(std::uint32_t code, std::string_view glyphName) {
    // Only a new code takes the next number, so the indices run from 0 to glyphCount_ - 1 without
    // gaps. A glyph name met again under a second code keeps its first index.
    if (codeToIdx_.contains(code)) return;
    std::int32_t index = glyphCount_++;
    codeToIdx_.emplace(code, index);
    keyMap_.try_emplace(std::string(glyphName), index);
}

bool KerningTable::MapKeys(Platform platform) {
    pugi::xml_node cmap = ttf_.child("cmap");
    if (!cmap) {
        Engine::Debug::LogWarning("Error: cmap table missing in XML File !");
        return false;
    }
    // Every subtable of the platform numbers the codes it adds after those already numbered.
    glyphCount_ = 0;
    bool found = false;
    for (const pugi::xml_node& subtable : cmap.children()) {
        pugi::xml_attribute id = subtable.attribute("platformID");
        // Children without a platformID are passed over and do not count as a key map.
        if (!id || id.as_int(-1) != static_cast<int>(platform)) continue;
        found = true;
        for (const pugi::xml_node& entry : subtable.children("map")) {
            auto code = ParseHex(entry.attribute("code").value());
            // An entry whose code does not parse is left out and takes no index.
            if (code) AddKey(*code, entry.attribute("name").value());
        }
    }
    if (!found) {
        Engine::Debug::LogWarning("Key map not found !");
        return false;
    }
    return true;
}

bool KerningTable::MapKeys(Reader& reader, Platform platform) {
    std::int32_t maps = reader.ReadCount();
    bool found = false;
    for (std::int32_t m = 0; m < maps; ++m) {
        std::int32_t mapPlatform = reader.ReadInt();
        std::int32_t entries = reader.ReadCount();
        // Only the first map of the platform is used, while the XML form merges all of them.
        bool use = !found && mapPlatform == static_cast<std::int32_t>(platform);
        for (std::int32_t i = 0; i < entries; ++i) {
            auto code = static_cast<std::uint32_t>(reader.ReadInt());
            std::string_view glyphName = reader.ReadString();
            // Checked after both reads: the tokens of an unused map have to be consumed, or the
            // next read would start in the middle of it.
            if (!use) continue;
            // The index is the entry's position, so a repeated code leaves its number unused: with
            // 3 entries of which the second is a repeat, the third still gets 2 and glyphCount_ is
            // 3.
            codeToIdx_.try_emplace(code, i);
            keyMap_.try_emplace(std::string(glyphName), i);
        }
        if (use) {
            found = true;
            glyphCount_ = entries;
        }
    }
    if (!found) {
        Engine::Debug::LogWarning("Error: Key map not found !");
        return false;
    }
    return true;
}

// Needs the final glyphCount_. Up to maxGlyphCount glyphs, each left glyph has a row. Beyond that,
// rows serve the indices below maxGlyphCount and a hash map per left glyph takes the rest; there
// is one for each glyph because a low left index can be paired with a high right one. Rows stay
// empty until AddKerningPair needs them.
void KerningTable::SetStoreMode() {
    kerningTable_.clear();
    kerningTables_.clear();
    if (glyphCount_ <= maxGlyphCount) {
        storeMode_ = StoreMode::Array;
        kerningTable_.resize(static_cast<std::size_t>(glyphCount_));
    } else {
        storeMode_ = StoreMode::Mixed;
        kerningTable_.resize(static_cast<std::size_t>(maxGlyphCount));
        kerningTables_.resize(static_cast<std::size_t>(glyphCount_));
    }
}

std::int32_t KerningTable::IndexOf(std::string_view glyphName) const {
    auto it = keyMap_.find(std::string(glyphName));
    return it == keyMap_.end() ? unknownIndex : it->second;
}

// A negative number, such as the -1 read for a missing attribute, is refused without a warning.
// The upper bound ties class numbers to the font's size: with 100 glyphs, class 99 fits and class
// 100 is skipped.
bool KerningTable::ClassFits(std::int64_t classNumber) const {
    if (classNumber < 0) return false;
    if (classNumber >= glyphCount_) {
        Engine::Debug::LogWarning("Corrupt kerning data in " + name_ + ": class " +
                                  std::to_string(classNumber) + " not below the glyph count " +
                                  std::to_string(glyphCount_) + " skipped !");
        return false;
    }
    return true;
}

void KerningTable::GenerateKerningTable() {
    // The set has to be complete before the GPOS pairs are added, since AddKerningPair skips the
    // pairs it holds. Only the first kernsubtable is read.
    if (pugi::xml_node legacy = ttf_.child("kern").child("kernsubtable")) {
        kerningPairSet_.emplace();
        for (const pugi::xml_node& pair : legacy.children("pair")) {
            std::int32_t left = IndexOf(pair.attribute("l").value());
            std::int32_t right = IndexOf(pair.attribute("r").value());
            if (left != unknownIndex && right != unknownIndex) kerningPairSet_->emplace(left, right);
        }
    }
    for (const pugi::xml_node& lookup : ttf_.child("GPOS").child("LookupList").children("Lookup")) {
        for (const pugi::xml_node& pairPos : lookup.children("PairPos")) {
            int format = pairPos.attribute("Format").as_int(0);
            if (format == 1)
                HandleFormat1(pairPos);
            else if (format == 2)
                HandleFormat2(pairPos);
            else
                Engine::Debug::LogWarning("Unknown kerning format !");
        }
    }
}

void KerningTable::HandleFormat1(const pugi::xml_node& pairPos) {
    leftGlyphsList_.clear();
    int vf1 = pairPos.child("ValueFormat1").attribute("value").as_int(0);
    int vf2 = pairPos.child("ValueFormat2").attribute("value").as_int(0);
    // An unknown name still takes its place in the list, because a PairSet's index counts
    // positions in the coverage: index 2 must mean the third glyph even if the second is unknown.
    for (const pugi::xml_node& glyph : pairPos.child("Coverage").children())
        if (glyph.type() == pugi::node_element)
            leftGlyphsList_.push_back(IndexOf(glyph.attribute("value").value()));
    for (const pugi::xml_node& pairSet : pairPos.children("PairSet")) {
        long long set = pairSet.attribute("index").as_llong(-1);
        if (set < 0 || set >= static_cast<long long>(leftGlyphsList_.size())) continue;
        std::int32_t left = leftGlyphsList_[static_cast<std::size_t>(set)];
        for (const pugi::xml_node& record : pairSet.children("PairValueRecord")) {
            std::int32_t right = IndexOf(record.child("SecondGlyph").attribute("value").value());
            KerningPairValue value(vf1 != 0 ? XAdvance(record, "Value1") : 0,
                                   vf2 != 0 ? XAdvance(record, "Value2") : 0);
            // Zero values are not stored, so they do not count toward the limit either.
            if (value.xAdvance1 != 0 || value.xAdvance2 != 0) CountPairs(1);
            AddKerningPair(left, right, value);
        }
    }
}

// The highest usable class plus one: classes 1 and 3 give 4 lists. Without definitions the result
// is 1, so classes[0] exists, which AssignGlyphsToClass relies on.
std::int32_t KerningTable::GetSizeOf(const pugi::xml_node& classDefs) const {
    std::int64_t largest = 0;
    for (const pugi::xml_node& classDef : classDefs.children("ClassDef")) {
        long long c = classDef.attribute("class").as_llong(-1);
        if (c >= 0 && c < glyphCount_) largest = std::max<std::int64_t>(largest, c);
    }
    return static_cast<std::int32_t>(largest + 1);
}

// Class 0 starts as the covered glyphs; a class definition of a covered glyph takes it out of class 0
// before it puts it in its class.
void KerningTable::AssignGlyphsToClass(const pugi::xml_node& classDefs, const std::vector<std::int32_t>& covered,
                                       std::vector<std::vector<std::int32_t>>& classes) {
    // The same set serves both class definitions one after the other, so it has to start empty.
    classMembers_.clear();
    for (std::int32_t glyph : covered)
        AddToClass(classes, classMembers_, 0, glyph);
    bool moved = false;
    for (const pugi::xml_node& classDef : classDefs.children("ClassDef")) {
        std::int32_t glyph = IndexOf(classDef.attribute("glyph").value());
        if (glyph == unknownIndex) continue;
        long long c = classDef.attribute("class").as_llong(-1);
        if (!ClassFits(c) || c >= static_cast<long long>(classes.size())) continue;
        // Only the set entry goes now; the vector is swept once at the end, which saves a search
        // through class 0 for each moved glyph. With 4, 7 and 9 covered and 7 defined as class 1,
        // class 0 ends as 4 and 9.
        if (coverageList_.contains(glyph)) moved |= classMembers_.erase(MemberKey(0, glyph)) != 0;
        AddToClass(classes, classMembers_, static_cast<std::size_t>(c), glyph);
    }
    if (!moved) return;
    // Class 0 keeps the glyphs still in it, each once (one taken out and put back is listed twice).
    std::vector<std::int32_t>& zero = classes[0];
    std::unordered_set<std::int32_t> kept;
    std::erase_if(zero, [&](std::int32_t glyph) {
        return !classMembers_.contains(MemberKey(0, glyph)) || !kept.insert(glyph).second;
    });
}

void KerningTable::HandleFormat2(const pugi::xml_node& pairPos) {
    // coverageList_, classDef_ and tmp_ are reused from subtable to subtable, so each is emptied
    // first. The coverage must be read before the classes are assigned, as it decides which glyphs
    // start in class 0.
    coverageList_.clear();
    pugi::xml_node classDef1 = pairPos.child("ClassDef1");
    pugi::xml_node classDef2 = pairPos.child("ClassDef2");
    classDef_.assign(static_cast<std::size_t>(GetSizeOf(classDef1)), {});
    tmp_.assign(static_cast<std::size_t>(GetSizeOf(classDef2)), {});
    // Covered glyphs in document order, each once.
    std::vector<std::int32_t> covered;
    for (const pugi::xml_node& glyph : pairPos.child("Coverage").children("Glyph")) {
        std::int32_t index = IndexOf(glyph.attribute("value").value());
        if (index != unknownIndex && coverageList_.insert(index).second) covered.push_back(index);
    }
    int vf1 = pairPos.child("ValueFormat1").attribute("value").as_int(0);
    int vf2 = pairPos.child("ValueFormat2").attribute("value").as_int(0);
    AssignGlyphsToClass(classDef1, covered, classDef_);
    AssignGlyphsToClass(classDef2, covered, tmp_);
    for (const pugi::xml_node& class1 : pairPos.children("Class1Record")) {
        long long c1 = class1.attribute("index").as_llong(-1);
        // A record for a class beyond the lists has no glyphs to apply to.
        if (c1 < 0 || c1 >= static_cast<long long>(classDef_.size())) continue;
        for (const pugi::xml_node& class2 : class1.children("Class2Record")) {
            long long c2 = class2.attribute("index").as_llong(-1);
            if (c2 < 0 || c2 >= static_cast<long long>(tmp_.size())) continue;
            KerningPairValue value(vf1 != 0 ? XAdvance(class2, "Value1") : 0,
                                   vf2 != 0 ? XAdvance(class2, "Value2") : 0);
            StoreClassPairs(classDef_[static_cast<std::size_t>(c1)], tmp_[static_cast<std::size_t>(c2)],
                            value);
        }
    }
}

void KerningTable::StoreClassPairs(const std::vector<std::int32_t>& lefts,
                                   const std::vector<std::int32_t>& rights, const KerningPairValue& value) {
    // Returns before counting, so class combinations without kerning do not use up the limit.
    if (value.xAdvance1 == 0 && value.xAdvance2 == 0) return;
    // The whole product is counted before the first store: classes of 300 and 200 glyphs add 60000
    // at once, so a table that passes the limit is refused before these loops run.
    CountPairs(static_cast<std::int64_t>(lefts.size()) * static_cast<std::int64_t>(rights.size()));
    for (std::int32_t left : lefts)
        for (std::int32_t right : rights)
            AddKerningPair(left, right, value);
}

void KerningTable::GenerateKerningTable(Reader& reader) {
    std::int32_t legacyPairs = reader.ReadCount();
    // The loop below dereferences the set and runs only when the count is at least 1, so the set
    // exists by then.
    if (legacyPairs >= 1) kerningPairSet_.emplace();
    for (std::int32_t i = 0; i < legacyPairs; ++i) {
        // Two statements on purpose of order: as arguments of one call the reads could happen in
        // either sequence and swap left and right.
        std::int32_t left = IndexOf(reader.ReadString());
        std::int32_t right = IndexOf(reader.ReadString());
        if (left != unknownIndex && right != unknownIndex) kerningPairSet_->emplace(left, right);
    }
    std::int32_t subtables = reader.ReadCount();
    for (std::int32_t i = 0; i < subtables; ++i) {
        std::int32_t format = reader.ReadInt();
        if (format == 1)
            HandleFormat1(reader);
        else if (format == 2)
            HandleFormat2(reader);
        else
            Engine::Debug::LogWarning("Unknown kerning format !");
    }
}

void KerningTable::HandleFormat1(Reader& reader) {
    leftGlyphsList_.clear();
    std::int32_t covered = reader.ReadCount();
    for (std::int32_t i = 0; i < covered; ++i)
        leftGlyphsList_.push_back(IndexOf(reader.ReadString()));
    std::int32_t vf1 = reader.ReadInt();
    std::int32_t vf2 = reader.ReadInt();
    std::int32_t pairSets = reader.ReadCount();
    for (std::int32_t p = 0; p < pairSets; ++p) {
        std::int32_t records = reader.ReadCount();
        for (std::int32_t r = 0; r < records; ++r) {
            std::int32_t right = IndexOf(reader.ReadString());
            // A value is in the stream only if its format is not 0; reading one regardless would
            // take a token of what follows.
            std::int32_t x1 = vf1 != 0 ? reader.ReadInt() : 0;
            std::int32_t x2 = vf2 != 0 ? reader.ReadInt() : 0;
            // Sets beyond the coverage are still read, to keep the stream in step, but their pairs
            // are dropped.
            if (p < static_cast<std::int32_t>(leftGlyphsList_.size()) && (x1 != 0 || x2 != 0)) {
                CountPairs(1);
                AddKerningPair(leftGlyphsList_[static_cast<std::size_t>(p)], right, KerningPairValue(x1, x2));
            }
        }
    }
}

void KerningTable::ReadClasses(Reader& reader, std::vector<std::vector<std::int32_t>>& classes) {
    std::int32_t count = reader.ReadCount();
    classes.clear();
    // A count above glyphCount_ does not enlarge the list, yet the loop runs over the full count
    // so that the names of surplus classes are consumed.
    classes.resize(static_cast<std::size_t>(std::min(count, glyphCount_)));
    classMembers_.clear();
    for (std::int32_t c = 0; c < count; ++c) {
        std::int32_t glyphs = reader.ReadCount();
        // Asked once per class, outside the glyph loop, so a surplus class warns once and not for
        // each of its glyphs.
        bool fits = ClassFits(c);
        for (std::int32_t g = 0; g < glyphs; ++g) {
            std::int32_t glyph = IndexOf(reader.ReadString());
            if (fits && glyph != unknownIndex) AddToClass(classes, classMembers_, static_cast<std::size_t>(c), glyph);
        }
    }
}

void KerningTable::HandleFormat2(Reader& reader) {
    // The tokens come in a fixed order: both class lists, the two value formats, then the rows of
    // values. The lists are taken as they stand, without the class 0 handling of the XML form.
    ReadClasses(reader, classDef_);
    ReadClasses(reader, tmp_);
    std::int32_t vf1 = reader.ReadInt();
    std::int32_t vf2 = reader.ReadInt();
    std::int32_t classes1 = reader.ReadCount();
    for (std::int32_t c1 = 0; c1 < classes1; ++c1) {
        std::int32_t classes2 = reader.ReadCount();
        for (std::int32_t c2 = 0; c2 < classes2; ++c2) {
            std::int32_t x1 = vf1 != 0 ? reader.ReadInt() : 0;
            std::int32_t x2 = vf2 != 0 ? reader.ReadInt() : 0;
            // Tested after the reads, so the values of surplus classes are consumed before they
            // are dropped.
            if (c1 < static_cast<std::int32_t>(classDef_.size()) &&
                c2 < static_cast<std::int32_t>(tmp_.size()))
                StoreClassPairs(classDef_[static_cast<std::size_t>(c1)], tmp_[static_cast<std::size_t>(c2)],
                                KerningPairValue(x1, x2));
        }
    }
}

void KerningTable::AddKerningPair(std::int32_t left, std::int32_t right, const KerningPairValue& value) {
    if (value.xAdvance1 == 0 && value.xAdvance2 == 0) return;
    // Has to come before the casts to size_t, which would turn a negative index into a huge one.
    if (left < 0 || right < 0 || left >= glyphCount_ || right >= glyphCount_) return;
    if (kerningPairSet_ && kerningPairSet_->contains(KerningPair(left, right))) return;
    const auto l = static_cast<std::size_t>(left);
    const auto r = static_cast<std::size_t>(right);
    // In Mixed mode both indices must be below maxGlyphCount to use a row; one high index sends
    // the pair to the hash map. GetKerningPair makes the same choice, so the two conditions must
    // change together.
    if (storeMode_ == StoreMode::Array || (left < maxGlyphCount && right < maxGlyphCount)) {
        if (l >= kerningTable_.size()) return;
        std::vector<KerningPairValue>& row = kerningTable_[l];
        // A row is allocated at full width on its first pair, so any right index that gets here
        // fits.
        if (row.empty())
            row.resize(storeMode_ == StoreMode::Array ? static_cast<std::size_t>(glyphCount_)
                                                      : maxGlyphCount);
        // A later value for the same pair replaces the earlier one and is counted again, so for
        // rows count_ is the number of writes.
        row[r] = value;
        ++count_;
        return;
    }
    if (l >= kerningTables_.size()) return;
    // Here the first value of a pair stays, and only a new pair is counted.
    if (kerningTables_[l].try_emplace(right, value).second) ++count_;
}

// The arguments are character codes, turned into glyph indices through codeToIdx_; a code without
// an index gives the default value. The result is in font units, which XAdvance1() and XAdvance2()
// scale.
KerningPairValue KerningTable::GetKerningPair(std::uint32_t leftGlyph, std::uint32_t rightGlyph) const {
    auto leftIt = codeToIdx_.find(leftGlyph);
    if (leftIt == codeToIdx_.end()) return {};
    auto rightIt = codeToIdx_.find(rightGlyph);
    if (rightIt == codeToIdx_.end()) return {};
    std::int32_t left = leftIt->second;
    std::int32_t right = rightIt->second;
    if (kerningPairSet_ && kerningPairSet_->contains(KerningPair(left, right))) return {};
    if (left < 0 || right < 0 || left >= glyphCount_ || right >= glyphCount_) return {};
    const auto l = static_cast<std::size_t>(left);
    const auto r = static_cast<std::size_t>(right);
    if (storeMode_ == StoreMode::Array || (left < maxGlyphCount && right < maxGlyphCount)) {
        // A left glyph without pairs still has an empty row, so the check on r also answers for
        // it.
        if (l >= kerningTable_.size() || r >= kerningTable_[l].size()) return {};
        return kerningTable_[l][r];
    }
    if (l >= kerningTables_.size()) return {};
    auto it = kerningTables_[l].find(right);
    return it == kerningTables_[l].end() ? KerningPairValue{} : it->second;
}

} // namespace ZEV::Common
