#pragma once
#include <memory>

#include "core/base/BaseSwitchable.h"
#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "game/ui/Tooltip.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::Views {

// While on, a long press on the tooltip element starts the command with the model, without awaiting it.
class TooltipBinding : public ZEV::Base::BaseSwitchable {
public:
    TooltipBinding(Engine::Ref<Tooltip> tooltip, ZEV::Base::Boxed model, std::shared_ptr<ZEV::Base::ICommand<>> command);
    ~TooltipBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    Engine::Ref<Tooltip> tooltip;
    ZEV::Base::Boxed model;
    std::shared_ptr<ZEV::Base::ICommand<>> command;
    ZEV::MVVM::ListenerLife life;
    Engine::EventHandle handle = 0;
};

} // namespace Tarsk::Views
