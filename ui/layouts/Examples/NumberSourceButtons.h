#pragma once
// The part the two number sources share: one button per definition, each giving every active
// dynamic layout of the loaded scenes an adapter of its own.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Button.h"
#include "ui/layouts/DynamicLayout.h"

namespace ZEV::Layouts::Examples::detail {

using AdapterMap = std::unordered_map<Engine::Ref<DynamicLayout>, std::shared_ptr<Adapter>>;

// A copy of `buttonPrefab` under `parent` named `name` (its first label); a click runs `makeAdapter` once
// per active layout, stores the result in `adapters` under the layout and sets it up with it.
void AddDefinitionButton(const Engine::Ref<Engine::Button>& buttonPrefab,
                         const Engine::Ref<Engine::RectTransform>& parent, const std::string& name,
                         Engine::Ref<Engine::Behaviour> owner, AdapterMap& adapters,
                         std::function<std::shared_ptr<Adapter>()> makeAdapter);

std::shared_ptr<Adapter> Find(const AdapterMap& adapters, const Engine::Ref<DynamicLayout>& layout);

} // namespace ZEV::Layouts::Examples::detail
