/*
 * Compares the public key inside a server certificate with two configured keys. The keys sit in
 * one process-wide record, filled from the text resource on first use or set directly by
 * SetPinnedKeys. ValidateCertificate extracts the certificate's key as hex first and consults the
 * record only when that worked.
 */
#include "core/base/CustomCertificateHandler.h"

#include <openssl/x509.h>

#include "core/base/Json.h"
#include "engine/base/Debug.h"
#include "engine/app/Resources.h"

namespace ZEV::Base {

namespace {
struct PinnedKeys {
    bool loaded = false;
    std::string pub;
    std::string dev;
};

PinnedKeys& Keys() {
    static PinnedKeys keys;
    return keys;
}

// A missing member and one that is not a string both give the empty text, which counts as not
// configured.
std::string Member(const JsonValue& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const PinnedKeys& LoadedKeys() {
    PinnedKeys& keys = Keys();
    if (keys.loaded) return keys;
    // Set before reading, so a missing or malformed setting is logged once and not read again on
    // every certificate; the keys then stay empty until SetPinnedKeys or ReloadPinnedKeys is
    // called.
    keys.loaded = true;
    try {
        JsonValue setting = Json::Deserialize(Engine::Resources::LoadText(UnityWrapper::CustomCertificateHandler::kKeysSetting));
        if (setting.is_object()) {
            keys.pub = Member(setting, "PUB_KEY");
            keys.dev = Member(setting, "DEV_KEY");
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    if (keys.pub.empty() && keys.dev.empty())
        Engine::Debug::LogWarning("No pinned server keys configured: every certificate on the pinned path is rejected");
    return keys;
}
} // namespace

std::string UnityWrapper::CustomCertificateHandler::PUB_KEY() { return LoadedKeys().pub; }

std::string UnityWrapper::CustomCertificateHandler::DEV_KEY() { return LoadedKeys().dev; }

void UnityWrapper::CustomCertificateHandler::SetPinnedKeys(std::string pubKey, std::string devKey) {
    PinnedKeys& keys = Keys();
    keys.loaded = true;
    keys.pub = std::move(pubKey);
    keys.dev = std::move(devKey);
}

void UnityWrapper::CustomCertificateHandler::ReloadPinnedKeys() { Keys() = PinnedKeys(); }

std::optional<std::string> UnityWrapper::CustomCertificateHandler::PublicKeyHex(
    const std::vector<std::uint8_t>& certificateData) {
    // d2i_X509 advances the pointer it is given, so it gets a local one.
    const unsigned char* in = certificateData.data();
    X509* certificate = d2i_X509(nullptr, &in, static_cast<long>(certificateData.size()));
    if (!certificate) return std::nullopt;
    std::optional<std::string> hex;
    // The bit string still belongs to the certificate, so the hex text is built before X509_free.
    if (const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate)) {
        static const char digits[] = "0123456789ABCDEF";
        hex.emplace();
        const unsigned char* bytes = ASN1_STRING_get0_data(key);
        // High half first: byte 0x3F gives 3 and then 15, written "3F".
        for (int i = 0; i < ASN1_STRING_length(key); ++i) {
            *hex += digits[bytes[i] >> 4];
            *hex += digits[bytes[i] & 15];
        }
    }
    X509_free(certificate);
    return hex;
}

bool UnityWrapper::CustomCertificateHandler::ValidateCertificate(const std::vector<std::uint8_t>& certificateData) {
    auto key = PublicKeyHex(certificateData);
    if (!key) return false;
    const PinnedKeys& keys = LoadedKeys();
    // An empty key field in a certificate gives an empty hex text, which would equal an
    // unconfigured key without the empty test. The comparison is case-sensitive, so lower-case
    // configured keys never match.
    if (!keys.pub.empty() && *key == keys.pub) return true;
    if (!keys.dev.empty() && *key == keys.dev) return true;
    return false;
}

} // namespace ZEV::Base
