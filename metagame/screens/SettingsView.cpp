#include "metagame/screens/SettingsView.h"

// The stored fields of SettingsView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::SettingsView, TarskWindow<ViewModels::SettingsViewModel>)
