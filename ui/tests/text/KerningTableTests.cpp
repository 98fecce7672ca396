// Kerning tables from synthetic fonts, written by the test in the XML dump and the token form.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "ui/tests/text/KerningFixtures.h"
#include "ui/text/KerningManager.h"

using namespace ZEV::Common;
using namespace KerningFixtures;
using Engine::LogType;

namespace {

// Tests read the messages captured by the base fixture. Messages add up within a test, so loops
// over several cases clear the sink before each table.
class KerningTableTest : public Engine::Testing::EngineTest {
protected:
    std::vector<std::string> Warnings() const { return log.Messages(LogType::Warning); }
};

// Tests loop over both forms to hold the XML reader and the token reader to the same results.
const Compression kForms[] = {Compression::None, Compression::Super};

std::string FormName(Compression c) {
    return c == Compression::Super ? "tokens" : "XML";
}

// One format-1 subtable: (left, right) = (x1, x2) per entry, in glyph numbers of Glyphs().
Format1 Pairs(const std::vector<std::vector<int>>& pairs, int vf2 = 4) {
    Format1 f1;
    // Each entry needs four numbers. Entries with the same left glyph share a pair set:
    // {1,2,-5,0}, {1,3,-6,7}, {2,1,8,0} gives coverage g1, g2 with sets of two records and one.
    f1.vf2 = vf2;
    for (const auto& p : pairs) {
        std::string left = "g" + std::to_string(p[0]);
        auto it = std::find(f1.coverage.begin(), f1.coverage.end(), left);
        if (it == f1.coverage.end()) {
            // Coverage and pair sets grow together, which keeps their positions equal.
            f1.coverage.push_back(left);
            f1.pairSets.emplace_back();
            // The push may have reallocated the vector and invalidated the iterator, so it is
            // taken anew.
            it = f1.coverage.end() - 1;
        }
        f1.pairSets[static_cast<std::size_t>(it - f1.coverage.begin())].push_back(
            {"g" + std::to_string(p[1]), p[2], p[3]});
    }
    return f1;
}

TEST_F(KerningTableTest, ValuesAreFontUnitsScaledOnReadAndTruncatedOnWrite) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(KerningPairValue::scale), 0x3D83126Fu);
    // Reading multiplies by 0.064: -100 gives -6.4 and 25 gives 1.6.
    KerningPairValue value(-100, 25);
    EXPECT_FLOAT_EQ(value.XAdvance1(), -6.4f);
    EXPECT_FLOAT_EQ(value.XAdvance2(), 1.6f);
    // Writing does not divide by the scale. It drops the fraction toward zero, so -3.7 is stored
    // as -3 and 2.9 as 2.
    value.SetXAdvance1(-3.7f);
    value.SetXAdvance2(2.9f);
    EXPECT_EQ(value, KerningPairValue(-3, 2));
    value.SetXAdvance1(1e20f);
    EXPECT_EQ(value.xAdvance1, 2147483647) << "beyond 32 bits holds at the end of the range";
    EXPECT_EQ(KerningPairValue(), KerningPairValue(0, 0));
    // The hash is left times 31 plus right plus 961, here 62 + 3 + 961 = 1026.
    EXPECT_EQ(KerningPair(2, 3).GetHashCode(), 2 * 31 + 3 + 961);
    // With equal halves, 31 times the value plus the value is 32 times the value. The expected
    // number is worked out unsigned because signed overflow is undefined. It wraps to -32, and
    // adding 961 gives 929.
    EXPECT_EQ(KerningPair(0x7fffffff, 0x7fffffff).GetHashCode(),
              static_cast<std::int32_t>(0x7fffffffu * 32u + 961u));
}

