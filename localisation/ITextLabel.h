#pragma once
#include <string>

namespace ZEV::LockitManager {

// The label a TextLockitTarget fills: a component on the target's scene object that shows one text.
// The engine's plain text label is to take this place once the engine has it.
class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(std::string text) = 0;
};

} // namespace ZEV::LockitManager
