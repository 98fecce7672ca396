#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Hands every applied value to a handler (the target).
template <class T>
class ActionBinding : public TargetBinding<std::function<void(const T&)>, T> {
public:
    using Handler = std::function<void(const T&)>;

    ActionBinding(Handler target, std::shared_ptr<IObservableValue<T>> source)
        : TargetBinding<Handler, T>(std::move(target), std::move(source)) {}

protected:
    void DoBind(const T& value) override { this->Target()(value); }
};

} // namespace ZEV::MVVM::UnityUI
