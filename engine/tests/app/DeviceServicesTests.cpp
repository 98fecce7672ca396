/*
 * Checks the device values, clocks and application callbacks that tests can set or step by hand.
 * Device values are overridden, read back and then dropped by ResetForTests. The clock tests
 * advance time through Frames or Application::Step, so the expected values are exact sums of the
 * steps and no test sleeps. The rest covers opened addresses, the advertising id request and the
 * handler for uncaught exceptions.
 */
#include <chrono>
#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/app/Stopwatch.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/WallClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;
using namespace std::chrono;

namespace {

class DeviceServicesTest : public Testing::EngineTest {};

TEST_F(DeviceServicesTest, DeviceValuesReadBackAndResetToWhatLinuxTells) {
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
    EXPECT_EQ(SystemInfo::regionCode(), "US");
    // The real count depends on the machine, so it is kept here to compare with after the reset.
    const int processors = SystemInfo::processorCount();

    SystemInfo::SetDeviceModel("Pixel 9");
    SystemInfo::SetOperatingSystem("Android OS 14 / API-34");
    SystemInfo::SetSystemMemorySize(8192);
    SystemInfo::SetGraphicsMemorySize(2048);
    SystemInfo::SetGraphicsShaderLevel(50);
    SystemInfo::SetProcessorFrequency(2400);
    SystemInfo::SetProcessorCount(8);
    SystemInfo::SetRegionCode("DE");
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel 9");
    // Application reports the same override that was set through SystemInfo.
    EXPECT_EQ(Application::deviceModel(), "Pixel 9");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 14 / API-34");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 8192);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 50);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2400);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::regionCode(), "DE");

    Screen::SetResolution(1280, 720);
    auto mode = Screen::currentResolution();
    EXPECT_EQ(mode.width, 1280);
    EXPECT_EQ(mode.height, 720);
    EXPECT_EQ(mode.refreshRate, 60);

    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::platformName(), "Android");

    Application::ResetForTests();
    EXPECT_EQ(SystemInfo::processorCount(), processors);
    EXPECT_EQ(SystemInfo::regionCode(), "US");
}

TEST_F(DeviceServicesTest, OpenedAddressesAreRecordedAndTheAdvertisingIdAnswersNextFrame) {
    Application::OpenUrl("https://support.example.com/terms");
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://support.example.com/terms"}));

    Application::SetAdvertisingIdForTests("ad-1", true, "");
    int answers = 0;
    std::string id;
    bool tracking = false;
    // The answer comes in a later frame, so the captured locals must still be alive when that
    // frame runs. A true result means the request was taken, not that it was answered.
    EXPECT_TRUE(Application::RequestAdvertisingId([&](const std::string& i, bool t, const std::string&) {
        ++answers;
        id = i;
        tracking = t;
    }));
    EXPECT_EQ(answers, 0);
    Frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(id, "ad-1");
    EXPECT_TRUE(tracking);
    // A further frame shows that the request is answered once and not again.
    Frames(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(DeviceServicesTest, TimeSinceSceneLoad) {
    struct Case {
        const char* name;
        LoadSceneMode mode;
        float timeScale;
        float expected; // after 1 s before and 1 s after the load
    };
    const Case cases[] = {
        {"single load resets", LoadSceneMode::Single, 1, 1},
        {"additive load keeps the clock", LoadSceneMode::Additive, 1, 2},
        {"half time scale halves the pace", LoadSceneMode::Single, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        // The additive case counts from before its load, so time left over from the previous case
        // would add to its expected 2 s. The time scale is set after the reset for each case.
        Application::ResetForTests();
        const int location = SceneManager::AddBuildScene("Location", [] {});
        Time::SetTimeScale(c.timeScale);
        // Ten frames of 0.1 s are 1 s of real time. At half scale the ten frames after the load
        // count 0.5 s.
        Frames(10, 0.1f);
        SceneManager::LoadScene(location, c.mode);
        Frames(10, 0.1f);
        EXPECT_NEAR(Time::timeSinceSceneLoad(), c.expected, 1e-4) << c.name;
    }
}

TEST_F(DeviceServicesTest, StopwatchAndWallClockFollowTheVirtualClock) {
    auto watch = Stopwatch::StartNew();
    Application::Step(0.25f);
    // A tick is 100 ns, so 0.25 s makes 2,500,000 ticks.
    EXPECT_EQ(watch.ElapsedTicks(), 2'500'000);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 250);
    watch.Stop();
    Application::Step(0.25f);
    // The second step of 0.25 s falls after Stop and is not counted.
    EXPECT_EQ(watch.Elapsed(), milliseconds(250));
    EXPECT_FALSE(watch.IsRunning());
    watch.Restart();
    Application::Step(0.5f);
    // Restart drops the 250 ms measured before and runs again, so the step of 0.5 s gives 500 and
    // not 750.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 500);

    Application::ResetForTests();
    const auto start = sys_days(year(2026) / 12 / 30) + hours(11) + minutes(24) + seconds(5);
    WallClock::SetStart(start, hours(2));
    Frames(3, 0.5f);
    // The clock runs on from the start with the frames: three of 0.5 s add 1500 ms. Local time is
    // the same instant plus the two hours of offset.
    EXPECT_EQ(WallClock::UtcNow(), start + milliseconds(1500));
    EXPECT_EQ(WallClock::LocalNow(), start + hours(2) + milliseconds(1500));
    EXPECT_EQ(WallClock::UtcOffset(), hours(2));
    WallClock::SetSource([start] { return start - hours(1); });
    // An installed source replaces the start and the frames passed since: the 1.5 s no longer
    // show.
    EXPECT_EQ(WallClock::UtcNow(), start - hours(1));
}

TEST_F(DeviceServicesTest, AnInstalledHandlerGetsUncaughtFailures) {
    std::string seen;
    auto previous = Application::SetUncaughtExceptionHandler([&](std::exception_ptr e) {
        try {
            // An exception_ptr gives no access to its object, so it has to be rethrown and caught
            // to read the message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen = ex.what();
        }
    });
    // The call returns the handler it replaces, which is empty when none was installed.
    EXPECT_FALSE(previous);
    Application::RaiseUncaughtException(std::make_exception_ptr(InvalidOperationException("boom")));
    EXPECT_EQ(seen, "boom");
}

} // namespace
