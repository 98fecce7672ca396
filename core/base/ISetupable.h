#pragma once

namespace ZEV::Base {

// Hands an object the value (usually a model or view model) it is to present or work on.
template <class T>
class ISetupable {
public:
    virtual ~ISetupable() = default;
    virtual void Setup(T value) = 0;
};

} // namespace ZEV::Base
