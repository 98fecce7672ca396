#include "metagame/screens/ChooseServerView.h"

// The stored fields of ChooseServerView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ChooseServerView, TarskWindow<ViewModels::ChooseServerViewModel>)
