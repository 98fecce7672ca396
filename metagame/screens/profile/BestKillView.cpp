#include "metagame/screens/profile/BestKillView.h"

// The stored fields of BestKillView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BestKillView, Engine::UIBehaviour, button)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::BestKillViewWrapper, ViewWrapper<BestKillView>)
