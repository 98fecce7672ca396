/*
 * The base handler refuses whatever certificate it is given; accepting one takes an override.
 */
#include "engine/web/CertificateHandler.h"

namespace Engine {

bool CertificateHandler::ValidateCertificate(const std::vector<std::uint8_t>&) { return false; }

} // namespace Engine
