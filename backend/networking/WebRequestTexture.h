#pragma once
// Requests whose download is a picture (the engine decodes PNG and JPEG up to 4096 x 4096).
#include <memory>
#include <string>

#include "backend/networking/WebRequest.h"

namespace ZEV::Networking {

class WebRequestTexture {
public:
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    static std::shared_ptr<WebRequest> GetTexture(const Engine::Uri& uri);
    static std::shared_ptr<WebRequest> GetTexture(std::string url, bool nonReadable);
    static std::shared_ptr<WebRequest> GetTexture(const Engine::Uri& uri, bool nonReadable);
};

} // namespace ZEV::Networking