TEST_F(KerningTableTest, FiveHundredGlyphsFitTheArraysAndMoreGoToMapsBeyondThem) {
    for (Compression form : kForms) {
        // The highest index of 500 glyphs is 499, so this pair uses the last row of the arrays.
        FontDescription font{{Glyphs(500)}, {}, {Pairs({{499, 498, -10, 0}})}};
        auto array = Build(font, form);
        EXPECT_EQ(array->storeMode(), StoreMode::Array) << FormName(form);
        EXPECT_EQ(array->glyphCount(), 500);
        EXPECT_EQ(array->GetKerningPair(Code(499), Code(498)), KerningPairValue(-10, 0));

        // One glyph more switches the mode. Index 500 has no place in the arrays, so (499, 500)
        // goes to a map, while (10, 11) stays in the arrays of the same table.
        font = {{Glyphs(501)}, {}, {Pairs({{499, 500, -20, 5}, {10, 11, -30, 0}})}};
        auto mixed = Build(font, form);
        ASSERT_EQ(mixed->storeMode(), StoreMode::Mixed) << FormName(form);
        EXPECT_EQ(mixed->Count(), 2);
        // The arrays stop at 500 rows, while the maps have a slot for each of the 501 glyphs.
        EXPECT_EQ(mixed->kerningTable().size(), 500u);
        ASSERT_EQ(mixed->kerningTables().size(), 501u);
        EXPECT_EQ(mixed->kerningTables()[499].at(500), KerningPairValue(-20, 5))
            << "the pair lives in the map of slot 499";
        EXPECT_TRUE(mixed->kerningTable()[499].empty());
        EXPECT_EQ(mixed->kerningTable()[10][11], KerningPairValue(-30, 0))
            << "pairs below 500 stay in the arrays";
        EXPECT_EQ(mixed->GetKerningPair(Code(499), Code(500)), KerningPairValue(-20, 5));
        // Kerning is directional: the reversed pair has no value.
        EXPECT_EQ(mixed->GetKerningPair(Code(500), Code(499)), KerningPairValue());
        EXPECT_EQ(mixed->GetKerningPair(Code(10), Code(11)), KerningPairValue(-30, 0));
    }
}

TEST_F(KerningTableTest, APairGivenTwiceKeepsTheLaterValueInArraysAndTheEarlierInMaps) {
    struct Case {
        int glyphs, left, right;
        KerningPairValue kept;
        int count;
    };
    // The place where a pair is stored decides which value survives, not the mode of the table.
    // Arrays overwrite and count again; maps keep what they have.
    const Case cases[] = {
        {10, 1, 2, {-20, 0}, 2},    // array: replaced, counted twice
        {501, 1, 2, {-20, 0}, 2},   // mixed, both below 500: still the arrays
        {501, 1, 500, {-10, 0}, 1}, // mixed map: the first value stays, counted once
    };
    for (Compression form : kForms)
        for (const Case& c : cases) {
            // The repeat comes from a second subtable, so the two values arrive in the order of
            // the subtables.
            FontDescription font{{Glyphs(c.glyphs)},
                                 {},
                                 {Pairs({{c.left, c.right, -10, 0}}), Pairs({{c.left, c.right, -20, 0}})}};
            auto table = Build(font, form);
            EXPECT_EQ(table->GetKerningPair(Code(c.left), Code(c.right)), c.kept)
                << FormName(form) << " " << c.glyphs;
            EXPECT_EQ(table->Count(), c.count) << FormName(form) << " " << c.glyphs;
        }
}

TEST_F(KerningTableTest, ClassPairsCoverClassZeroAndSkipZeroValues) {
    // g0 and g1 covered; g1 moved to class 1 of the first side; the second side's class 1 is g2, g3.
    Format2 f2;
    f2.coverage = {"g0", "g1"};
    f2.classDef1 = {{"g1", 1}};
    f2.classDef2 = {{"g2", 1}, {"g3", 1}};
    // Rows are classes of the first side, columns classes of the second. Row 0 (g0) with column 1
    // (g2, g3) gives -40, and row 1 (g1) with column 0 (g0, g1) gives (-7, 3). That makes two
    // pairs each, four in all.
    f2.records = {{{0, 0}, {-40, 0}}, {{-7, 3}, {0, 0}}};
    for (Compression form : kForms) {
        // The extra format-1 subtable checks that a zero pair is skipped there too, not just in
        // class records.
        auto table = Build({{Glyphs(6)}, {}, {f2, Pairs({{4, 5, 0, 0}})}}, form);
        EXPECT_EQ(table->GetKerningPair(Code(0), Code(2)), KerningPairValue(-40, 0)) << FormName(form);
        EXPECT_EQ(table->GetKerningPair(Code(0), Code(3)), KerningPairValue(-40, 0));
        // Class 0 of the second side is the covered glyphs it does not move: g0 and g1.
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(0)), KerningPairValue(-7, 3));
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(1)), KerningPairValue(-7, 3));
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(2)), KerningPairValue())
            << "zero advances are not stored";
        EXPECT_EQ(table->GetKerningPair(Code(4), Code(5)), KerningPairValue());
        EXPECT_EQ(table->Count(), 4) << FormName(form) << ": neither zero pair is counted";
    }
}

