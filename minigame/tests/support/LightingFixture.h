#pragma once
// Test support for the location's lighting: a capture of the "LightingSystem" logger's lines and
// textures registered as assets under their own names.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Tarsk::Minigame::Testing {

// Every line of the "LightingSystem" logger while it lives, as "Info: text", "Warn: text" ...
class LightingLogCapture {
public:
    LightingLogCapture();
    ~LightingLogCapture();
    LightingLogCapture(const LightingLogCapture&) = delete;
    LightingLogCapture& operator=(const LightingLogCapture&) = delete;

    // The lines since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    int handle = 0;
};

// A texture of type T registered under `key` and named after it, loading after `delayFrames`.
template <class T = Engine::Texture2D>
void RegisterTexture(const std::string& key, int delayFrames = 0) {
    Engine::Assets::RegisterAsset(key, [key]() -> Engine::Ref<Engine::Object> {
        auto texture = Engine::Object::Create<T>();
        texture->SetName(key);
        return texture;
    });
    Engine::Assets::SetDelayFrames(key, delayFrames);
}

} // namespace Tarsk::Minigame::Testing
