#pragma once

namespace ZEV::Layouts {

// Told by a generator on the same object that one of its settings changed.
class IRecycleLayoutGeneratorListener {
public:
    virtual ~IRecycleLayoutGeneratorListener() = default;
    virtual void OnLayoutGeneratorChanged() = 0;
};

} // namespace ZEV::Layouts
