#pragma once
// The system Python's static file server on a free loopback port, serving one folder; stopped on
// destruction. Throws std::runtime_error when it does not come up.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace ZEV::LockitManager::Testing {

class StaticHttpServer {
public:
    explicit StaticHttpServer(const std::filesystem::path& folder);
    ~StaticHttpServer();
    StaticHttpServer(const StaticHttpServer&) = delete;
    StaticHttpServer& operator=(const StaticHttpServer&) = delete;

    // "http://127.0.0.1:<port>/".
    std::string BaseUrl() const;

private:
    std::FILE* output = nullptr;
    int pid = -1;
    int port = 0;
};

} // namespace ZEV::LockitManager::Testing
