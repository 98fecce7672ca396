#include "minigame/prey/BarrierInfoElement.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Tarsk::View {

namespace {

// "{0:0} / {1:0}" written into a buffer of the caller: the gauge changes with every blow, and the
// general formatter builds strings for a float's digits. The formatter rounds a float to 7
// significant digits before the pattern; whole hit points below 10^15 are written here the same way,
// anything else goes to the formatter.
std::string_view GaugeText(float hp, int maxHp, std::array<char, 64>& buffer, std::string& fallback) {
    const double value = hp;
    if (!(value >= 0 && value < 1e15 && value == std::floor(value))) {
        fallback = Engine::Format("{0:0} / {1:0}", hp, maxHp);
        return fallback;
    }
    auto whole = static_cast<std::uint64_t>(value);
    std::uint64_t dropped = 1;
    while (whole / dropped >= 10000000) dropped *= 10;
    if (dropped > 1) whole = (whole / dropped + (whole % dropped >= dropped / 2 ? 1 : 0)) * dropped;
    // Sixteen digits at most, then " / " and an int: well inside the buffer.
    char* at = std::to_chars(buffer.data(), buffer.data() + 32, whole).ptr;
    std::memcpy(at, " / ", 3);
    at = std::to_chars(at + 3, buffer.data() + buffer.size(), maxHp).ptr;
    return {buffer.data(), static_cast<std::size_t>(at - buffer.data())};
}

} // namespace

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
    if (hpText) {
        std::array<char, 64> buffer;
        std::string fallback;
        hpText->SetText(GaugeText(barrier.Hp(), barrier.MaxHp(), buffer, fallback));
    }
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
