#pragma once
// Shows a one-time tooltip the first time each of seven screens opens, remembers in stored preferences
// (integers) which were shown, and reports the tutorial's start and end once each. An opened window
// counts as the first screen of the table whose view model it is or derives from.
#include <memory>
#include <string>
#include <vector>

#include "game/context/System.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/systems/IAnalytics.h"
#include "metagame/systems/ITutorialSystem.h"

namespace Tarsk::Systems {

class TutorialSystem : public System, public virtual ITutorialSystem {
public:
    TutorialSystem();

    void ShowTutorialTip(const std::string& tutorialId) override;
    void CheckTutorialProgress() override;
    bool WasShown(const std::string& prefsKey) const override;

    const std::vector<std::string>& AllPrefsKeys() const { return allPrefsKeys; }

protected:
    void CreateImpl(const std::shared_ptr<IContext>& context) override;

private:
    void OnWindowOpened(const std::shared_ptr<ViewModels::TarskWindowViewModel<>>& viewModel);

    std::shared_ptr<ITooltipSystem> tooltips;
    std::shared_ptr<IAnalytics> analytics;
    std::vector<std::string> allPrefsKeys;
};

} // namespace Tarsk::Systems
