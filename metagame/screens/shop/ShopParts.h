#pragma once
// Small pieces the shop's view models share.
#include <memory>
#include <string>

#include "engine/base/Format.h"
#include "game/context/IContext.h"
#include "game/context/ILockitSystem.h"

namespace Tarsk::ViewModels::ShopParts {

// The key's text; without a lockit system (a context that shows no texts) an empty text.
inline std::string Localised(const std::shared_ptr<Systems::ILockitSystem>& lockit, const std::string& key) {
    return lockit ? lockit->GetLockit(key) : std::string();
}

inline std::string OnOff(bool on) { return on ? "on" : "off"; }

// Every "{X}" of the text replaced by the number in decimal.
inline std::string ReplaceX(std::string text, int value) {
    const std::string number = Engine::ToString(value);
    for (std::size_t at = text.find("{X}"); at != std::string::npos; at = text.find("{X}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

} // namespace Tarsk::ViewModels::ShopParts
