#pragma once
#include <memory>
#include <string>
#include <utility>

#include "mvvm/mvvm/ObservableValueWatcher.h"

namespace ZEV::MVVM {

// A watcher that shows its source's value as text (ValueHelper::ToString); converts at construction.
template <class T>
class ObservableValueWatcherString : public ObservableValueWatcher<T, std::string> {
public:
    explicit ObservableValueWatcherString(std::shared_ptr<IObservableValue<T>> initialSource)
        : ObservableValueWatcher<T, std::string>(ValueHelper::ToString<T>, std::move(initialSource), true) {}
};

} // namespace ZEV::MVVM
