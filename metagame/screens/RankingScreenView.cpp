#include "metagame/screens/RankingScreenView.h"

// The stored fields of RankingScreenView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::RankingScreenView, TarskWindow<ViewModels::RankingScreenViewModel>)
