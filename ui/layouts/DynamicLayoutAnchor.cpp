/*
 * Picks one scrolling algorithm per anchor and forwards the anchor's requests to it. The first
 * attach walks the shared definition list in order and stores the result, which detaching leaves
 * in place for the next attach. Move requests pass only between attach and detach, while the
 * nearest-element query needs just a layout and an algorithm.
 */
#include "ui/layouts/DynamicLayoutAnchor.h"

#include "engine/app/Application.h"
#include "ui/layouts/DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition.h"
#include "ui/layouts/EmptyDynamicLayoutAnchorAlgorithm.h"

namespace ZEV::Layouts {

std::vector<std::shared_ptr<IDynamicLayoutAnchorAlgorithmDefinition>>& DynamicLayoutAnchor::definitions() {
    // Built on first use, so a registration made during the static initialization of another
    // source file still finds the built-in definition at the front.
    static std::vector<std::shared_ptr<IDynamicLayoutAnchorAlgorithmDefinition>> list{
        std::make_shared<DynamicLayoutAdvancedRectScrollAnchorAlgorithmDefinition>()};
    return list;
}

void DynamicLayoutAnchor::RegisterAlgorithm(
    std::shared_ptr<IDynamicLayoutAnchorAlgorithmDefinition> definition) {
    definitions().push_back(std::move(definition));
}

void DynamicLayoutAnchor::CreateAlgorithm(const Engine::Ref<DynamicLayout>& target) {
    Engine::Ref<DynamicLayoutAnchor> self(this);
    if (Engine::Application::isPlaying()) {
        // A definition may register another while it is asked.
        auto list = definitions();
        for (const auto& definition : list)
            if (definition->Accept(target)) {
                algorithm = definition->Create(self);
                // A definition that accepts but creates nothing does not end the search; the next
                // one is asked.
                if (algorithm) return;
            }
    }
    algorithm = std::make_shared<EmptyDynamicLayoutAnchorAlgorithm>(self);
}

void DynamicLayoutAnchor::OnAttach(const Engine::Ref<DynamicLayout>& target) {
    // The base version is not called, so the flag has to be set here.
    IsAttached = true;
    if (!algorithm) CreateAlgorithm(target);
    algorithm->OnAttach();
}

void DynamicLayoutAnchor::OnDetach(const Engine::Ref<DynamicLayout>&) {
    IsAttached = false;
    if (algorithm) algorithm->OnDetach();
}

void DynamicLayoutAnchor::MoveToElementImmediately(int elementPosition) {
    if (IsAttached && algorithm) algorithm->MoveToElementImmediately(elementPosition);
}

void DynamicLayoutAnchor::MoveToElement(int elementPosition) {
    if (IsAttached && algorithm) algorithm->MoveToElement(elementPosition);
}

int DynamicLayoutAnchor::GetNearestElement(bool takeMovingIntoAccount) {
    if (!layout || !algorithm) return 0;
    return algorithm->GetNearestElement(takeMovingIntoAccount);
}

} // namespace ZEV::Layouts

// The stored fields of DynamicLayoutAnchor's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::DynamicLayoutAnchor, DynamicLayoutExtension, pivot, constrainAnchoring)
