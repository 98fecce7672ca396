#pragma once
#include <memory>
#include <utility>

#include "core/base/ISetupable.h"

namespace Tarsk::Utils::MVVMExtensions {

// Writes a value into a settable observable (or anything set up with a T) through its Setup.
template <class T, class V>
void Modify(ZEV::Base::ISetupable<T>& target, V&& newValue) {
    target.Setup(T(std::forward<V>(newValue)));
}

template <class S, class V>
    requires requires(S& s, V&& v) { s.Setup(std::forward<V>(v)); }
void Modify(const std::shared_ptr<S>& target, V&& newValue) {
    target->Setup(std::forward<V>(newValue));
}

} // namespace Tarsk::Utils::MVVMExtensions
