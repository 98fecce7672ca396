#pragma once
// Requests whose download is a sound (the engine decodes PCM WAV into a clip record).
#include <memory>
#include <string>

#include "backend/networking/WebRequest.h"
#include "engine/audio/AudioClip.h"

namespace ZEV::Networking {

class WebRequestMultimedia {
public:
    static std::shared_ptr<WebRequest> GetAudio(std::string url, Engine::AudioType audioType);
    static std::shared_ptr<WebRequest> GetAudio(const Engine::Uri& uri, Engine::AudioType audioType);
};

} // namespace ZEV::Networking
