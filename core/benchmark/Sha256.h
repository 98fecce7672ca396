#pragma once
// SHA-256 over OpenSSL; one object hashes many inputs.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

struct evp_md_ctx_st;

namespace ZEV::PerformanceBenchmark {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    Digest Hash(std::string_view data);

private:
    evp_md_ctx_st* context_;
};

} // namespace ZEV::PerformanceBenchmark
