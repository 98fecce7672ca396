#pragma once
// Authored actions: an asset of action maps, each a list of actions with their bindings. The asset
// makes its run-time actions on first use (FindAction); copies of the asset make their own.
// InputActionReference is the stored-field form settings assets use to name one action.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Fields.h"

namespace Engine {

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Value;
    std::vector<std::string> bindings;
    ENGINE_DECLARE_FIELDS(InputActionDefinition)
};

struct InputActionMap {
    std::string name;
    std::vector<InputActionDefinition> actions;
    ENGINE_DECLARE_FIELDS(InputActionMap)
};

class InputActionAsset : public DataAsset {
public:
    InputActionAsset() = default;

    std::vector<InputActionMap> maps;

    // "Map/Action", or "Action" for the first action of that name in any map; nullptr when none.
    InputAction* FindAction(std::string_view nameOrPath);
    // Every action of every map.
    void Enable();
    void Disable();

    ENGINE_DECLARE_FIELDS(InputActionAsset)

private:
    struct Made {
        std::string path;
        std::unique_ptr<InputAction> action;
    };
    void Build();
    std::vector<Made> actions_; // run time
    bool built_ = false;
};

struct InputActionReference {
    Ref<InputActionAsset> asset;
    // "Map/Action".
    std::string actionPath;

    // The action, nullptr when the asset or the action is missing.
    InputAction* action() const { return asset ? asset->FindAction(actionPath) : nullptr; }

    ENGINE_DECLARE_FIELDS(InputActionReference)
};

} // namespace Engine
