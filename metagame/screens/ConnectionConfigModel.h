#pragma once
// One backend configuration as the start screens hold it: a copy of the configuration's values taken
// at construction, and Data, a configuration object of its own with those values (edits of the model
// never reach the scene's configuration). Its screen fills in the editing.
#include "engine/scene/Ref.h"
#include "game/context/ConnectionConfig.h"

namespace Tarsk::ViewModels {

class ConnectionConfigModel {
public:
    // NullReferenceException for none.
    explicit ConnectionConfigModel(const Engine::Ref<Systems::ConnectionConfig>& config);

    const Engine::Ref<Systems::ConnectionConfig>& Data() const { return data; }

private:
    Engine::Ref<Systems::ConnectionConfig> data;
};

} // namespace Tarsk::ViewModels
