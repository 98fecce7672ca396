#pragma once
// Implemented by a behaviour on an animator's object that moves the object itself from the animator's
// root motion (Animator::deltaPosition); while one is enabled the animator moves nothing.
namespace Engine {

class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    virtual void OnAnimatorMove() = 0;
};

} // namespace Engine
