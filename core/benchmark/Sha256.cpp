/*
 * Owns one OpenSSL digest context for the object's lifetime and starts it afresh for each input,
 * so nothing carries over between calls.
 */
#include "core/benchmark/Sha256.h"

#include <openssl/evp.h>

#include <new>

#include "engine/base/Exceptions.h"

namespace ZEV::PerformanceBenchmark {

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_) throw std::bad_alloc();
}

Sha256::~Sha256() { EVP_MD_CTX_free(context_); }

Sha256::Digest Sha256::Hash(std::string_view data) {
    Digest digest{};
    unsigned int length = 0;
    // The checks run in order and stop at the first failure, so a partly filled digest is never
    // returned.
    if (EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context_, data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(context_, digest.data(), &length) != 1 || length != digest.size())
        throw Engine::InvalidOperationException("SHA-256 failed");
    return digest;
}

} // namespace ZEV::PerformanceBenchmark
