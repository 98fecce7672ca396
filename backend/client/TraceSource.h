#pragma once
// A named diagnostic trace that any thread may write to. Off until a listener is set; what it
// receives is for diagnostics only, so callers never write header values, pins or payload bytes.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace VessikClient {

class TraceSource {
public:
    using Listener = std::function<void(const std::string& source, const std::string& line)>;

    explicit TraceSource(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // An empty listener switches the trace off.
    void SetListener(Listener listener);
    void Write(std::string_view line);

private:
    std::string name_;
    std::mutex mutex_;
    Listener listener_;
};

} // namespace VessikClient
