#include "metagame/screens/loading/ConnectionIssuesView.h"

// The stored fields of ConnectionIssuesView's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Views::ConnectionIssuesView, TarskWindow<ViewModels::ConnectionIssuesViewModel>, title, description, okButton, stateSwitch)
