#pragma once
// What the device tells about itself. Headless the defaults are what Linux reports: processor count,
// memory and the OS name and release, the processor frequency from /proc/cpuinfo (else 0); graphics
// memory and shader level are 0 (no GPU) and the region code is "US". Tests and the runner can set
// every value; the test reset restores the defaults.
#include <string>

namespace Engine {

class SystemInfo {
public:
    // The application's device model (Application::deviceModel).
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static int systemMemorySize();   // MB
    static int graphicsMemorySize(); // MB
    static int graphicsShaderLevel();
    static int processorFrequency(); // MHz
    static int processorCount();
    // Two letters.
    static const std::string& regionCode();

    static void SetDeviceModel(std::string model);
    static void SetOperatingSystem(std::string name);
    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsMemorySize(int megabytes);
    static void SetGraphicsShaderLevel(int level);
    static void SetProcessorFrequency(int megahertz);
    static void SetProcessorCount(int count);
    static void SetRegionCode(std::string code);
};

} // namespace Engine
