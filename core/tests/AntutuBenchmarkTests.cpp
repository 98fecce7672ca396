/*
 * Checks the score lookup by placing a component with a small hand-written table in the scene and
 * asking through the static methods. The device is always "Maker X100" where a table is used, so
 * the table alone decides the result. Captured log messages show which records were rejected and
 * which one matched.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/benchmark/AntutuBenchmark.h"
#include "engine/app/Application.h"
#include "engine/scene/TextAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using ZEV::PerformanceBenchmark::AntutuBenchmark;

namespace {

class AntutuBenchmarkTest : public Engine::Testing::EngineTest {
protected:
    // A benchmark component reading the table, placed in the scene.
    static void Place(const std::string& table) {
        // The object stays inactive until scoresSheet is set, so the table is already there when
        // activation starts the component.
        auto object = Engine::SceneObject::Create("Antutu");
        object->SetActive(false);
        object->AddComponent<AntutuBenchmark>()->scoresSheet = Engine::Object::Create<Engine::TextAsset>(table);
        object->SetActive(true);
    }
};

// Ends with its line feed so that records can be appended directly; cases about the header's own
// ending spell it out instead.
const std::string kHeader = "Brand\tRank\tCPU\tModel\tScore\n";

TEST_F(AntutuBenchmarkTest, FindsTheDeviceInTheScoreTable) {
    struct Case {
        const char* name;
        std::string table;
        // 0 stands for no match, in which case only HasScore is asked.
        int score;
    };
    // A plain match joins "maker", a blank and "x100" to "maker x100", the lower-cased device
    // model. For the model "Maker X100", removing the maker leaves " x100" with its blank, so the
    // joined text has two blanks and does not match.
    const Case cases[] = {
        {"header only", kHeader, 0},
        {"header only, no line feed", "Brand\tRank\tCPU\tModel\tScore", 0},
        {"last line without a line feed", kHeader + "Other\t1\tc\tZ1\t5\nMaker\t2\tc\tX100\t777", 777},
        {"last line with a line feed", kHeader + "Maker\t2\tc\tX100\t777\n", 777},
        {"carriage return in the score", "Brand\tRank\tCPU\tModel\tScore\r\nMaker\t2\tc\tX100\t778\r\n", 778},
        {"runs of separators count as one", kHeader + "Maker\t\t2\tc\n\tX100\t\t779\n\n", 779},
        {"case is ignored", kHeader + "MAKER\t2\tc\tx100\t780\n", 780},
        {"the first of two matches", kHeader + "Maker\t2\tc\tX100\t781\nMaker\t3\tc\tX100\t9\n", 781},
        {"the maker inside the model leaves two blanks", kHeader + "Maker\t2\tc\tMaker X100\t5\n", 0},
        {"no such device, blank lines at the end", kHeader + "Maker\t2\tc\tX200\t5\n\n\t\n", 0},
    };
    Engine::Application::SetDeviceModel("Maker X100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.table);
        EXPECT_EQ(AntutuBenchmark::HasScore(), c.score != 0);
        if (c.score) {
            EXPECT_EQ(AntutuBenchmark::Score(), c.score);
        }
        // Odd separators, line endings and missing records must not be reported as errors.
        EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
        EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
        // Each case needs a fresh application, or the component of the case before could answer;
        // the device model is then set again.
        Engine::Application::ResetForTests();
        Engine::Application::SetDeviceModel("Maker X100");
    }
}

TEST_F(AntutuBenchmarkTest, LogsTheMatchAndSkipsAMalformedScore) {
    Engine::Application::SetDeviceModel("Maker X100");
    Place(kHeader + "Other\t1\tc\tZ1\tlots\nMaker\t2\tc\tX100\t777\n");
    EXPECT_EQ(AntutuBenchmark::Score(), 777);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    const std::string error = log.Messages(Engine::LogType::Error)[0];
    // rfind with position 0 matches only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind("Error: Token not int: lots\nsurrounding:", 0), 0u) << error;
    // The bad token starts at character 40 (27 of header, 13 of record), less than 100 from the
    // start, so the excerpt reaches back to the header.
    EXPECT_NE(error.find("Brand\tRank"), std::string::npos) << "the excerpt starts 100 characters before";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Antutu Score for this device (Maker X100, record model x100): 777"));
}

TEST_F(AntutuBenchmarkTest, ABrokenTableLogsTheFirstTenBadScoresThenACount) {
    Engine::Application::SetDeviceModel("Maker X100");
    std::string table = kHeader;
    // The models Z0 to Z24 never match the device, so the lookup has to pass all 25 records to
    // reach the good one.
    for (int i = 0; i < 25; ++i) table += "Other\t1\tc\tZ" + std::to_string(i) + "\tbad\n";
    Place(table + "Maker\t2\tc\tX100\t777\n");
    EXPECT_EQ(AntutuBenchmark::Score(), 777) << "reading goes on past the bad records";
    const auto errors = log.Messages(Engine::LogType::Error);
    // Ten single messages and one closing count: 25 - 10 = 15 more.
    ASSERT_EQ(errors.size(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(errors[i].rfind("Error: Token not int: bad\nsurrounding:", 0), 0u);
    EXPECT_EQ(errors[10], "Error: 15 more tokens not int");
}

TEST_F(AntutuBenchmarkTest, HasNoScoreWithoutAComponent) { EXPECT_FALSE(AntutuBenchmark::HasScore()); }

} // namespace
