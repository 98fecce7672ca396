#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

namespace ZEV::LibraryConnector {

// Where a sprite can be loaded from. View models hold these (by shared_ptr) instead of sprites; an
// image binding loads them when the view is bound. Sources are immutable.
class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;

    virtual Engine::Task<Engine::Ref<Engine::Sprite>> LoadSpriteAsync() const = 0;
    // A source that names nothing; the image binding never loads it.
    virtual bool IsEmpty() const = 0;
    virtual std::string DebugName() const = 0;
};

} // namespace ZEV::LibraryConnector
