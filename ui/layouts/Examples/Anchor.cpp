/*
 * Connects the two buttons in Awake; a click parses the input field and passes the position to the
 * anchors found at that moment.
 */
#include "ui/layouts/Examples/Anchor.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "ui/layouts/DynamicLayoutAnchor.h"

namespace ZEV::Layouts::Examples {

void Anchor::Awake() {
    // The listeners hold a reference and test it, since a button may outlive this component.
    Engine::Ref<Anchor> self(this);
    if (moveButton)
        moveButton->onClick().Add([self] {
            if (self) self->Move(false);
        });
    if (moveImmediatelyButton)
        moveImmediatelyButton->onClick().Add([self] {
            if (self) self->Move(true);
        });
}

void Anchor::Move(bool immediately) {
    // Parsed once before the loop, so a failure comes before the first anchor has moved.
    const int position = Engine::ParseInt(positionInput ? positionInput->text() : std::string());
    for (const auto& anchor : GetComponentsInChildren<DynamicLayoutAnchor>()) {
        if (immediately)
            anchor->MoveToElementImmediately(position);
        else
            anchor->MoveToElement(position);
    }
}

} // namespace ZEV::Layouts::Examples

// The stored fields of Anchor's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Examples::Anchor, Engine::Behaviour, positionInput, moveButton,
                             moveImmediatelyButton)