TEST_F(KerningTableTest, AnUnknownFormatIsReportedAndTheNextSubtableStillRead) {
    for (Compression form : kForms) {
        // Without clearing, the second form would see the first form's warning as well and the
        // exact comparison would fail.
        log.sink().Clear();
        auto table = Build({{Glyphs(4)}, {}, {OtherFormat{3}, Pairs({{1, 2, -5, 0}})}}, form);
        EXPECT_EQ(Warnings(), std::vector<std::string>{"Unknown kerning format !"}) << FormName(form);
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(2)), KerningPairValue(-5, 0)) << FormName(form);
    }
}

TEST_F(KerningTableTest, UnmappedCodesAndLegacyPairsGiveTheDefault) {
    for (Compression form : kForms) {
        // The first legacy pair names known glyphs and hides a GPOS pair. The second has an
        // unknown right glyph and must not enter the set.
        FontDescription font{
            {Glyphs(4)}, {{"g1", "g2"}, {"g1", "nosuchglyph"}}, {Pairs({{1, 2, -5, 0}, {1, 3, -6, 0}})}};
        auto table = Build(font, form);
        ASSERT_TRUE(table->kerningPairSet()) << FormName(form);
        EXPECT_EQ(table->kerningPairSet()->size(), 1u) << "a legacy pair with an unknown name is dropped";
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(2)), KerningPairValue())
            << "the legacy table hides the GPOS value";
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(3)), KerningPairValue(-6, 0));
        // Of the two GPOS pairs, the hidden one is not counted.
        EXPECT_EQ(table->Count(), 1);
        // 4294967295 is the largest 32-bit code and would be -1 if read as signed. It is tried on
        // the left against mapped and unmapped right codes, then on the right.
        for (std::uint32_t right : {Code(1), Code(2), Code(3), 0u, 4294967295u})
            EXPECT_EQ(table->GetKerningPair(4294967295u, right), KerningPairValue()) << right;
        EXPECT_EQ(table->GetKerningPair(Code(1), 4294967295u), KerningPairValue());
        // The set is absent, not empty, when the font has no legacy pairs.
        EXPECT_EQ(Build({{Glyphs(4)}, {}, {Pairs({{1, 2, -5, 0}})}}, form)->kerningPairSet(), std::nullopt)
            << "no legacy table, no set";
    }
}

TEST_F(KerningTableTest, LaterCharacterMapsOfThePlatformNumberOnlyTheCodesTheyAdd) {
    // The usual pair, a basic map and one extending it, and a later map in another order.
    CharacterMap basic{3, {{0x41, "A"}, {0x42, "B"}}};
    CharacterMap extended{3, {{0x41, "A"}, {0x42, "B"}, {0x1F600, "smile"}}};
    // C gets index 3. Code 0x41 is already known, so the name A2 is never recorded. Code 0x44 is
    // new and gets index 4, but its name B keeps index 1.
    CharacterMap reordered{3, {{0x43, "C"}, {0x41, "A2"}, {0x44, "B"}}};
    // This map sits between the maps of the chosen platform and must not take an index from them.
    CharacterMap otherPlatform{1, {{0x45, "E"}}};
    FontDescription font{{basic, otherPlatform, extended, reordered}, {}, {}};
    for (Compression form : kForms) {
        auto table = Build(font, form);
        // Codes are what is counted here: five codes, but just four names, since B has two codes.
        EXPECT_EQ(table->glyphCount(), 5) << FormName(form);
        const std::unordered_map<std::uint32_t, std::int32_t> codes = {
            {0x41, 0}, {0x42, 1}, {0x1F600, 2}, {0x43, 3}, {0x44, 4}};
        EXPECT_EQ(table->codeToIdx(), codes) << FormName(form);
        const std::unordered_map<std::string, std::int32_t> names = {
            {"A", 0}, {"B", 1}, {"smile", 2}, {"C", 3}};
        EXPECT_EQ(table->keyMap(), names)
            << FormName(form) << ": a code seen before adds nothing, a name seen before keeps its index";
    }
}

