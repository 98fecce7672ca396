#pragma once
#include "core/base/ISetupable.h"

namespace ZEV::MVVM {

template <class... T>
class IViewElement;

// Marks a view element.
template <>
class IViewElement<> {
public:
    virtual ~IViewElement() = default;
};

// A view element that shows a T (usually a view model).
template <class T>
class IViewElement<T> : public virtual IViewElement<>, public virtual Base::ISetupable<T> {};

} // namespace ZEV::MVVM
