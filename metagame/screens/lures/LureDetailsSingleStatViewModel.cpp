/*
 * Turns one stat of a lure into a name, a unit and two formatted amounts. The constructor looks
 * the prey up once, then chains watched values: the lure's level selects the content of that level
 * and of the next, and each content is turned into text by CalculateValue. Both amounts go through
 * that one method, so they differ only in the content handed to it. The stat type is fixed at
 * construction and picks the branch in all three switches.
 */
#include "metagame/screens/lures/LureDetailsSingleStatViewModel.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/player/LureModelExtensions.h"
#include "metagame/screens/lures/ViewModelParts.h"

namespace Tarsk::ViewModels {

namespace {

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "LureDetailsSingleStatViewModel", name);
}

Engine::ArgumentOutOfRangeException WrongType() { return Engine::ArgumentOutOfRangeException("type"); }

} // namespace

LureDetailsSingleStatViewModel::LureDetailsSingleStatViewModel(std::shared_ptr<IContext> context,
                                                               std::shared_ptr<Systems::ILureModel> item, Type type)
    : TarskViewModel(context), type(type), lockitSystem(Require<Systems::ILockitSystem>(context, "ILockitSystem")) {
    if (!item) throw Engine::NullReferenceException("LureDetailsSingleStatViewModel: no lure");
    auto content = Require<Systems::IContentSystem>(context, "IContentSystem");
    const auto id = item->Id()->Value();
    // A lure without an id leaves prey null. Both level lookups then return null and the amounts
    // are formatted from zero.
    prey = id ? content->GetPreyContentModel(*id) : nullptr;
    // GetName needs lockitSystem, which the initialiser list has already set. A type outside the
    // enum throws here, before any watcher is made.
    nameText = GetName();
    unitText = GetUnit();

    auto preyContent = prey;
    // Levels past the prey's list have no content.
    auto contentAt = [content, preyContent](int value) -> LevelContent {
        // Levels count from 1: with five entries in lureLevels, 1 to 5 pass, while 0 and 6 give
        // null.
        if (!preyContent || value < 1 || static_cast<std::size_t>(value) > preyContent->lureLevels.size()) return nullptr;
        return content->GetLureLevelContentModel(preyContent, value);
    };
    level = Watch(contentAt, item->Level());
    nextLevel = Watch(
        [contentAt, preyContent](const int& value) -> LevelContent {
            // With five levels, level 4 yields the content of level 5 and level 5 yields null.
            // Testing before adding also keeps value + 1 from overflowing.
            if (!preyContent || value >= static_cast<int>(preyContent->lureLevels.size())) return nullptr;
            return contentAt(value + 1);
        },
        item->Level());
    // The lambda reads the stat type through a raw this, so it must not run once this view model
    // is gone.
    amountText = Watch([this](const LevelContent& value) { return CalculateValue(value); }, level);
    auto current = level;
    // Without next content the current level's content is read at the moment of the call, not when
    // the watcher is made.
    nextAmountText = Watch(
        [this, current](const LevelContent& value) { return CalculateValue(value ? value : current->Value()); },
        nextLevel);
    upgradeStateSwitch = Watch([](const bool& can) { return std::string(can ? "ReadyTo" : "Normal"); },
                               Register(Systems::LureModelExtensions::CanUpgradeWatcher(item, context)));
}

std::string LureDetailsSingleStatViewModel::GetName() const {
    switch (type) {
    case Type::Threat: return lockitSystem->GetLockit(std::string("album_threat"));
    case Type::Spawn: return lockitSystem->GetLockit(std::string("album_spawn"));
    case Type::Hp: return lockitSystem->GetLockit(std::string("album_hp"));
    }
    // Reached only when type holds a number that no enumerator has, such as a cast 3.
    throw WrongType();
}

std::string LureDetailsSingleStatViewModel::GetUnit() const {
    switch (type) {
    case Type::Threat:
    case Type::Hp: return lockitSystem->GetLockit(std::string("pts"));
    case Type::Spawn: return "%";
    }
    throw WrongType();
}

std::string LureDetailsSingleStatViewModel::CalculateValue(const LevelContent& levelContent) const {
    switch (type) {
    case Type::Threat:
        return Engine::Format("{0:N0}", levelContent && levelContent->pointsRange ? levelContent->pointsRange->max : 0);
    // The bonus is printed unscaled beside the "%" unit, so a stored 0.5 means half a percent, not
    // fifty.
    case Type::Spawn: return Engine::Format("{0:N2}", levelContent ? levelContent->spawnBonus : 0.0f);
    case Type::Hp:
        return Engine::Format("{0:N0}",
                              levelContent && levelContent->healthRange ? levelContent->healthRange->max : 0.0f);
    }
    throw WrongType();
}

} // namespace Tarsk::ViewModels
