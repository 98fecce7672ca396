#include "metagame/screens/ShopView.h"

// The stored fields of ShopView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopView, TarskWindow<ViewModels::ShopViewModel>)
