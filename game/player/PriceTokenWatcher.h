#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseObservable.h"
#include "core/base/BaseSwitchable.h"
#include "engine/base/Event.h"
#include "game/player/IPlayerModel.h"
#include "game/player/PriceModel.h"

namespace Tarsk {

// Announces when a token a price names changes its amount. The wallet watcher hears only tokens
// added or replaced, so without this a token price stays unaffordable while a held token grows. It
// follows the player's token models for those ids, and the token dictionaries so as to take up a new
// or replaced model. Added to a multi watcher, it is switched with it.
class PriceTokenWatcher : public ZEV::Base::BaseObservable, public ZEV::Base::BaseSwitchable {
public:
    PriceTokenWatcher(std::shared_ptr<Model::IPlayerModel> player, const PriceModel& price);
    ~PriceTokenWatcher() override;

    // Whether the price names any token (else the watcher has nothing to follow).
    bool HasTokens() const { return !preyTokenIds.empty() || !weaponTokenIds.empty(); }

protected:
    void OnSwitchOn() override;
    void OnSwitchOff() override;

private:
    struct Followed {
        std::shared_ptr<ZEV::Base::IObservable> model;
        Engine::EventHandle handle = 0;
    };

    void FollowModels();
    void DropModels();
    void OnDictionaryChanged();

    std::shared_ptr<Model::IPlayerModel> player;
    std::vector<std::string> preyTokenIds;
    std::vector<std::string> weaponTokenIds;
    std::vector<Followed> followed;
    Engine::EventHandle preyDictionaryHandle = 0;
    Engine::EventHandle weaponDictionaryHandle = 0;
    bool listening = false;
};

} // namespace Tarsk
