#pragma once
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

// Carries an observable value (or a fixed value) into one target. The first switch-on applies the
// current value; while on, every update of the source is applied as it comes; a later switch-on
// applies the value again only when it changed while off (compared by ordering; a type without one
// always counts as changed). Subclasses say how a value is applied (DoBind).
template <class TValue>
class BaseBinding : public Base::BaseSwitchable {
public:
    explicit BaseBinding(std::shared_ptr<IObservableValue<TValue>> source) : source(std::move(source)) {}
    explicit BaseBinding(TValue value) : value(std::move(value)) {}
    ~BaseBinding() override { StopListening(); }
    BaseBinding(const BaseBinding&) = delete;
    BaseBinding& operator=(const BaseBinding&) = delete;

    // The one way a value reaches the target; also the handler of the source's update.
    void BindValue(const TValue& v) {
        if (ignoreNextChange) {
            ignoreNextChange = false;
            return;
        }
        wasFirstBind = true;
        DoBind(v);
    }

    // Drops the next value that would be applied.
    void IgnoreNextChange() { ignoreNextChange = true; }

protected:
    void OnSwitchOn() override {
        if (!source) {
            if (!wasFirstBind) BindValue(value);
            return;
        }
        if (!wasFirstBind || DidValueChangeSinceTurnOff()) BindValue(source->Value());
        sourceHandle = source->AddUpdateListener(life.Bind(this, &BaseBinding::BindValue));
    }
    void OnSwitchOff() override {
        if (!source) return;
        if constexpr (Base::DeclaresOrdering<TValue>) valueBeforeTurnOff = source->Value();
        StopListening();
    }

    virtual void DoBind(const TValue& value) = 0;

    virtual bool DidValueChangeSinceTurnOff() {
        if constexpr (Base::DeclaresOrdering<TValue>)
            return !Base::OrderingEquals(valueBeforeTurnOff, source->Value());
        else
            return true;
    }

    const std::shared_ptr<IObservableValue<TValue>> source;
    const TValue value{};
    bool ignoreNextChange = false;
    // Only kept for types with an ordering; the others always count as changed.
    TValue valueBeforeTurnOff{};
    bool wasFirstBind = false;

private:
    void StopListening() {
        if (!sourceHandle) return;
        source->RemoveUpdateListener(sourceHandle);
        sourceHandle = 0;
    }

    ListenerLife life;
    Engine::EventHandle sourceHandle = 0;
};

} // namespace ZEV::MVVM
