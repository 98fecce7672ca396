#pragma once
#include <utility>

#include "engine/scene/Behaviour.h"
#include "ui/connector/WindowParts.h"
#include "ui/windows/IWindow.h"

namespace ZEV::LibraryConnector {

// A plain window set up with a model object; its life-cycle steps only record the state.
template <class TModel>
class BaseWindow : public Engine::Behaviour, public WindowParts, public virtual WindowManager::IWindow<TModel> {
public:
    // The model given to Setup; the type's default until then.
    const TModel& Model() const { return model; }

    void Setup(TModel value) override { model = std::move(value); }

    Engine::Task<> OnSetup() override { return {}; }
    Engine::Task<> OnEnter(Engine::CancellationToken /*cancellationToken*/) override {
        currentState = WindowManager::WindowState::Started;
        return {};
    }
    Engine::Task<> OnExit() override {
        MarkExited();
        return {};
    }
    Engine::Task<> Flow() override { return {}; }
    Engine::Task<> OnResume() override {
        currentState = WindowManager::WindowState::Resumed;
        return {};
    }
    Engine::Task<> OnPause() override {
        currentState = WindowManager::WindowState::Paused;
        return {};
    }

    using Self = BaseWindow<TModel>;
    ENGINE_DERIVED_FIELDS(Self, Engine::Behaviour, animations, transparency)

protected:
    // The creation step.
    void Awake() override {
        StartTransparency([this] { transparencyChanged.Invoke(); });
    }

private:
    TModel model{};
};

} // namespace ZEV::LibraryConnector
