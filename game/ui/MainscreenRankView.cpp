#include "game/ui/MainscreenRankView.h"

// The stored fields of MainscreenRankView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::States::Mainscreen::MainscreenRankView, Engine::UIBehaviour, button)
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::States::Mainscreen::MainscreenRankViewWrapper,
                             Views::ViewWrapper<MainscreenRankView>)
