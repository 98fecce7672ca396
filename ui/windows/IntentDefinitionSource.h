#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/windows/IIntentDefinitionSource.h"
#include "ui/windows/IntentDefinition.h"

namespace ZEV::WindowManager {

// Intent definitions by id (compared exactly, case-sensitive).
class IntentDefinitionSource : public virtual IIntentDefinitionSource {
public:
    // Replaces a definition registered earlier under the same id. Note the order: payload, window,
    // model here; window, payload, model in the definition.
    template <class TPayload, class TWindow, class TModel>
    void Register(const std::string& id, std::function<TModel(const TPayload&)> createModel) {
        idToDefinition[id] = std::make_shared<IntentDefinition<TWindow, TPayload, TModel>>(id, std::move(createModel));
    }

    std::shared_ptr<IntentDefinition<>> GetDefinitionForType(const std::string& id) const override;

private:
    std::unordered_map<std::string, std::shared_ptr<IntentDefinition<>>> idToDefinition;
};

} // namespace ZEV::WindowManager
