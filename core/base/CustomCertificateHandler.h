#pragma once
// Pins the server's public key: a certificate is accepted when its public key (the content of its
// subject public key field, as upper-case hex) equals PUB_KEY, else when it equals DEV_KEY. Chain,
// validity period and host name are not examined.
//
// The two keys belong to the deployment's servers, so they are configuration, not code: they are read
// once from the text resource "settings/PinnedKeys", a JSON object {"PUB_KEY": "...", "DEV_KEY": "..."}
// of upper-case hex texts (the DER of a 2048-bit RSA public key is 540 characters), unless the start-up
// code sets them. A key that is not configured matches nothing, so with none configured every
// certificate is rejected.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/UnityWrapper.h"
#include "engine/web/CertificateHandler.h"

namespace ZEV::Base {

class UnityWrapper::CustomCertificateHandler : public Engine::CertificateHandler {
public:
    static constexpr const char* kKeysSetting = "settings/PinnedKeys";

    CustomCertificateHandler() = default;

    static std::string PUB_KEY();
    static std::string DEV_KEY();
    // Replaces the configured keys; an empty text leaves that key unconfigured.
    static void SetPinnedKeys(std::string pubKey, std::string devKey);
    // Forgets the keys, so the next use reads the setting again.
    static void ReloadPinnedKeys();

    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override;

    // The certificate's public key as upper-case hex; none when the bytes are not a certificate.
    static std::optional<std::string> PublicKeyHex(const std::vector<std::uint8_t>& certificateData);
};

} // namespace ZEV::Base
