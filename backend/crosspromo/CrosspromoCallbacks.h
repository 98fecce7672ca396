#pragma once
#include <functional>

namespace ZevCommon::Crosspromo {

// Runs when an icon has been shown.
using CrosspromoShowCallback = std::function<void()>;
// Runs when the player taps the icon.
using CrosspromoClickCallback = std::function<void()>;

} // namespace ZevCommon::Crosspromo
