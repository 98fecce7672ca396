#pragma once
// The ranking window lives in metagame/screens/ranking/; this header keeps its former name for the
// test kits that still include it.
#include "metagame/screens/ranking/RankingScreenView.h"

namespace Tarsk::Views {
using RankingScreenView = ::Tarsk::Code::Metagame::States::RankingScreen::RankingScreenView;
}
