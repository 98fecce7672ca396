#pragma once
#include "core/base/ISetupable.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/TextLabel.h"
#include "ui/layouts/Examples/NumberModel.h"

namespace ZEV::Layouts::Examples {

// Shows a number in its label.
class NumberElement : public Engine::Behaviour, public ZEV::Base::ISetupable<NumberModel> {
public:
    void Setup(NumberModel model) override;
    // Width and height under the current anchors.
    void SetSize(Engine::Vector2 size);

    Engine::Ref<Engine::TextLabel> text;

    ENGINE_DECLARE_FIELDS(NumberElement)
};

} // namespace ZEV::Layouts::Examples
