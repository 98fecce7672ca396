#pragma once
// The level-up window: the level and reward of one level-up notice. Its screen fills it in.
#include <memory>

#include "game/ui/TarskWindowViewModel.h"
#include "messages/messages.pb.h"

namespace Tarsk::ViewModels {

class LevelUpViewModel : public TarskWindowViewModel<> {
public:
    LevelUpViewModel(std::shared_ptr<IContext> context, ::LevelUpInfo info);

    const ::LevelUpInfo& Info() const { return info; }

private:
    ::LevelUpInfo info;
};

} // namespace Tarsk::ViewModels
