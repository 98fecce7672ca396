#pragma once
// Edit-mode validation: a behaviour implementing it has OnValidate called by Behaviour::RunValidatePass
// (the authoring tool's fill step). Never while playing, so run-time code cannot depend on it.
namespace Engine {

class IValidateHandler {
public:
    virtual ~IValidateHandler() = default;
    virtual void OnValidate() = 0;
};

} // namespace Engine
