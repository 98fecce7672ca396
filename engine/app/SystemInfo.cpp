/*
 * Answers questions about the device from one process-wide Info record. The machine is probed
 * once, on first use, into constant defaults; S() hands out a changeable copy of them that the
 * getters read and the setters write. The reset hook copies the defaults back over it. The device
 * model is the exception: it is kept by Application and only passed through here.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <thread>

#include "engine/app/Application.h"

namespace Engine {

namespace {
struct Info {
    std::string operatingSystem;
    int systemMemory = 0;
    int graphicsMemory = 0;
    int shaderLevel = 0;
    int frequency = 0;
    int processors = 0;
    std::string region = "US";
};

int ReadFrequencyMHz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // Position 0 makes rfind a prefix test. The first matching line decides: "cpu MHz :
        // 2893.202" gives 2893.
        if (line.rfind("cpu MHz", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) break;
        try {
            return static_cast<int>(std::lround(std::stod(line.substr(colon + 1))));
        } catch (...) {
            // Text that is no number ends the search, and the result is 0, as it is without the
            // file.
            break;
        }
    }
    return 0;
}

Info Probe() {
    Info info;
    utsname name{};
    info.operatingSystem = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it can't tell, and the size then stays 0. The product is taken
    // in long long before dividing: 4,194,304 pages of 4096 bytes are 16384 MB.
    if (pages > 0 && pageSize > 0)
        info.systemMemory = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    info.processors = static_cast<int>(std::thread::hardware_concurrency());
    info.frequency = ReadFrequencyMHz();
    return info;
}

const Info& Defaults() {
    static const Info defaults = Probe();
    return defaults;
}

Info& S() {
    static Info* info = [] {
        auto* s = new Info(Defaults()); // lives for the process: the reset hook points at it
        // Assigns into the same object, so a string reference a getter gave out stays valid across
        // a reset but then reads the default text.
        Application::AddResetHook([s] { *s = Defaults(); });
        return s;
    }();
    return *info;
}
} // namespace

const std::string& SystemInfo::deviceModel() {
    return Application::deviceModel();
}
const std::string& SystemInfo::operatingSystem() {
    return S().operatingSystem;
}
int SystemInfo::systemMemorySize() {
    return S().systemMemory;
}
int SystemInfo::graphicsMemorySize() {
    return S().graphicsMemory;
}
int SystemInfo::graphicsShaderLevel() {
    return S().shaderLevel;
}
int SystemInfo::processorFrequency() {
    return S().frequency;
}
int SystemInfo::processorCount() {
    return S().processors;
}
const std::string& SystemInfo::regionCode() {
    return S().region;
}

void SystemInfo::SetDeviceModel(std::string model) {
    Application::SetDeviceModel(std::move(model));
}
void SystemInfo::SetOperatingSystem(std::string name) {
    S().operatingSystem = std::move(name);
}
void SystemInfo::SetSystemMemorySize(int megabytes) {
    S().systemMemory = megabytes;
}
void SystemInfo::SetGraphicsMemorySize(int megabytes) {
    S().graphicsMemory = megabytes;
}
void SystemInfo::SetGraphicsShaderLevel(int level) {
    S().shaderLevel = level;
}
void SystemInfo::SetProcessorFrequency(int megahertz) {
    S().frequency = megahertz;
}
void SystemInfo::SetProcessorCount(int count) {
    S().processors = count;
}
void SystemInfo::SetRegionCode(std::string code) {
    S().region = std::move(code);
}

} // namespace Engine