TEST_F(KerningTableTest, EveryFailureIsTheWarningOfItsCase) {
    FontDescription font{{Glyphs(3)}, {}, {Pairs({{0, 1, -5, 0}})}};
    std::string xml = font.Xml();
    struct Case {
        std::string what, text;
        Compression compression;
        Platform platform;
        std::string warning;
    };
    // The warnings are compared in full, so the wording matters: a missing platform is reported
    // without the "Error: " prefix for XML and with it for tokens. The last text, "0 0 0",
    // declares no platforms, no legacy pairs and no subtables.
    const Case cases[] = {
        {"no cmap", "<ttFont><GPOS/></ttFont>", Compression::None, Platform::Windows,
         "Error: cmap table missing in XML File !"},
        {"no map of the platform", xml, Compression::Regular, Platform::Macintosh, "Key map not found !"},
        {"no token map of the platform", font.Tokens(), Compression::Super, Platform::Unicode,
         "Error: Key map not found !"},
        {"no token maps at all", "0 0 0", Compression::Super, Platform::Windows,
         "Error: Key map not found !"},
    };
    for (const Case& c : cases) {
        log.sink().Clear();
        KerningTable table(Asset("case", c.text), c.platform, c.compression);
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning}) << c.what;
        EXPECT_EQ(table.Count(), 0) << c.what;
        EXPECT_EQ(table.GetKerningPair(Code(0), Code(1)), KerningPairValue()) << c.what;
        EXPECT_TRUE(log.Messages(LogType::Log).empty()) << c.what << ": a stopped build reports no success";
    }

    log.sink().Clear();
    // An empty reference still gives a usable table, whose lookups return the default.
    KerningTable missing(Engine::Ref<Engine::TextAsset>{}, Platform::Windows, Compression::None);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Error: XML file missing !"});
    EXPECT_EQ(missing.GetKerningPair(Code(0), Code(1)), KerningPairValue());

    log.sink().Clear();
    KerningManager manager;
    // The manager differs from the constructor here: it returns a null pointer and logs a warning
    // of its own.
    EXPECT_EQ(manager.GetKerningTable({}, Platform::Windows, Compression::None), nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"XML File empty !"});

    // Left open: an unclosed document is one warning with the parser's description and offset.
    log.sink().Clear();
    // Cutting just before the closing cmap tag leaves the map entries complete but two elements
    // open.
    std::string cut = xml.substr(0, xml.find("</cmap>"));
    KerningTable broken(Asset("broken", cut), Platform::Windows, Compression::None);
    // Asserted because the following lines read the first warning.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("broken is not well-formed: "), std::string::npos) << Warnings()[0];
    EXPECT_NE(Warnings()[0].find(" at offset "), std::string::npos) << Warnings()[0];
    // Not even the codes that came before the cut are kept.
    EXPECT_TRUE(broken.codeToIdx().empty()) << "the table stays empty";

    log.sink().Clear();
    KerningTable good(Asset("good", xml), Platform::Windows, Compression::None);
    // Success is an ordinary log message with the pair count and the asset name, not a warning.
    EXPECT_EQ(log.Messages(LogType::Log),
              std::vector<std::string>{"Success: 1 kerning pairs added from good"});
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(KerningTableTest, TheTokenFormAndTheXmlFormOfOneFontGiveIdenticalTables) {
    Format2 f2;
    // The covered glyphs g3, g4 and g7 spread over three classes on the first side. On the second,
    // g3 moves to class 2, which leaves g4 and g7 in class 0.
    f2.coverage = {"g3", "g4", "g7"};
    f2.classDef1 = {{"g4", 1}, {"g7", 2}};
    f2.classDef2 = {{"g5", 1}, {"g3", 2}, {"g600", 1}};
    f2.records = {{{0, 0}, {-11, 1}, {-12, 0}}, {{-13, 2}, {0, 0}, {-14, 0}}, {{0, 0}, {-15, 0}, {0, 0}}};
    // Twenty glyphs use the arrays and 700 the mixed mode. With twenty, g600 and g650 are names
    // the font does not have, so both readers must also treat unknown names alike.
    for (int glyphs : {20, 700}) {
        // The small map of platform 1 gives both readers something to pass over, and the legacy
        // pair hides the first GPOS pair.
        FontDescription font{{Glyphs(glyphs), Glyphs(3, 1)},
                             {{"g1", "g2"}},
                             {Pairs({{1, 2, -5, 0}, {1, 3, -6, 7}, {2, 1, 8, 0}, {3, 650, -9, 0}}), f2,
                              Pairs({{3, 4, 0, 20}}, 4)}};
        auto xml = Build(font, Compression::None);
        auto tokens = Build(font, Compression::Super);
        EXPECT_EQ(Difference(*xml, *tokens), "") << glyphs;
        // Guards against two tables that are identical because both came out nearly empty.
        EXPECT_GT(xml->Count(), 5) << glyphs;
    }
}

