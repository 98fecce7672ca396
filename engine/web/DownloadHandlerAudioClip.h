#pragma once
// Keeps the body and, when the request completes, makes a clip of a PCM WAV body (channels,
// frequency, samples). Other audio types are a data-processing error ("audio type X is not decoded").
#include "engine/audio/AudioClip.h"
#include "engine/web/DownloadHandler.h"

namespace Engine {

class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
public:
    DownloadHandlerAudioClip(std::string url, AudioType type) : url_(std::move(url)), type_(type) {}
    Ref<AudioClip> audioClip() const { return clip_; }

protected:
    void CompleteContent() override;

private:
    std::string url_;
    AudioType type_;
    Ref<AudioClip> clip_;
};

std::string AudioTypeName(AudioType type);

} // namespace Engine
