/*
 * Declares a colour binding for a label that takes its value from an observable only; unlike the
 * text binding, it has no constructor for a fixed value.
 */
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/TextLabel.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

// Sets the label's colour, all four channels.
class TextMeshProColorBinging : public MVVM::TargetBinding<Engine::Ref<Engine::TextLabel>, Engine::Color> {
public:
    TextMeshProColorBinging(Engine::Ref<Engine::TextLabel> target,
                            std::shared_ptr<MVVM::IObservableValue<Engine::Color>> source);

protected:
    void DoBind(const Engine::Color& value) override;
};

} // namespace ZEV::LibraryConnector
