#pragma once
// Rebuilds a dynamic layout from a fresh adapter at its first switch-on and whenever a watched value
// updates: at once while on, once at the next switch-on for updates while off. The watchers stay on
// while the binding is off, until Destroy.
#include <functional>
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "core/base/ComplexSwitchable.h"
#include "core/base/IDestroyable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"
#include "ui/layouts/DynamicLayout.h"

namespace ZEV::LibraryConnector {

class DynamicLayoutBinding : public Base::BaseSwitchable, public Base::IDestroyable {
public:
    using AdapterFactory = std::function<std::shared_ptr<Layouts::Adapter>()>;

    DynamicLayoutBinding(Engine::Ref<Layouts::DynamicLayout> layout, AdapterFactory createAdapter);

    // Rebuilds at every update of the value (not at this call); returns the binding for chaining.
    // Takes any observable value class S (an IObservableValue<T>).
    template <class S> DynamicLayoutBinding& ListenForChange(std::shared_ptr<S> value) {
        using T = MVVM::ObservedType<S>;
        std::shared_ptr<MVVM::IObservableValue<T>> source = std::move(value);
        auto watcher = std::make_shared<MVVM::ObservableValueWatcher<T, bool>>([](const T&) { return true; },
                                                                               std::move(source), true);
        watcher->AddUpdateListener([this](const bool&) { Bind(); });
        watchers->Add(watcher);
        return *this;
    }

    // The watched values no longer rebuild the layout; the switch state stays.
    void Destroy() override;

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    void Bind();

    // Owned here only, so their handlers never outlive the binding.
    const std::shared_ptr<Base::ComplexSwitchable> watchers;
    const Engine::Ref<Layouts::DynamicLayout> layout;
    const AdapterFactory createAdapter;
    bool bindOnSwitchOn = true;
};

} // namespace ZEV::LibraryConnector