TEST_F(KerningTableTest, TheManagerBuildsATableOncePerAssetName) {
    KerningManager manager;
    FontDescription font{{Glyphs(3)}, {}, {Pairs({{0, 1, -5, 0}})}};
    auto first =
        manager.GetKerningTable(Asset("manager-font", font.Xml()), Platform::Windows, Compression::None);
    ASSERT_NE(first, nullptr);
    // This asset shares the name but differs in text, form and platform, and its font has no
    // pairs. A rebuilt table would therefore lose the value checked below.
    auto other = Asset("manager-font", FontDescription{{Glyphs(3)}, {}, {}}.Tokens());
    EXPECT_EQ(manager.GetKerningTable(other, Platform::Macintosh, Compression::Super), first)
        << "the name alone is the key";
    EXPECT_EQ(first->GetKerningPair(Code(0), Code(1)), KerningPairValue(-5, 0));
    // The same text under another name gives a separate table, so the content plays no part in the
    // key.
    auto second =
        manager.GetKerningTable(Asset("manager-font-2", font.Xml()), Platform::Windows, Compression::None);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name(), "manager-font-2");
}

TEST_F(KerningTableTest, CorruptTokensStopOrSkipWithAWarningAndKeepWhatWasStored) {
    // Three glyphs, then a good subtable storing (g0, g1), then the corruption.
    const std::string head = "1 3 3 256 g0 257 g1 258 g2 0 2 1 1 g0 4 0 1 1 g1 -5 ";
    struct Case {
        std::string what, tail;
        bool stops;
    };
    // The four stopping tails open a format-1 subtable and put the bad token where the coverage
    // count belongs. 2147483648 is one more than a signed 32-bit integer can hold.
    const Case cases[] = {
        {"a count beyond the tokens left", "1 99999999 g1 g2", true},
        {"a number past 32 bits", "1 2147483648 g1", true},
        {"a number with a letter", "1 12a g1", true},
        {"a lone minus", "1 - g1", true},
        // Format 2 with a first class array of five classes for three glyphs: classes 3 and 4 are
        // skipped with their glyphs and records, class 1 is still stored.
        {"a class above the glyph count",
         "2 5 0 1 g2 0 1 g1 1 g0 2 0 1 g1 4 0 5 2 0 0 2 0 -3 2 0 0 2 0 -9 2 0 -9", false},
    };
    for (const Case& c : cases) {
        log.sink().Clear();
        KerningTable table(Asset("corrupt", head + c.tail), Platform::Windows, Compression::Super);
        // The first subtable was stored before the reader met the bad token, and its pair
        // survives. In the last case, storing class 4 with its -9 would have replaced this value.
        EXPECT_EQ(table.GetKerningPair(Code(0), Code(1)), KerningPairValue(-5, 0)) << c.what << ": kept";
        ASSERT_FALSE(Warnings().empty()) << c.what;
        EXPECT_NE(Warnings()[0].find("Corrupt kerning data in corrupt: "), std::string::npos)
            << Warnings()[0];
        // The success message appears exactly when the reader gets to the end.
        EXPECT_EQ(log.Messages(LogType::Log).empty(), c.stops) << c.what;
        // First-side class 1 holds g2 and its row gives -3 with g1. Together with the pair from
        // the head that makes two.
        if (!c.stops) {
            EXPECT_EQ(Warnings().size(), 2u) << "classes 3 and 4";
            EXPECT_EQ(table.GetKerningPair(Code(2), Code(1)), KerningPairValue(-3, 0)) << c.what;
            EXPECT_EQ(table.Count(), 2) << c.what;
        }
    }
}

