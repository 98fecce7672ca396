/*
 * Draws a chooser in two parts: scene buttons for the configurations and an immediate-mode panel
 * for the one being edited. Setup works out the sizes and rebuilds the buttons; a tap fires the
 * item's command, and OnGUI reads the edited configuration afresh on each pass, so the panel
 * follows the choice without a listener. Field edits go into the configuration model during the
 * pass that draws them. In development builds the scroll position is kept in the preferences.
 */
#include "metagame/screens/server/ChooseServerView.h"

#include <utility>

#include "core/base/Boxed.h"
#include "engine/app/Prefs.h"
#include "engine/app/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/math/Mathf.h"
#include "engine/ui/TextLabel.h"
#include "metagame/screens/ScreenTemplateParts.h"

namespace Tarsk::Views {

using ViewModels::ChooseServerViewModel;

namespace {

Engine::Rect At(int x, int y, int width, int height) {
    return Engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height));
}

// A style of the skin's control, or a plain one, made once.
void Ensure(std::optional<Engine::GuiStyle>& style, const Engine::GuiStyle& from) {
    if (!style) style = from;
}

} // namespace

// The five-character cap keeps the sum at 99999 at most, so the int cannot overflow before the
// range check. "8080" builds up as 8, 80, 808, 8080; "08080" gives 8080 too, "70000" fails the
// last check, and a sign or a space fails at its character.
std::optional<int> ChooseServerView::ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return std::nullopt;
    return value;
}

// The base takes the view model first because BuildList reads it from there, and the sizes come
// before leftColumn, which is made from them.
void ChooseServerView::Setup(std::shared_ptr<ChooseServerViewModel> newViewModel) {
    TarskWindow<ChooseServerViewModel>::Setup(std::move(newViewModel));
    WorkOutSizes();
    leftColumn = At(spacing, spacing, spacing + buttonWidth, Engine::Screen::height() - 2 * spacing);
    BuildList();
}

Engine::Task<> ChooseServerView::OnEnter(Engine::CancellationToken cancellationToken) {
    TarskWindow<ChooseServerViewModel>::OnEnter(std::move(cancellationToken)).Forget();
    return {};
}

void ChooseServerView::WorkOutSizes() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    buttonWidth = width / 3;
    buttonHeight = height / 16;
    lineHeight = height / 12;
    elemWidth = height / 5;
    spacing = height / 100;

    Ensure(textStyle, Engine::GuiStyle());
    const Engine::GuiSkin& skin = Engine::Gui::skin();
    Ensure(boxStyle, skin.box);
    Ensure(buttonStyle, skin.button);
    Ensure(textFieldStyle, skin.textField);
    Ensure(toggleStyle, skin.toggle);
    const int fontSize = Engine::Mathf::RoundToInt(static_cast<float>(lineHeight) / 2.5f);
    // Runs on every call, not just when the styles are made, so the text size follows a change of
    // screen height.
    for (auto* style : {&textStyle, &boxStyle, &buttonStyle, &textFieldStyle, &toggleStyle}) {
        (*style)->fontSize = fontSize;
        (*style)->normal.textColor = Engine::Color::white();
    }
}

void ChooseServerView::BuildList() {
    // The old buttons and the old scroll listener go before the early return, so a second call
    // does not double them and a call without a view model leaves the list empty.
    for (const auto& button : listButtons)
        if (button) Engine::Object::Destroy(button->sceneObject());
    listButtons.clear();
    if (scrollRect && scrollHandle) {
        scrollRect->onValueChanged().Remove(scrollHandle);
        scrollHandle = 0;
    }
    const auto& vm = this->viewModel;
    if (!vm || !serverSelectionButton || !serverList) return;

    for (const auto& item : *vm->ConfigsList()) {
        if (!item) continue;
        auto copy = Engine::Object::Instantiate(serverSelectionButton->sceneObject(), serverList);
        copy->SetActive(true);
        if (auto label = copy->GetComponentInChildren<Engine::TextLabel>(true)) label->SetText(item->Id()->Value());
        auto button = copy->GetComponent<Engine::Button>();
        // The handler holds the item weakly: the button does not keep it alive, and a tap after
        // the item is gone does nothing.
        std::weak_ptr<ViewModels::ConnectionConfigListItemViewModel> weak = item;
        button->onClick().Add([weak] {
            if (auto tapped = weak.lock()) tapped->Clicked()->Fire(ZEV::Base::Boxed(tapped)).Forget();
        });
        listButtons.push_back(button);
    }

    if (!scrollRect) return;
    scrollHandle = scrollRect->onValueChanged().Add(life.Bind(this, &ChooseServerView::OnScrolled));
    if (vm->StoresOnDevice())
        scrollRect->SetVerticalNormalizedPosition(Engine::Prefs::GetFloat(ChooseServerViewModel::SCROLL_KEY, 1.0f));
}

void ChooseServerView::OnScrolled(Engine::Vector2) {
    const auto& vm = this->viewModel;
    if (vm && vm->StoresOnDevice() && scrollRect)
        Engine::Prefs::SetFloat(ChooseServerViewModel::SCROLL_KEY, scrollRect->verticalNormalizedPosition());
}

