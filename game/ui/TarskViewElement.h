#pragma once
// The base of the game's view elements: a view element showing a std::shared_ptr<TViewModel>, with a
// binding generator made on first use.
#include <memory>

#include "game/ui/BindingGenerator.h"
#include "mvvm/mvvm/ViewElement.h"

namespace Tarsk::ViewModels {

template <class TViewModel>
class TarskViewElement : public ZEV::MVVM::ViewElement<std::shared_ptr<TViewModel>> {
public:
    // The same generator on every read.
    Views::BindingGenerator& Bind() {
        if (!bind) bind = std::make_unique<Views::BindingGenerator>(*this);
        return *bind;
    }

protected:
    TarskViewElement() = default;

private:
    std::unique_ptr<Views::BindingGenerator> bind;
};

// An empty view element; the window base with its back button lives in Tarsk::Views.
template <class TViewModel>
class TarskWindow : public ZEV::MVVM::ViewElement<std::shared_ptr<TViewModel>> {
protected:
    TarskWindow() = default;
};

} // namespace Tarsk::ViewModels