// Both forms once took time that grew with the square of the repeats.
TEST_F(KerningTableTest, AGlyphGivenTwiceIsInItsClassOnce) {
    Format2 f2;
    f2.vf2 = 0;
    // The coverage lists g0 and g1 3000 times each, in alternation.
    for (int i = 0; i < 3000; ++i)
        f2.coverage.insert(f2.coverage.end(), {"g0", "g1"});
    f2.classDef2 = {{"g2", 1}};
    // One row is enough, as the first side has class 0 alone. Column 0 is g0 and g1 with -5,
    // column 1 is g2 with -6. Two left glyphs with three right glyphs make six pairs.
    f2.records = {{{-5, 0}, {-6, 0}}};
    for (Compression form : kForms) {
        auto table = Build({{Glyphs(3)}, {}, {f2}}, form);
        EXPECT_EQ(table->Count(), 6) << FormName(form) << ": g0 and g1 with g0, g1 and g2";
        EXPECT_EQ(table->GetKerningPair(Code(1), Code(0)), KerningPairValue(-5, 0)) << FormName(form);
        EXPECT_EQ(table->GetKerningPair(Code(0), Code(2)), KerningPairValue(-6, 0)) << FormName(form);
    }
    // A class definition naming a glyph twice, and a token class listing one many times.
    std::string xml = FontDescription{{Glyphs(3)}, {}, {f2}}.Xml();
    const std::string twice = "<ClassDef glyph=\"g2\" class=\"1\"/>\n";
    // Two copies go in ahead of the original, so the definition of g2 appears three times. The
    // count must stay at 6.
    xml.insert(xml.find(twice), twice + twice);
    EXPECT_EQ(KerningTable(Asset("twice", xml), Platform::Windows, Compression::None).Count(), 6);
    // Two glyphs, no legacy pairs and one format-2 subtable. Each side has a single class of 10000
    // names: g0 on the first, g1 on the second.
    std::string tokens = "1 3 2 256 g0 257 g1 0 1 2 1 10000";
    for (int i = 0; i < 10000; ++i)
        tokens += " g0";
    tokens += " 1 10000";
    for (int i = 0; i < 10000; ++i)
        tokens += " g1";
    // Value formats 4 and 0, then one row with one column holding 5.
    tokens += " 4 0 1 1 5";
    KerningTable table(Asset("repeats", tokens), Platform::Windows, Compression::Super);
    // Counting the repeats would give 10000 times 10000 pairs instead of one.
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.GetKerningPair(Code(0), Code(1)), KerningPairValue(5, 0));
}

