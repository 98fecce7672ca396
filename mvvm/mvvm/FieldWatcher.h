#pragma once
#include <memory>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "mvvm/mvvm/FieldWatcherBuilder.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

// The entry to field watchers: FieldWatcher<>::From(model) is the root link over a model reference;
// WithField and Convert add links, Build ends the chain in a watcher.
template <>
class FieldWatcher<> {
public:
    FieldWatcher() = delete;

    template <class Source>
    static std::shared_ptr<FieldWatcherBuilder<ObservedType<Source>>> From(const std::shared_ptr<Source>& model) {
        using TModel = ObservedType<Source>;
        return std::make_shared<FieldWatcherBuilder<TModel>>(std::shared_ptr<IObservableValue<TModel>>(model), nullptr);
    }
};

// The end of a field watcher chain as a switchable value. It takes every value its link pushes (also
// while off), except one equal by ordering to the current value, and announces it while on. Switching
// on refreshes the chain from the root, which announces when the refreshed result differs.
template <class TValue>
class FieldWatcher<TValue> : public Base::BaseSwitchable, public BaseObservableValue<TValue> {
public:
    explicit FieldWatcher(std::shared_ptr<FieldWatcherBuilder<TValue>> builder)
        : builder(std::move(builder)), value(this->builder->Value()) {
        this->builder->SubscribeUpdate(life.Bind(this, &FieldWatcher::OnUpdate));
    }

    const TValue& Value() const override { return value; }

protected:
    void OnSwitchOn() override { builder->On(); }
    void OnSwitchOff() override { builder->Off(); }

private:
    void OnUpdate(const TValue& newValue) {
        if (Base::SameByOrdering(newValue, value)) return;
        value = newValue;
        if (this->IsOn()) this->update.Invoke(value);
    }

    std::shared_ptr<FieldWatcherBuilder<TValue>> builder;
    TValue value;
    ListenerLife life;
};

template <class TValue>
std::shared_ptr<FieldWatcher<TValue>> FieldWatcherBuilder<TValue>::Build() {
    return std::make_shared<FieldWatcher<TValue>>(this->shared_from_this());
}

} // namespace ZEV::MVVM
