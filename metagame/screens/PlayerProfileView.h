#pragma once
// The profile window lives in metagame/screens/profile/; this header keeps its former path for the
// test kits that still include it.
#include "metagame/screens/profile/PlayerProfileView.h"