void ChooseServerView::OnGUI() {
    const auto& vm = this->viewModel;
    if (!vm) return;
    WorkOutSizes();
    const int screenWidth = Engine::Screen::width();
    const int screenHeight = Engine::Screen::height();
    const int panelX = static_cast<int>(leftColumn.x() + leftColumn.width());
    const int panelY = spacing;
    const int panelWidth = screenWidth - spacing - panelX;
    const int panelHeight = screenHeight - 2 * spacing;

    const auto& edit = vm->EditedConfig()->Value();
    const std::shared_ptr<ViewModels::ConnectionConfigModel> model = edit ? edit->Model()->Value() : nullptr;
    // Without a chosen model the pass ends here, with neither the panel nor its CONNECT button
    // drawn.
    if (!model) return;

    Engine::Gui::Box(At(panelX, panelY, panelWidth, panelHeight), "Config: " + model->Id()->Value(), *boxStyle);

    int labelX = panelX + spacing;
    int labelY = panelY + lineHeight + spacing;
    const int fieldX = labelX + spacing + elemWidth;
    const int fieldWidth = panelWidth - 2 * elemWidth;
    // These lambdas capture labelY by reference, so next() moves the rows that follow: on a screen
    // 1080 pixels high the first row is at 110 (10 + 90 + 10) and each later one 100 further down.
    auto label = [&] { return At(labelX, labelY, elemWidth, lineHeight); };
    auto field = [&] { return At(fieldX, labelY, fieldWidth, lineHeight); };
    auto next = [&] { labelY += lineHeight + spacing; };
    auto textRow = [&](const char* name, const ViewModels::ConnectionConfigModel::Value<std::string>& value) {
        Engine::Gui::Label(label(), name, *textStyle);
        value->Setup(Engine::Gui::TextField(field(), value->Value(), *textFieldStyle));
        next();
    };
    // The number is drawn from the model on every pass and written back only when ParsePort takes
    // the text. Typing a 1 after 8080 gives 80801, which is refused, so the model keeps 8080 and
    // the next pass draws that again.
    auto numberRow = [&](const char* name, const ViewModels::ConnectionConfigModel::Value<int>& value) {
        Engine::Gui::Label(label(), name, *textStyle);
        const std::string typed = Engine::Gui::TextField(field(), std::to_string(value->Value()), *textFieldStyle);
        if (const std::optional<int> port = ParsePort(typed)) value->Setup(*port);
        next();
    };

    textRow("host", model->Host());
    numberRow("port", model->Port());
    textRow("path", model->Path());
    textRow("http url", model->HttpUrl());
    textRow("asset bundles", model->AssetBundlesUrl());
    textRow("sos host", model->SosHost());
    numberRow("sos port", model->SosPort());

    model->OverrideAuthId()->Setup(
        Engine::Gui::Toggle(label(), model->OverrideAuthId()->Value(), "override auth", *toggleStyle));
    // Read after the toggle's result is stored, so the id field appears in the same pass that
    // switches it on. There is no next() in between, as both stand on one row.
    if (model->OverrideAuthId()->Value())
        model->AuthId()->Setup(Engine::Gui::TextField(field(), model->AuthId()->Value(), *textFieldStyle));

    const Engine::Rect connect =
        At(panelX + panelWidth / 2 - buttonWidth / 2, panelHeight - buttonHeight - spacing, buttonWidth, buttonHeight);
    if (Engine::Gui::Button(connect, "CONNECT", *buttonStyle)) vm->ConnectCommand()->Fire(ZEV::Base::Boxed()).Forget();
}

std::string ChooseServerView::Address() { return Templates::Address("ChooseServerView"); }

Engine::Ref<Engine::SceneObject> ChooseServerView::CreateTemplate() {
    using namespace Templates;
    auto window = Engine::SceneObject::CreateUI("ChooseServerView");
    window->SetActive(false);
    auto view = window->AddComponent<ChooseServerView>();
    auto list = Child("ServerList", window->transform());
    auto scroll = list->AddComponent<Engine::ScrollRect>();
    auto viewport = Child("Viewport", list->transform());
    auto content = Child("Content", viewport->transform());
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    view->scrollRect = scroll;
    view->serverList = content->rectTransform();
    auto button = PlainButton("ServerButton", window->transform());
    Text("Text", button->transform());
    // Kept inactive as a pattern only; BuildList activates each copy it makes.
    button->sceneObject()->SetActive(false);
    view->serverSelectionButton = button;
    window->SetActive(true);
    return window;
}

void ChooseServerView::RegisterTemplate() {
    Engine::Assets::RegisterTemplate(Address(), [] { return CreateTemplate(); });
}

} // namespace Tarsk::Views

// The stored fields of ChooseServerView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ChooseServerView, TarskWindow<ViewModels::ChooseServerViewModel>, scrollRect, serverList, serverSelectionButton)
