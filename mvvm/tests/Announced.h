#pragma once
#include <vector>

#include "mvvm/mvvm/IObservableValue.h"

namespace ZEV::MVVM::Testing {

// Records what an observable value announces.
template <class T>
struct Announced {
    explicit Announced(IObservableValue<T>& watcher) {
        watcher.AddUpdateListener([this](const T& v) { values.push_back(v); });
    }
    std::vector<T> values;
};

} // namespace ZEV::MVVM::Testing
