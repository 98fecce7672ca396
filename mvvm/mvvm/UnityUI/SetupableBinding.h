#pragma once
#include <memory>
#include <utility>

#include "core/base/ISetupable.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Sets anything setupable (a watcher, a modifiable value, a child view element) up with each value.
template <class T>
class SetupableBinding : public TargetBinding<std::shared_ptr<Base::ISetupable<T>>, T> {
public:
    using Setupable = std::shared_ptr<Base::ISetupable<T>>;

    SetupableBinding(Setupable target, std::shared_ptr<IObservableValue<T>> source)
        : TargetBinding<Setupable, T>(std::move(target), std::move(source)) {}
    SetupableBinding(Setupable target, T value) : TargetBinding<Setupable, T>(std::move(target), std::move(value)) {}

protected:
    void DoBind(const T& value) override { this->Target()->Setup(value); }
};

} // namespace ZEV::MVVM::UnityUI
