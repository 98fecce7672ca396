// Kerning tables of a real font, DejaVu Sans, against an independent reader of the binary font
// (tools/text/kerning_pairs.py on fontTools). Outside CI the tests skip when the peer is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "ui/tests/text/FontPeer.h"
#include "ui/tests/text/KerningFixtures.h"
#include "ui/text/KernedText.h"
#include "ui/text/KerningTable.h"

using namespace ZEV::Common;

namespace {

// One output line of the independent reader: two character codes, then the two advances in font
// units.
struct Row {
    std::uint32_t left, right;
    KerningPairValue value;
};

// Finds the font, has the peer tools make dumps and pair lists from it, and builds tables from
// those files.
class KerningFontTest : public Engine::Testing::EngineTest {
protected:
    // A missing peer is a failure when CI is "true" and a skip anywhere else. Both macros return
    // from SetUp, so the font path is dereferenced just when nothing is missing.
    void SetUp() override {
        EngineTest::SetUp();
        std::string missing = FontPeer::Missing();
        if (!missing.empty()) {
            const char* ci = std::getenv("CI");
            if (ci && std::string(ci) == "true") FAIL() << "the font peer needs " << missing;
            GTEST_SKIP() << "the font peer needs " << missing;
        }
        font = *FontPeer::DejaVuSans();
    }

    // A file made once per build folder.
    std::string Made(const std::string& file, const std::string& command) {
        // A failed command is recorded as a test failure but does not stop the test, and the path
        // is returned regardless.
        std::string path = KTVR_BINARY_DIR;
        path += '/';
        path += file;
        EXPECT_TRUE(FontPeer::MakeOnce(path, command)) << command;
        return path;
    }
    // The two dumps need different file names, because a made file is reused by name.
    std::string Dump(bool withKern) {
        return Made(withKern ? "DejaVuSans-kern.ttx" : "DejaVuSans-gpos.ttx",
                    FontPeer::DumpCommand(font, withKern));
    }
    // Ends with a space so that callers can append the arguments directly.
    static std::string Tool(const std::string& script) {
        std::string tool = KTVR_SOURCE_DIR;
        tool += "/tools/text/";
        tool += script;
        return FontPeer::Python() + FontPeer::Quote(tool) + " ";
    }
    KerningTable Table(const std::string& path, Compression compression) {
        return KerningTable(KerningFixtures::Asset("DejaVuSans", FontPeer::ReadFile(path)), Platform::Windows,
                            compression);
    }
    std::vector<Row> Rows() {
        std::string path =
            Made("DejaVuSans-pairs.txt", Tool("kerning_pairs.py") + FontPeer::Quote(font) + " > {out}");
        std::istringstream in(FontPeer::ReadFile(path));
        std::vector<Row> rows;
        // Reading stops at the first field that does not parse, so a damaged list shows up as too
        // few rows. The test checks the row count for that reason.
        for (Row row{}; in >> row.left >> row.right >> row.value.xAdvance1 >> row.value.xAdvance2;)
            rows.push_back(row);
        return rows;
    }

    std::string font;
};

TEST_F(KerningFontTest, TheGposDumpGivesEveryPairTheIndependentReaderFinds) {
    KerningTable table = Table(Dump(false), Compression::None);
    std::vector<Row> rows = Rows();
    // Fixing the number first keeps the loop below from passing on an empty or shortened list.
    ASSERT_EQ(rows.size(), 2727u);
    EXPECT_EQ(table.Count(), 2727);
    EXPECT_EQ(table.storeMode(), StoreMode::Mixed);
    int throughMaps = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(table.GetKerningPair(row.left, row.right), row.value) << row.left << " " << row.right;
        // A pair with either glyph index at 500 or above lies outside the arrays and is looked up
        // in the maps. The two totals, 574 and 2153, add up to the 2727 rows, so both stores are
        // exercised.
        if (table.codeToIdx().at(row.left) >= 500 || table.codeToIdx().at(row.right) >= 500) ++throughMaps;
    }
    EXPECT_EQ(throughMaps, 574);
    EXPECT_EQ(static_cast<int>(rows.size()) - throughMaps, 2153);
    // Values are font units times 0.064: -131 gives -8.384 and -348 gives -22.272.
    EXPECT_FLOAT_EQ(table.GetKerningPair('A', 'V').XAdvance1(), -8.384f);
    EXPECT_FLOAT_EQ(table.GetKerningPair('T', 'o').XAdvance1(), -22.272f);
    EXPECT_EQ(table.GetKerningPair('A', 'B'), KerningPairValue());
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}

