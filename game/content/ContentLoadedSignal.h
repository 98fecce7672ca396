#pragma once
#include <memory>

#include "game/content/ContentModel.h"
#include "game/context/Signal.h"

namespace Tarsk::Systems {

// Dispatched by the content system with each model it sets.
class ContentLoadedSignal
    : public Code::Signals::Signal<std::shared_ptr<const Content::Model::ContentModel>> {};

} // namespace Tarsk::Systems
