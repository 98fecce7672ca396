#include "minigame/prey/BarrierInfoElement.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Tarsk::View {

void BarrierInfoElement::Setup(std::shared_ptr<Model::BarrierModel> value) {
    Unsubscribe();
    model = std::move(value);
    if (!model) throw Engine::ArgumentNullException("model");
    model->update.Add(this, &BarrierInfoElement::OnUpdate);
    model->damaged.Add(this, &BarrierInfoElement::OnDamaged);
    animationSequencer = GetComponent<Engine::SequencePlayer>();
    OnUpdate(*model);
}

void BarrierInfoElement::OnUpdate(Model::BarrierModel& barrier) {
    if (hpText) hpText->SetText(Engine::Format("{0:0} / {1:0}", barrier.Hp(), barrier.MaxHp()));
    if (hpBarRect) {
        hpBarRect->SetAnchorMin(Engine::Vector2(0, 0));
        hpBarRect->SetAnchorMax(Engine::Vector2(barrier.Hp() / static_cast<float>(barrier.MaxHp()), 1));
        hpBarRect->SetOffsetMin(Engine::Vector2(0, 0));
        hpBarRect->SetOffsetMax(Engine::Vector2(0, 0));
    }
}

void BarrierInfoElement::OnDamaged() {
    if (!animationSequencer) return;
    animationSequencer->Rewind();
    animationSequencer->Play();
}

void BarrierInfoElement::Unsubscribe() {
    if (!model) return;
    model->update.Remove(this, &BarrierInfoElement::OnUpdate);
    model->damaged.Remove(this, &BarrierInfoElement::OnDamaged);
}

void BarrierInfoElement::OnDestroy() {
    Unsubscribe();
    model.reset();
}

} // namespace Tarsk::View

// The stored fields of BarrierInfoElement's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::View::BarrierInfoElement, Engine::Behaviour, hpText, hpBarRect)
