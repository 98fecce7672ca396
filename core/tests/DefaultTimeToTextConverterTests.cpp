/*
 * Checks how a number of seconds becomes a short text, first in the converter itself and then
 * through Timer, which holds one registered converter for the whole process. The symbols come from
 * a small translation source, so the expected texts don't depend on a language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/timer/DefaultTimeToTextConverter.h"
#include "core/timer/Timer.h"
#include "engine/base/Exceptions.h"

using namespace ZEV::Timer;

namespace {

class Symbols : public DefaultTimeToTextConverter::ITranslationSource {
public:
    std::string Year() const override { return "Y"; }
    std::string Month() const override { return "M"; }
    std::string Day() const override { return "d"; }
    std::string Hour() const override { return hour; }
    std::string Minute() const override { return "m"; }
    std::string Second() const override { return "s"; }
    // Can be changed after the converter has been built, which shows whether symbols are read late
    // or stored.
    std::string hour = "h";
};

struct Row {
    float time;
    const char* text;
};
// The test framework finds this by argument lookup and prints a failing row as text instead of raw
// bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.time << " s -> \"" << row.text << '"'; }

class TimeToTextTable : public ::testing::TestWithParam<Row> {};

TEST_P(TimeToTextTable, ShowsTheLargestUnitAndTheNextWhenNotZero) {
    DefaultTimeToTextConverter converter(std::make_shared<Symbols>());
    EXPECT_EQ(converter.Convert(GetParam().time), GetParam().text);
}

// At most two neighbouring units appear: 3725 is 1 h 2 min 5 s and loses the 5 s, while 3601 gives
// "1h" because its minutes are zero. Fractions are cut off, but 0.4 is raised to "1s". A month is
// 30 days and a year 365.
INSTANTIATE_TEST_SUITE_P(Table, TimeToTextTable,
                         ::testing::Values(Row{0, "0s"}, Row{0.4f, "1s"}, Row{59.9f, "59s"}, Row{60, "1m"},
                                           Row{61, "1m 1s"}, Row{3599, "59m 59s"}, Row{3601, "1h"}, Row{3725, "1h 2m"},
                                           Row{86400 - 1, "23h 59m"}, Row{86400 + 3600, "1d 1h"},
                                           Row{2592000 - 1, "29d 23h"}, Row{2592000, "1M"},
                                           Row{31536000 + 2 * 2592000, "1Y 2M"}, Row{-90, "-1m 30s"},
                                           Row{-0.5f, "-1s"}, Row{2.1f, "2s"}, Row{7 * 86400, "7d"}));

TEST(DefaultTimeToTextConverterTest, ReadsSymbolsAtEachCallAndRefusesUnknownPeriods) {
    auto symbols = std::make_shared<Symbols>();
    DefaultTimeToTextConverter converter(symbols);
    symbols->hour = " Std.";
    EXPECT_EQ(converter.Convert(3601), "1 Std.");
    // The values just outside the six periods, 0 to 5.
    for (int period : {-1, 6}) {
        try {
            converter.GetPeriodSymbol(period);
            FAIL();
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Wrong period: " + std::to_string(period));
        }
    }
}

TEST(TimerTimeToTextTest, RoundsUpWithoutAConverterAndUsesTheRegisteredOne) {
    // The registration is static and outlives a test, so it is cleared before and after.
    Timer::RegisterTimeToTextConverter(nullptr);
    EXPECT_EQ(Timer::TimeToText(2.1f), "3");
    // Rounding up goes towards positive infinity, so -2.5 becomes -2.
    EXPECT_EQ(Timer::TimeToText(-2.5f), "-2");
    Timer::RegisterTimeToTextConverter(std::make_shared<DefaultTimeToTextConverter>(std::make_shared<Symbols>()));
    EXPECT_EQ(Timer::TimeToText(2.1f), "2s");
    Timer::RegisterTimeToTextConverter(nullptr);
}

} // namespace
