#include "game/context/ContextWrapper.h"

#include "engine/base/Exceptions.h"

#include <typeinfo>

namespace Tarsk {

namespace {
// A type no context registers: looking it up walks every nested context.
struct NoSuchSystem {};

struct LookUp {
    bool& flag;
    explicit LookUp(bool& f) : flag(f) {
        if (flag) throw Engine::InvalidOperationException("Detected cycle in Context hierarchy");
        flag = true;
    }
    ~LookUp() { flag = false; }
    LookUp(const LookUp&) = delete;
    LookUp& operator=(const LookUp&) = delete;
};
} // namespace

ContextWrapper::ContextWrapper(std::shared_ptr<IContext> context) : context(std::move(context)) {
    if (!this->context) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'context')");
    // A miss walks the whole hierarchy below the context: a wrapper on the way that comes back round
    // refuses the cycle now rather than at some later look-up.
    (void)this->context->Get(std::type_index(typeid(NoSuchSystem)));
}

std::shared_ptr<Systems::ISystem> ContextWrapper::Get(std::type_index type) const {
    LookUp guard(lookingUp);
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
