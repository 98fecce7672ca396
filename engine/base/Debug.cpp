/*
 * Routes every log call to one process-wide sink, which is a stderr writer until another is
 * installed. The Debug functions attach a type and hand the message to Write, which fetches the
 * current sink under a mutex and calls it after unlocking. The capturing sink guards its entries
 * with a mutex of its own, so they can be queried while other threads log. ScopedLogCapture puts
 * back the sink it found, so nested captures have to end in reverse order.
 */
#include "engine/base/Debug.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Assert: return "Assertion failed: ";
    case LogType::Exception: return "Exception: ";
    }
    return "";
}

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so logging from another file's static initialiser already finds a sink.
std::shared_ptr<ILogSink>& CurrentSink() {
    static std::shared_ptr<ILogSink> sink = std::make_shared<StderrSink>();
    return sink;
}

void Write(LogType type, const std::string& message) {
    std::shared_ptr<ILogSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    // Called unlocked, so a sink may itself call SetSink or Sink without deadlock; the local
    // pointer keeps it alive if another thread replaces it meanwhile.
    sink->Write(type, message);
}
} // namespace

void StderrSink::Write(LogType type, const std::string& message) {
    std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());
}

void CapturingSink::Write(LogType type, const std::string& message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({type, message});
}

std::vector<LogEntry> CapturingSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CapturingSink::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

// Matches the whole message exactly, not a part of it.
bool CapturingSink::Contains(LogType type, const std::string& message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}

void CapturingSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
void Debug::LogAssertion(const std::string& message) { Write(LogType::Assert, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

// An exception_ptr can't be inspected directly, so it is rethrown and caught here; a null one logs
// nothing.
void Debug::LogException(std::exception_ptr e) {
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

std::shared_ptr<ILogSink> Debug::SetSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(SinkMutex());
    // This copy also keeps the old sink from being destroyed while the lock is held.
    auto previous = CurrentSink();
    CurrentSink() = sink ? std::move(sink) : std::make_shared<StderrSink>();
    return previous;
}

std::shared_ptr<ILogSink> Debug::Sink() {
    std::lock_guard lock(SinkMutex());
    return CurrentSink();
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CapturingSink>()) {
    previous_ = Debug::SetSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() { Debug::SetSink(previous_); }

} // namespace Engine
