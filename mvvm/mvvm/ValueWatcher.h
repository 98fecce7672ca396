#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/BaseSwitchable.h"
#include "core/base/IObservable.h"
#include "core/base/ISetupable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "mvvm/mvvm/ValueHelper.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

template <class... T>
class ValueWatcher;
template <class... T>
class ObservableValueWatcher;

// A switchable value converted from a source. While on it reconverts and announces whenever the
// source signals (a source that is an IObservable: a model that signals its own changes); while off
// it keeps its last value and ignores the source. Switching converts but announces nothing: a
// consumer that switches on after it reads Value itself.
template <class TInput, class TOutput>
class ValueWatcher<TInput, TOutput> : public Base::BaseSwitchable,
                                      public BaseObservableValue<TOutput>,
                                      public virtual Base::ISetupable<TInput> {
public:
    using Converter = std::function<TOutput(const TInput&)>;

    // Converts at once only when asked to; otherwise Value is the default until the first switch-on.
    ValueWatcher(Converter convert, TInput initialSource, bool convertInConstructor)
        : source(std::move(initialSource)), convert(std::move(convert)), observable(ObservableOf(source)) {
        if (convertInConstructor) value = this->convert(source);
    }
    ~ValueWatcher() override { StopObserving(); }

    const TOutput& Value() const override { return value; }

    // Moves to the new source: converts it, follows its signal from now on (not the old source's),
    // and announces once when the watcher is on.
    void Setup(TInput newSource) override {
        const bool wasOn = this->IsOn();
        this->Off();
        source = std::move(newSource);
        observable = ObservableOf(source);
        value = convert(source);
        if (wasOn) this->On();
        if (this->IsOn() && Base::IsPresent(source)) this->update.Invoke(value);
    }

protected:
    void OnSwitchOn() override {
        value = convert(source);
        if (observable)
            observableHandle = observable->AddUpdateListener(life.Bind(this, &ValueWatcher::OnObservableUpdate));
    }
    void OnSwitchOff() override { StopObserving(); }

    // Converts the current source again and announces the result, without comparing with the old one.
    void Reconvert() {
        value = convert(source);
        this->update.Invoke(value);
    }

    TOutput value{};
    TInput source;
    Converter convert;
    // The source itself when it signals its own changes, otherwise none.
    std::shared_ptr<Base::IObservable> observable;
    ListenerLife life;

private:
    static std::shared_ptr<Base::IObservable> ObservableOf(const TInput& input) {
        if constexpr (Base::detail::IsSharedPtr<TInput>::value) {
            using E = typename TInput::element_type;
            if constexpr (std::is_convertible_v<E*, Base::IObservable*>)
                return input;
            else if constexpr (std::is_polymorphic_v<E>)
                return std::dynamic_pointer_cast<Base::IObservable>(input);
        }
        return nullptr;
    }
    void OnObservableUpdate() { Reconvert(); }
    void StopObserving() {
        if (!observableHandle) return;
        observable->RemoveUpdateListener(observableHandle);
        observableHandle = 0;
    }

    Engine::EventHandle observableHandle = 0;
};

// A watcher of an observable value that passes the value through unchanged.
template <class T>
class ValueWatcher<T> : public ObservableValueWatcher<T, T> {
public:
    explicit ValueWatcher(std::shared_ptr<IObservableValue<T>> initialSource)
        : ObservableValueWatcher<T, T>(ValueHelper::Identity<T>, std::move(initialSource), true) {}
};

} // namespace ZEV::MVVM

#include "mvvm/mvvm/ObservableValueWatcher.h"
