#pragma once
#include <memory>

#include "core/base/BaseSwitchable.h"
#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "game/ui/TarskButton.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::Views {

// While on, every onClick of the button starts the command with the model, without awaiting it; its
// failure goes to the report of unobserved failures. Without a command a click does nothing.
class TarskButtonClickBinding : public ZEV::Base::BaseSwitchable {
public:
    TarskButtonClickBinding(Engine::Ref<TarskButton> button, ZEV::Base::Boxed model,
                            std::shared_ptr<ZEV::Base::ICommand<>> command);
    ~TarskButtonClickBinding() override;

    void Run();

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    Engine::Ref<TarskButton> button;
    ZEV::Base::Boxed model;
    std::shared_ptr<ZEV::Base::ICommand<>> command;
    ZEV::MVVM::ListenerLife life;
    Engine::EventHandle clickHandle = 0;
};

} // namespace Tarsk::Views
