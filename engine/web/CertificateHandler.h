#pragma once
// Decides whether a web request trusts the server it connected to over TLS. A request with a handler
// skips the standard checks (chain, validity, host name): the handler's answer alone decides, for every
// connection the request makes, redirects included. Such a request only speaks HTTPS, and it never
// shares a connection or a TLS session with another request, so each connection is checked afresh.
#include <cstdint>
#include <vector>

namespace Engine {

class CertificateHandler {
public:
    CertificateHandler() = default;
    virtual ~CertificateHandler() = default;
    CertificateHandler(const CertificateHandler&) = delete;
    CertificateHandler& operator=(const CertificateHandler&) = delete;

    // Called during the handshake with the server's leaf certificate (DER). True accepts it. The base
    // accepts nothing. A failure thrown here rejects the certificate.
    virtual bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData);

    // A disposed handler rejects every certificate.
    void Dispose() { disposed_ = true; }
    bool isDisposed() const { return disposed_; }

private:
    bool disposed_ = false;
};

} // namespace Engine
