#pragma once
// Publishes the screen's safe area (screen pixels, origin at the bottom-left corner), read from the
// engine once per frame; observers hear of it only when it changes. (0, 0, 0, 0) until the first
// update.
#include <memory>

#include "engine/math/Rect.h"
#include "game/context/System.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Systems {

class NotchSystem : public System {
public:
    NotchSystem() = default;

    std::shared_ptr<ZEV::MVVM::IObservableValue<Engine::Rect>> SafeArena() const { return safeArena; }

protected:
    void OnUpdateImpl() override;

private:
    std::shared_ptr<ZEV::MVVM::ModifiableValue<Engine::Rect>> safeArena =
        std::make_shared<ZEV::MVVM::ModifiableValue<Engine::Rect>>(Engine::Rect(0, 0, 0, 0));
};

} // namespace Tarsk::Systems