TEST_F(KerningTableTest, ATableOfMoreThanTheMostPairsIsRefused) {
    // Each class subtable pairs all 500 glyphs with all 500: 250,000 pairs. Exactly the most pairs
    // are read; one format-1 pair more refuses the table.
    Format2 all;
    for (int i = 0; i < 500; ++i)
        all.coverage.push_back("g" + std::to_string(i));
    // With no class definitions, all 500 glyphs are in class 0 on both sides, so this single
    // record covers the 250,000 pairs.
    all.records = {{{-3, 1}}};
    // The limit must be a multiple of 250,000. Otherwise the division below would round down and
    // the table would end short of the limit.
    ASSERT_EQ(KerningTable::maxPairs % 250000, 0);
    const auto classSubtables = static_cast<std::size_t>(KerningTable::maxPairs / 250000);
    for (Compression form : kForms)
        for (bool onePairMore : {false, true}) {
            log.sink().Clear();
            FontDescription font{{Glyphs(500)}, {}, {}};
            // The extra pair goes first, so the limit is passed while the last class subtable is
            // read. Its -7 has been read by then and must be gone afterwards.
            if (onePairMore) font.subtables.push_back(Pairs({{0, 1, -7, 0}}));
            // The subtables repeat the same pairs. The arrays count a replaced pair again, so
            // repeats add to the total.
            font.subtables.insert(font.subtables.end(), classSubtables, all);
            auto table = Build(font, form);
            const std::string what = FormName(form) + (onePairMore ? " one more" : " the most");
            if (!onePairMore) {
                EXPECT_TRUE(Warnings().empty()) << what;
                EXPECT_EQ(table->GetKerningPair(Code(7), Code(9)), KerningPairValue(-3, 1)) << what;
                continue;
            }
            // The refusal is one warning for the whole table, not one per surplus pair.
            EXPECT_EQ(Warnings(), std::vector<std::string>{"Corrupt kerning data in synthetic: more than " +
                                                           std::to_string(KerningTable::maxPairs) +
                                                           " kerning pairs, the table is refused !"})
                << what;
            EXPECT_EQ(table->Count(), 0) << what;
            EXPECT_EQ(table->GetKerningPair(Code(0), Code(1)), KerningPairValue()) << what << ": nothing kept";
            EXPECT_EQ(table->GetKerningPair(Code(7), Code(9)), KerningPairValue()) << what;
            EXPECT_TRUE(log.Messages(LogType::Log).empty()) << what;
        }
}

TEST_F(KerningTableTest, XmlClassesAndIndicesOutsideTheirArraysAreSkipped) {
    Format2 f2;
    f2.coverage = {"g0", "g1"};
    // Class 1000000 is cheap to write in XML, which names glyph and class together. Tokens() would
    // have to write more than a million classes, so the test uses the XML form alone.
    f2.classDef1 = {{"g1", 1}, {"g2", 1000000}};
    f2.classDef2 = {{"g2", 1}};
    // Row 0 (g0) gives -4 with g2 and row 1 (g1) gives -6 with g2. The format-1 subtable then sets
    // (g0, g2) to -1.
    f2.records = {{{0, 0}, {-4, 0}}, {{0, 0}, {-6, 0}}};
    std::string xml = FontDescription{{Glyphs(3)}, {}, {f2, Pairs({{0, 2, -1, 0}})}}.Xml();
    // Records and pair sets beyond their arrays.
    std::string extra = "<Class1Record index=\"7\"><Class2Record index=\"0\"><Value1 "
                        "XAdvance=\"-2\"/></Class2Record></Class1Record>";
    // The first closing tag belongs to the format-2 subtable, which has two class rows, so index 7
    // lies outside.
    xml.insert(xml.find("</PairPos>"), extra);
    // The last closing tag belongs to the format-1 subtable, which has one pair set, so index 5
    // lies outside.
    xml.insert(xml.rfind("</PairPos>"),
               "<PairSet index=\"5\"><PairValueRecord index=\"0\"><SecondGlyph value=\"g1\"/>"
               "<Value1 XAdvance=\"-3\"/></PairValueRecord></PairSet>");
    KerningTable table(Asset("classes", xml), Platform::Windows, Compression::None);
    // The class beyond the glyph count is reported, while the surplus record and pair set are
    // skipped without a message.
    EXPECT_EQ(Warnings().size(), 1u) << "class 1000000 of three glyphs";
    EXPECT_EQ(table.GetKerningPair(Code(0), Code(2)), KerningPairValue(-1, 0))
        << "the later format-1 value replaces";
    EXPECT_EQ(table.GetKerningPair(Code(1), Code(2)), KerningPairValue(-6, 0));
    EXPECT_EQ(table.GetKerningPair(Code(2), Code(2)), KerningPairValue()) << "g2 went nowhere";
    // The pairs with -4, -6 and -1 are each counted, including the -1 that replaced the -4.
    EXPECT_EQ(table.Count(), 3);
}

} // namespace
