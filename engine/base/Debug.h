#pragma once
// The log. Lines go to one sink at a time; the default sink writes to stderr, tests install a
// CapturingSink and read what was written.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// The engine's log types with their fixed numbers (tables convert by number).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type;
    std::string message;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogType type, const std::string& message) = 0;
};

class StderrSink : public ILogSink {
public:
    void Write(LogType type, const std::string& message) override;
};

class CapturingSink : public ILogSink {
public:
    void Write(LogType type, const std::string& message) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(LogType type, const std::string& message) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogAssertion(const std::string& message);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    // Installs a sink and returns the previous one; nullptr restores the default stderr sink.
    static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
    static std::shared_ptr<ILogSink> Sink();
};

// Captures the log for the lifetime of the object (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CapturingSink& sink() { return *sink_; }
    std::vector<std::string> Messages(LogType type) const { return sink_->Messages(type); }
    bool Contains(LogType type, const std::string& message) const { return sink_->Contains(type, message); }

private:
    std::shared_ptr<CapturingSink> sink_;
    std::shared_ptr<ILogSink> previous_;
};

} // namespace Engine
