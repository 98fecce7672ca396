#pragma once
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/ComplexSwitchable.h"
#include "core/base/IDestroyable.h"
#include "core/base/ISwitchable.h"
#include "engine/ui/UIBehaviour.h"
#include "mvvm/mvvm/IViewElement.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

template <class... T>
class ViewElement;

// A UI component that switches the bindings registered with it.
template <>
class ViewElement<> : public Engine::UIBehaviour {
public:
    virtual void RegisterBinding(const std::shared_ptr<Base::ISwitchable>& binding) = 0;
};

// A UI component that shows one view model: its view model and the bindings CreateBindings made are
// switched on, in that order, while the element is active and enabled, and off when it is not.
// Screens derive from it and override CreateBindings (calling the base first).
template <class T>
class ViewElement<T> : public ViewElement<>, public virtual IViewElement<T> {
public:
    // Tears down the shown view model's bindings and shows the new one (none shows nothing).
    void Setup(T newViewModel) override {
        switchable.Off();
        ClearBindings();
        viewModel = std::move(newViewModel);
        if (Base::IsPresent(viewModel)) {
            if (auto child = AsSwitchable(viewModel)) switchable.Add(child);
            CreateBindings();
        }
        if (isActiveAndEnabled()) switchable.On();
    }

    // Switched on at once when the element is on; a binding that is also an IDestroyable is destroyed
    // with the element's bindings.
    void RegisterBinding(const std::shared_ptr<Base::ISwitchable>& binding) override {
        switchable.Add(binding);
        if (auto destroyable = std::dynamic_pointer_cast<Base::IDestroyable>(binding))
            destroyables.push_back(std::move(destroyable));
    }

protected:
    void OnEnable() override { switchable.On(); }
    void OnDisable() override { switchable.Off(); }
    void OnDestroy() override { ClearBindings(); }

    virtual void CreateBindings() {}

    // Destroys the destroyable bindings, then switches every child off and drops them all, the view
    // model included.
    void ClearBindings() {
        std::vector<std::shared_ptr<Base::IDestroyable>> destroying;
        destroying.swap(destroyables);
        for (const auto& destroyable : destroying) destroyable->Destroy();
        switchable.Clear();
    }

    T viewModel{};

private:
    static std::shared_ptr<Base::ISwitchable> AsSwitchable(const T& value) {
        if constexpr (Base::detail::IsSharedPtr<T>::value) {
            using E = typename T::element_type;
            if constexpr (std::is_convertible_v<E*, Base::ISwitchable*>)
                return value;
            else if constexpr (std::is_polymorphic_v<E>)
                return std::dynamic_pointer_cast<Base::ISwitchable>(value);
        }
        return nullptr;
    }

    Base::ComplexSwitchable switchable;
    std::vector<std::shared_ptr<Base::IDestroyable>> destroyables;
};

} // namespace ZEV::MVVM
