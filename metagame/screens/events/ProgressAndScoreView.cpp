/*
 * Moves the block back to first child whenever an update finds a sibling before it; without a
 * parent, or when already first, nothing is touched.
 */
#include "metagame/screens/events/ProgressAndScoreView.h"

#include "engine/scene/Transform.h"

namespace Tarsk::Code::Metagame::States::Events {

void ProgressAndScoreView::Update() {
    const auto at = transform();
    if (at->parent() && at->GetSiblingIndex() != 0) at->SetAsFirstSibling();
}

} // namespace Tarsk::Code::Metagame::States::Events

// ProgressAndScoreView stores no fields of its own.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Metagame::States::Events::ProgressAndScoreView, Engine::Behaviour)
