#include "metagame/screens/loading/LoadingView.h"

// The stored fields of LoadingView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LoadingView, TarskWindow<ViewModels::LoadingViewModel>)
