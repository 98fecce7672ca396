#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM {

// A binding that applies values to its target through a given algorithm.
template <class TTarget, class TValue>
class CustomBinding : public TargetBinding<TTarget, TValue> {
public:
    using Algorithm = std::function<void(const TTarget&, const TValue&)>;

    CustomBinding(TTarget target, std::shared_ptr<IObservableValue<TValue>> source, Algorithm algorithm)
        : TargetBinding<TTarget, TValue>(std::move(target), std::move(source)), algorithm(std::move(algorithm)) {}

protected:
    void DoBind(const TValue& value) override { algorithm(this->Target(), value); }

private:
    Algorithm algorithm;
};

} // namespace ZEV::MVVM
