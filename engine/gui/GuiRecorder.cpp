/*
 * Keeps one process-wide state in which scripted answers wait for the controls they fit. A test
 * queues answers; when a control is recorded, the first matching answer is removed and decides the
 * call's result, and the call joins the current pass. A new pass drops the calls and restarts the
 * text field count but keeps unused answers, so these can still be met in a later pass.
 */
#include "engine/gui/GuiRecorder.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Engine {

namespace {

struct Answer {
    GuiControl control;
    std::string text; // a button's or toggle's caption, or the typed text
    int index = -1;   // a text field's position in its pass
};

class GuiState {
public:
    static GuiState& Get() {
        static GuiState state;
        return state;
    }

    void BeginPass() {
        calls.clear();
        textFields = 0;
        ++passes;
    }

    void Record(GuiCall call) {
        switch (call.control) {
        case GuiControl::Button: call.result = Take(GuiControl::Button, call.text); break;
        // A click flips the passed value: true becomes false with a matching answer and stays true
        // without one.
        case GuiControl::Toggle: call.result = Take(GuiControl::Toggle, call.text) ? !call.value : call.value; break;
        case GuiControl::TextField: {
            call.resultText = call.text;
            auto it = std::find_if(answers.begin(), answers.end(), [this](const Answer& a) {
                // Fields are matched by their order in the pass, not by their text: index 1 is met
                // by the second field, when textFields is 1.
                return a.control == GuiControl::TextField && a.index == textFields;
            });
            if (it != answers.end()) {
                call.resultText = it->text;
                answers.erase(it);
            }
            // Counts fields without an answer too, or later indexes would shift.
            ++textFields;
            break;
        }
        default: break;
        }
        calls.push_back(std::move(call));
    }

    void Reset() {
        calls.clear();
        answers.clear();
        textFields = 0;
        passes = 0;
        // Assigned in place, so references handed out by Skin() stay valid and see the defaults.
        skin = GuiSkin();
    }

    std::vector<GuiCall> calls;
    std::vector<Answer> answers;
    int textFields = 0;
    int passes = 0;
    GuiSkin skin;

private:
    GuiState() {
        // Just before the OnGUI calls of the scene runtime's layout-phase pass.
        Application::AddFrameHook(FramePhase::Layout, 999, [this] { BeginPass(); });
        Application::AddResetHook([this] { Reset(); });
    }

    // Uses up one answer per call, oldest first: two presses queued for one caption answer two
    // calls.
    bool Take(GuiControl control, const std::string& text) {
        auto it = std::find_if(answers.begin(), answers.end(),
                               [&](const Answer& a) { return a.control == control && a.text == text; });
        if (it == answers.end()) return false;
        answers.erase(it);
        return true;
    }
};

// Registered at start-up, so that the very first frame begins a pass like every later one.
[[maybe_unused]] const bool registered = (GuiState::Get(), true);

} // namespace

void GuiRecorder::BeginPass() { GuiState::Get().BeginPass(); }
int GuiRecorder::passCount() { return GuiState::Get().passes; }
const std::vector<GuiCall>& GuiRecorder::calls() { return GuiState::Get().calls; }

// The pointer leads into the calls vector, so the next recorded call or new pass can invalidate
// it.
const GuiCall* GuiRecorder::Find(GuiControl control, std::string_view text) {
    for (const auto& call : GuiState::Get().calls)
        if (call.control == control && call.text == text) return &call;
    return nullptr;
}

std::vector<GuiCall> GuiRecorder::CallsOf(GuiControl control) {
    std::vector<GuiCall> out;
    for (const auto& call : GuiState::Get().calls)
        if (call.control == control) out.push_back(call);
    return out;
}

void GuiRecorder::PressButton(std::string text) {
    GuiState::Get().answers.push_back({GuiControl::Button, std::move(text)});
}

void GuiRecorder::ClickToggle(std::string text) {
    GuiState::Get().answers.push_back({GuiControl::Toggle, std::move(text)});
}

void GuiRecorder::TypeText(int textFieldIndex, std::string text) {
    GuiState::Get().answers.push_back({GuiControl::TextField, std::move(text), textFieldIndex});
}

// A count left after a pass means some answer has met no matching control yet.
std::size_t GuiRecorder::pendingAnswers() { return GuiState::Get().answers.size(); }

void GuiRecorder::Record(GuiCall call) { GuiState::Get().Record(std::move(call)); }
GuiSkin& GuiRecorder::Skin() { return GuiState::Get().skin; }

} // namespace Engine
