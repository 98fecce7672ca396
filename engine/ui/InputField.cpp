/*
 * Keeps a text within its limit, mirrors it in a label and tracks whether the field is being
 * edited. Typing and the setters share one path through Set, which limits, compares, shows and
 * then notifies. A line break, a deselection or disabling ends the edit through
 * DeactivateInputField, so onEndEdit runs once per edit.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Text.h"

namespace Engine {

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ <= 0) return text;
    std::u16string units = Text::ToUtf16(text);
    if (static_cast<int>(units.size()) <= characterLimit_) return text;
    // With a limit of 3, "ab" plus a character outside the basic plane is 4 units; the cut leaves
    // half of that character, which is then dropped, giving "ab".
    units.resize(static_cast<std::size_t>(characterLimit_));
    // A cut after the first half of a surrogate pair drops the whole character.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return Text::ToUtf8(units);
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Compared after limiting, so typing into a full field raises no event.
    if (text_ == text) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(text_);
}

void InputField::SetTextComponent(const Ref<TextLabel>& label) {
    textComponent_ = label;
    Show();
}

void InputField::Show() {
    if (textComponent_) textComponent_->SetText(text_);
}

void InputField::ActivateInputField() {
    if (!CanBeUsed()) return;
    focused_ = true;
}

void InputField::Type(std::string_view typed) {
    if (!focused_ || readOnly_ || !CanBeUsed()) return;
    std::string added;
    for (char c : typed) {
        if ((c == '\n' || c == '\r') && lineType_ != LineType::MultiLineNewline) {
            // Text before the break is stored first so that onEndEdit receives it; whatever
            // follows the break is dropped.
            if (!added.empty()) SetText(text_ + added);
            DeactivateInputField();
            return;
        }
        added.push_back(c);
    }
    if (!added.empty()) SetText(text_ + added);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace Engine

// The stored fields of InputField's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::InputField, Selectable, text_, characterLimit_, lineType_, readOnly_,
                             textComponent_)
