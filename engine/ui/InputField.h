#pragma once
// A text the user edits. Setting the text (cut to characterLimit UTF-16 code units, never through a
// surrogate pair; 0 is no limit) shows it in the text component and runs onValueChanged when it
// really changes. Editing: ActivateInputField focuses the field (when it can be used), Type inserts
// typed text at the end (a line feed in a single-line field ends the edit instead), and
// DeactivateInputField ends the edit, running onEndEdit with the text. Being selected (a press on it)
// focuses it and losing the selection ends the edit. A read-only field takes focus but no typing.
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

class InputField : public Selectable {
public:
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    Ref<TextLabel> textComponent() const { return textComponent_; }
    void SetTextComponent(const Ref<TextLabel>& label);

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void Type(std::string_view typed);
    void DeactivateInputField();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(InputField)

protected:
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Ref<TextLabel> textComponent_;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

} // namespace Engine
