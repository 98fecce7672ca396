#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ValueHelper.h"
#include "mvvm/mvvm/ValueWatcher.h"

namespace ZEV::MVVM {

// A watcher whose source is an observable value: it converts the source's value (none gives the
// default of TOutput without converting) and, while on, converts again and announces at every update
// of the source, reading the source's Value anew. Setup moves the subscription to the new source.
template <class TInput, class TOutput>
class ObservableValueWatcher<TInput, TOutput> : public ValueWatcher<std::shared_ptr<IObservableValue<TInput>>, TOutput> {
    using Watcher = ValueWatcher<std::shared_ptr<IObservableValue<TInput>>, TOutput>;

public:
    using Source = std::shared_ptr<IObservableValue<TInput>>;
    using Converter = std::function<TOutput(const TInput&)>;

    ObservableValueWatcher(Converter convert, Source initialSource, bool convertInConstructor)
        : Watcher(Unwrapping(std::move(convert)), std::move(initialSource), convertInConstructor) {}
    ~ObservableValueWatcher() override { StopListening(); }

protected:
    void OnSwitchOn() override {
        Watcher::OnSwitchOn();
        if (this->source)
            sourceHandle =
                this->source->AddUpdateListener(this->life.Bind(this, &ObservableValueWatcher::OnSourceUpdate));
    }
    void OnSwitchOff() override {
        Watcher::OnSwitchOff();
        StopListening();
    }

private:
    static typename Watcher::Converter Unwrapping(Converter convert) {
        return [convert = std::move(convert)](const Source& source) {
            return source ? convert(source->Value()) : TOutput{};
        };
    }
    void OnSourceUpdate(const TInput&) { this->Reconvert(); }
    void StopListening() {
        if (!sourceHandle) return;
        this->source->RemoveUpdateListener(sourceHandle);
        sourceHandle = 0;
    }

    Engine::EventHandle sourceHandle = 0;
};

// A watcher that passes its source's value through unchanged.
template <class T>
class ObservableValueWatcher<T> : public ObservableValueWatcher<T, T> {
public:
    explicit ObservableValueWatcher(std::shared_ptr<IObservableValue<T>> initialSource)
        : ObservableValueWatcher<T, T>(ValueHelper::Identity<T>, std::move(initialSource), true) {}
};

} // namespace ZEV::MVVM
