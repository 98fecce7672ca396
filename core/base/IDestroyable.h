#pragma once

namespace ZEV::Base {

// Releases everything the object holds; the object is not used afterwards.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

} // namespace ZEV::Base
