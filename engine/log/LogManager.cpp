/*
 * Keeps the loggers, the appender list and the global level in one process-wide registry. A mutex
 * guards the map and the list pointer, while the level is atomic so that it can be read without
 * the lock. Dispatch takes the list pointer under the lock and calls the appenders after releasing
 * it, so an appender may call back into LogManager without deadlock.
 */
#include "engine/log/LogManager.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

namespace {
struct Entry {
    // Removal goes by this number, since std::function objects cannot be compared with each other.
    int handle;
    std::shared_ptr<const LogAppender> appender;
};
using AppenderList = std::vector<Entry>;

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Logger>> loggers;
    // Replaced whole on every change, so a dispatch reads a stable list without holding the lock.
    std::shared_ptr<const AppenderList> appenders = std::make_shared<AppenderList>();
    // Reset leaves this counter alone, so a handle from before a Reset cannot remove a newer
    // appender.
    int nextHandle = 1;
    std::atomic<LogLevel> level{LogLevel::On};
};

Registry& R() {
    static Registry* registry = new Registry(); // lives for the process: other threads may log late
    return *registry;
}
} // namespace

std::shared_ptr<Logger> LogManager::GetLogger(const std::string& name) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // An unknown name gets a null entry here, which the next line fills.
    auto& logger = r.loggers[name];
    if (!logger) logger = std::make_shared<Logger>(name);
    return logger;
}

LogLevel LogManager::globalLevel() {
    return R().level.load(std::memory_order_relaxed);
}
void LogManager::SetGlobalLevel(LogLevel level) {
    R().level.store(level, std::memory_order_relaxed);
}

int LogManager::AddAppender(LogAppender appender) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // Changes go into a copy, because a dispatch may still be walking the current list.
    auto list = std::make_shared<AppenderList>(*r.appenders);
    int handle = r.nextHandle++;
    list->push_back({handle, std::make_shared<const LogAppender>(std::move(appender))});
    r.appenders = std::move(list);
    return handle;
}

bool LogManager::RemoveAppender(int handle) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto list = std::make_shared<AppenderList>(*r.appenders);
    auto it =
        std::find_if(list->begin(), list->end(), [handle](const Entry& e) { return e.handle == handle; });
    if (it == list->end()) return false;
    list->erase(it);
    r.appenders = std::move(list);
    return true;
}

void LogManager::Reset() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // Loggers that callers still hold keep working, but GetLogger then makes a new object for the
    // same name.
    r.loggers.clear();
    r.appenders = std::make_shared<AppenderList>();
    r.level.store(LogLevel::On);
}

void LogManager::Dispatch(const Logger& logger, LogLevel level, const std::string& message) {
    std::shared_ptr<const AppenderList> list;
    {
        auto& r = R();
        std::lock_guard lock(r.mutex);
        list = r.appenders;
    }
    // The local pointer keeps the list alive, so an appender removed after it was taken can still
    // receive this message.
    for (const auto& e : *list)
        (*e.appender)(logger, level, message);
}

} // namespace Engine
