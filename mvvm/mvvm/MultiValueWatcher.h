#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "core/base/ISetupable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace ZEV::MVVM {

// A switchable value computed from two observable values. It computes only while both sources are
// present (otherwise Value keeps what it held); while on, an update of either recomputes and
// announces. Switching on listens again but does not recompute, so a value changed while off shows
// at the next update of a source.
template <class T0, class T1, class T>
class MultiValueWatcher
    : public Base::BaseSwitchable,
      public BaseObservableValue<T>,
      public virtual Base::ISetupable<std::pair<std::shared_ptr<IObservableValue<T0>>, std::shared_ptr<IObservableValue<T1>>>> {
public:
    using Converter = std::function<T(const T0&, const T1&)>;
    using Sources = std::pair<std::shared_ptr<IObservableValue<T0>>, std::shared_ptr<IObservableValue<T1>>>;

    MultiValueWatcher(Converter converter, std::shared_ptr<IObservableValue<T0>> u0,
                      std::shared_ptr<IObservableValue<T1>> u1)
        : u0(std::move(u0)), u1(std::move(u1)), converter(std::move(converter)) {
        Recompute();
    }
    ~MultiValueWatcher() override { StopListening(); }

    const T& Value() const override { return value; }

    void Setup(Sources sources) override {
        const bool wasOn = this->IsOn();
        this->Off();
        u0 = std::move(sources.first);
        u1 = std::move(sources.second);
        Recompute();
        if (wasOn) this->On();
        if (this->IsOn() && u0 && u1) this->update.Invoke(value);
    }

protected:
    void OnSwitchOn() override {
        if (u0) handle0 = u0->AddUpdateListener(life.Bind(this, &MultiValueWatcher::OnUpdate0));
        if (u1) handle1 = u1->AddUpdateListener(life.Bind(this, &MultiValueWatcher::OnUpdate1));
    }
    void OnSwitchOff() override { StopListening(); }

    void Recompute() {
        if (u0 && u1) value = converter(u0->Value(), u1->Value());
    }

    std::shared_ptr<IObservableValue<T0>> u0;
    std::shared_ptr<IObservableValue<T1>> u1;
    Converter converter;
    T value{};
    ListenerLife life;

private:
    void OnUpdate0(const T0&) { Announce(); }
    void OnUpdate1(const T1&) { Announce(); }
    void Announce() {
        Recompute();
        this->update.Invoke(value);
    }
    void StopListening() {
        if (handle0) u0->RemoveUpdateListener(handle0);
        if (handle1) u1->RemoveUpdateListener(handle1);
        handle0 = handle1 = 0;
    }

    Engine::EventHandle handle0 = 0, handle1 = 0;
};

} // namespace ZEV::MVVM
