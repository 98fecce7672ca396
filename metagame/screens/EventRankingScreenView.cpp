#include "metagame/screens/EventRankingScreenView.h"

// The stored fields of EventRankingScreenView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::EventRankingScreenView,
                             TarskWindow<ViewModels::EventRankingScreenViewModel>)
