#include "backend/networking/WebRequestMultimedia.h"

namespace ZEV::Networking {

std::shared_ptr<WebRequest> WebRequestMultimedia::GetAudio(std::string url, Engine::AudioType audioType) {
    return std::make_shared<WebRequest>(Engine::WebRequest::GetAudio(std::move(url), audioType));
}
std::shared_ptr<WebRequest> WebRequestMultimedia::GetAudio(const Engine::Uri& uri, Engine::AudioType audioType) {
    return GetAudio(uri.AbsoluteUri(), audioType);
}

} // namespace ZEV::Networking