TEST_F(KerningFontTest, WithTheLegacyKernTableNoPairIsKerned) {
    // Every GPOS pair of this font is also in its kern table, whose pairs get no adjustment.
    KerningTable table = Table(Dump(true), Compression::None);
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(table.kerningPairSet());
    EXPECT_GT(table.kerningPairSet()->size(), 0u);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.GetKerningPair('A', 'V'), KerningPairValue());
}

TEST_F(KerningFontTest, TheTokenWriterGivesTheTableOfTheXmlDump) {
    for (bool withKern : {false, true}) {
        std::string tokens = Made(withKern ? "DejaVuSans-kern.tokens" : "DejaVuSans-gpos.tokens",
                                  Tool("write_kerning_tokens.py") + FontPeer::Quote(font) + " {out}" +
                                      (withKern ? " --kern" : ""));
        KerningTable fromTokens = Table(tokens, Compression::Super);
        KerningTable fromXml = Table(Dump(withKern), Compression::None);
        // The comparison covers the modes, indices and stored values, with and without the legacy
        // table. The count below rules out two tables that agree by both being empty.
        EXPECT_EQ(KerningFixtures::Difference(fromTokens, fromXml), "") << "kern " << withKern;
        EXPECT_EQ(fromTokens.Count(), withKern ? 0 : 2727);
    }
}

TEST_F(KerningFontTest, KernedTextMovesVAfterAByTheFontsKerning) {
    auto asset = Engine::Object::Create<PairAsset>();
    asset->fontFile = Engine::Font::Create("DejaVu Sans");
    asset->XMLFile = KerningFixtures::Asset("DejaVuSans-gpos", FontPeer::ReadFile(Dump(false)));
    auto canvas = Engine::SceneObject::CreateUI("canvas")->AddComponent<Engine::Canvas>();
    std::vector<Engine::Ref<Engine::PlainText>> texts;
    // The kerned text comes first, so texts[0] is kerned and texts[1] plain. Everything else about
    // them is set alike, leaving the kerning as the one cause of a shift.
    for (bool kerned : {true, false}) {
        auto object = Engine::SceneObject::CreateUI("text", canvas->transform());
        // The two component types differ, so one branch is converted explicitly to give the
        // conditional a common type.
        Engine::Ref<Engine::PlainText> text =
            kerned ? Engine::Ref<Engine::PlainText>(object->AddComponent<KernedText>())
                   : object->AddComponent<Engine::PlainText>();
        text->rectTransform()->SetSizeDelta({200, 50});
        text->SetFont(asset->fontFile);
        text->SetFontSize(20);
        text->SetText("AV");
        if (kerned) text.Cast<KernedText>()->SetPairAsset(asset);
        texts.push_back(text);
    }
    // A frame has to run before the meshes are read.
    Frames(1);
    const auto& kerned = texts[0]->canvasRenderer()->GetMesh()->vertices();
    const auto& plain = texts[1]->canvasRenderer()->GetMesh()->vertices();
    // Twelve vertices for two letters are six per letter, so vertex 6 is the first one of V. The
    // assertion guards that index.
    ASSERT_EQ(kerned.size(), 12u);
    EXPECT_FLOAT_EQ(kerned[0].x, plain[0].x);
    // The first letter stays in place and V moves left by 0.32 of the pair's -8.384 at this font
    // size, which is 2.68288.
    EXPECT_NEAR(kerned[6].x - plain[6].x, -2.68288, 1e-5);
}

} // namespace
