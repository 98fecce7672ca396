#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/base/ISetupable.h"
#include "engine/scene/Type.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/Intent.h"

namespace ZEV::WindowManager {

template <class... T>
class IntentDefinition;

// What an intent id stands for: the class of the window to create and how to set it up.
template <>
class IntentDefinition<> {
public:
    IntentDefinition(std::string id, Engine::Type windowType) : id_(std::move(id)), windowType_(windowType) {}
    virtual ~IntentDefinition() = default;

    const std::string& Id() const { return id_; }
    const Engine::Type& WindowType() const { return windowType_; }

    // Leaves the window untouched.
    virtual void Setup(const WindowRef& /*window*/, const Intent<>& /*intent*/) {}

private:
    std::string id_;
    Engine::Type windowType_;
};

// Builds the window's model from an Intent<TPayload>'s payload and hands it to a TWindow. A window of
// another class, a plain intent or an intent of another payload type are left alone.
template <class TWindow, class TPayload, class TModel>
class IntentDefinition<TWindow, TPayload, TModel> : public IntentDefinition<> {
    static_assert(std::is_convertible_v<TWindow*, Base::ISetupable<TModel>*>, "TWindow must be an ISetupable<TModel>");

public:
    using Converter = std::function<TModel(const TPayload&)>;

    IntentDefinition(std::string id, Converter converter)
        : IntentDefinition<>(std::move(id), Engine::Type::Of<TWindow>()), converter_(std::move(converter)) {}

    void Setup(const WindowRef& window, const Intent<>& intent) override {
        auto typed = window.template Cast<TWindow>();
        if (!typed) return;
        const auto* withPayload = dynamic_cast<const Intent<TPayload>*>(&intent);
        if (!withPayload) return;
        static_cast<Base::ISetupable<TModel>&>(*typed).Setup(converter_(withPayload->Payload()));
    }

private:
    Converter converter_;
};

} // namespace ZEV::WindowManager
