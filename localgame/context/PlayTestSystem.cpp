/*
 * Keeps one integer in step between the stored preferences and an observable: creation loads it, a
 * change writes it back.
 */
#include "localgame/context/PlayTestSystem.h"

#include "engine/app/Prefs.h"

namespace Tarsk::Systems {

PlayTestSystem::PlayTestSystem() : preysGroupIndex(std::make_shared<ZEV::MVVM::ModifiableValue<std::int32_t>>(0)) {}

void PlayTestSystem::CreateImpl(const std::shared_ptr<IContext>& context) {
    System::CreateImpl(context);
    preysGroupIndex->Setup(Engine::Prefs::GetInt(PreferenceKey, 0));
}

void PlayTestSystem::ModifyGroupIndex(std::int32_t newIndex) {
    // Stored before the observable changes, so a watcher that reads the preference finds the new
    // index.
    Engine::Prefs::SetInt(PreferenceKey, newIndex);
    Engine::Prefs::Save();
    preysGroupIndex->Setup(newIndex);
}

} // namespace Tarsk::Systems
