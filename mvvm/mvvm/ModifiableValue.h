#pragma once
#include <utility>

#include "core/base/ISetupable.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

// A settable observable value. Setup stores every new value (an equal but distinct instance replaces
// the stored one) and announces it only when Compare finds it different from the old one. Not
// switchable: it announces from construction on, whether or not anyone listens.
template <class T>
class ModifiableValue : public BaseObservableValue<T>, public virtual Base::ISetupable<T> {
public:
    ModifiableValue() = default;
    explicit ModifiableValue(T initialValue) : value(std::move(initialValue)) {}

    const T& Value() const override { return value; }

    void Setup(T newValue) override {
        const bool same = Compare(value, newValue);
        value = std::move(newValue);
        if (!same) this->update.Invoke(value);
    }

    // Whether two values count as the same (see core/base/Ordering.h).
    virtual bool Compare(const T& value1, const T& value2) const { return Base::SameValue(value1, value2); }

private:
    T value{};
};

} // namespace ZEV::MVVM
