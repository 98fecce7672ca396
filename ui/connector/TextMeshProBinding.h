/*
 * Declares a one-way string binding for a label: TargetBinding holds the target and the value, and
 * the subclass adds only the write, so nothing here reads the label back.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/ui/TextLabel.h"
#include "mvvm/mvvm/TargetBinding.h"

namespace ZEV::LibraryConnector {

// Sets the label's text.
class TextMeshProBinding : public MVVM::TargetBinding<Engine::Ref<Engine::TextLabel>, std::string> {
public:
    TextMeshProBinding(Engine::Ref<Engine::TextLabel> target, std::shared_ptr<MVVM::IObservableValue<std::string>> source);
    TextMeshProBinding(Engine::Ref<Engine::TextLabel> target, std::string value);

protected:
    void DoBind(const std::string& value) override;
};

} // namespace ZEV::LibraryConnector
