#pragma once
#include <memory>
#include <utility>

#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/BaseBinding.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

// A binding with a fixed target, which must be present.
template <class TTarget, class TValue>
class TargetBinding : public BaseBinding<TValue> {
public:
    TargetBinding(TTarget target, std::shared_ptr<IObservableValue<TValue>> source)
        : BaseBinding<TValue>(std::move(source)), target(Require(std::move(target))) {}
    TargetBinding(TTarget target, TValue value)
        : BaseBinding<TValue>(std::move(value)), target(Require(std::move(target))) {}

    const TTarget& Target() const { return target; }

private:
    static TTarget Require(TTarget target) {
        if (!Base::IsPresent(target)) throw Engine::ArgumentException("Cannot bind to null target");
        return target;
    }

    const TTarget target;
};

} // namespace ZEV::MVVM
