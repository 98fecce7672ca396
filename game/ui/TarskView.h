#pragma once
// The base of the game's views that need the view's destroy token: a view element showing a
// std::shared_ptr<TViewModel>, with a binding generator made on first use.
#include <memory>

#include "game/context/IContext.h"
#include "game/ui/BindingGenerator.h"
#include "ui/connector/BaseViewMVVM.h"

namespace Tarsk::Views {

template <class TViewModel>
class TarskView : public ZEV::LibraryConnector::BaseViewMVVM<std::shared_ptr<IContext>, TViewModel> {
public:
    // The same generator on every read.
    BindingGenerator& Bind() {
        if (!bind) bind = std::make_unique<BindingGenerator>(*this);
        return *bind;
    }

protected:
    TarskView() = default;

private:
    std::unique_ptr<BindingGenerator> bind;
};

} // namespace Tarsk::Views
