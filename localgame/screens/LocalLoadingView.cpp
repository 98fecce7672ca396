#include "localgame/screens/LocalLoadingView.h"

// The stored fields of LocalLoadingView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::LocalLoadingView, TarskWindow<ViewModels::LocalLoadingViewModel>)
