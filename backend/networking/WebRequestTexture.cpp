#include "backend/networking/WebRequestTexture.h"

namespace ZEV::Networking {

std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url) { return GetTexture(std::move(url), false); }
std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(const Engine::Uri& uri) { return GetTexture(uri.AbsoluteUri()); }
std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url, bool nonReadable) {
    return std::make_shared<WebRequest>(Engine::WebRequest::GetTexture(std::move(url), nonReadable));
}
std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(const Engine::Uri& uri, bool nonReadable) {
    return GetTexture(uri.AbsoluteUri(), nonReadable);
}

} // namespace ZEV::Networking
