/*
 * Makes the run-time actions from the authored maps once, on the first FindAction or Enable, and
 * hands out pointers to actions the asset owns. Later edits to maps do not reach them.
 */
#include "engine/input/InputActionAsset.h"

namespace Engine {

void InputActionAsset::Build() {
    if (built_) return;
    built_ = true;
    for (const auto& map : maps) {
        for (const auto& def : map.actions) {
            auto action = std::make_unique<InputAction>(def.name, def.type);
            for (const auto& path : def.bindings) action->AddBinding(path);
            actions_.push_back({map.name + "/" + def.name, std::move(action)});
        }
    }
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) {
    Build();
    // Any slash selects comparison with the full path, so an action whose own name contains one is
    // found only as "Map/Name".
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (auto& made : actions_)
        if (isPath ? made.path == nameOrPath : made.action->name() == nameOrPath) return made.action.get();
    return nullptr;
}

void InputActionAsset::Enable() {
    Build();
    for (auto& made : actions_) made.action->Enable();
}

// Needs no Build: before one there are no actions to disable.
void InputActionAsset::Disable() {
    for (auto& made : actions_) made.action->Disable();
}

} // namespace Engine

// The stored fields of InputActionAsset's types.
ENGINE_DEFINE_FIELDS(::Engine::InputActionDefinition, name, type, bindings)
ENGINE_DEFINE_FIELDS(::Engine::InputActionMap, name, actions)
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::InputActionAsset, DataAsset, maps)
ENGINE_DEFINE_FIELDS(::Engine::InputActionReference, asset, actionPath)
