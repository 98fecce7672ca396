#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::MVVM::UnityUI {

// Sets the colour of a graphic (an image, a text label or another drawable).
class GraphicColorBinding : public TargetBinding<Engine::Ref<Engine::Graphic>, Engine::Color> {
public:
    GraphicColorBinding(Engine::Ref<Engine::Graphic> target, std::shared_ptr<IObservableValue<Engine::Color>> source);

protected:
    void DoBind(const Engine::Color& value) override;
};

} // namespace ZEV::MVVM::UnityUI
