#include "metagame/screens/ShopItemPreviewView.h"

// The stored fields of ShopItemPreviewView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ShopItemPreviewView, TarskWindow<ViewModels::ShopItemPreviewViewModel>)
