#include "game/context/ContextWrapper.h"

#include "engine/base/Exceptions.h"

namespace Tarsk {

ContextWrapper::ContextWrapper(std::shared_ptr<IContext> context) : context(std::move(context)) {
    if (!this->context) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'context')");
}

std::shared_ptr<Systems::ISystem> ContextWrapper::Get(std::type_index type) const {
    return context->Get(type);
}

std::vector<std::type_index> ContextWrapper::Keys() const {
    return context->Keys();
}

void ContextWrapper::Reload() {
    context->Reload();
}

Engine::Task<Engine::Scene> ContextWrapper::LoadScene(std::string name, Engine::LoadSceneMode mode) {
    return context->LoadScene(std::move(name), mode);
}

Code::Signals::SignalLocator& ContextWrapper::Signals() {
    return context->Signals();
}

} // namespace Tarsk
