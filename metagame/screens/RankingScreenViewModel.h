#pragma once
// The ranking screen. Its screen fills it in.
#include <memory>
#include <optional>
#include <string>

#include "game/ui/TarskWindowViewModel.h"

namespace Tarsk::ViewModels {

class RankingScreenViewModel : public TarskWindowViewModel<> {
public:
    explicit RankingScreenViewModel(std::shared_ptr<IContext> context);
    // Opened on a location and, when given, a prey.
    RankingScreenViewModel(std::shared_ptr<IContext> context, std::optional<std::string> locationId,
                           std::optional<std::string> preyId);

    const std::optional<std::string>& LocationId() const { return locationId; }
    const std::optional<std::string>& PreyId() const { return preyId; }

private:
    std::optional<std::string> locationId;
    std::optional<std::string> preyId;
};

} // namespace Tarsk::ViewModels
