#pragma once
#include <string>

#include "ui/connector/ISpriteSource.h"

namespace ZEV::LibraryConnector {

// A sprite asset by its address in the asset registry. Every load is a request of its own.
class NameSpriteSource : public ISpriteSource {
public:
    explicit NameSpriteSource(std::string name);

    Engine::Task<Engine::Ref<Engine::Sprite>> LoadSpriteAsync() const override;
    bool IsEmpty() const override { return name.empty(); }
    std::string DebugName() const override { return GetDebugName(name); }

    // "<sprite=" name ">".
    static std::string GetDebugName(const std::string& name);

    const std::string name;
};

} // namespace ZEV::LibraryConnector
