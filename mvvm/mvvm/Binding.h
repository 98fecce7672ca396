#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "mvvm/mvvm/BaseBinding.h"

namespace ZEV::MVVM {

// A binding that hands every applied value to a handler.
template <class TValue>
class Binding : public BaseBinding<TValue> {
public:
    using OnBind = std::function<void(const TValue&)>;

    Binding(std::shared_ptr<IObservableValue<TValue>> source, OnBind onBind)
        : BaseBinding<TValue>(std::move(source)), onBind(std::move(onBind)) {}

protected:
    void DoBind(const TValue& value) override { onBind(value); }

private:
    OnBind onBind;
};

} // namespace ZEV::MVVM
