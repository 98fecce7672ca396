#pragma once
// The views of the profile's avatar list and of one avatar, and the list's holder.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/TarskButton.h"
#include "game/ui/TarskStateSwitch.h"
#include "game/ui/TarskViewElement.h"
#include "game/ui/ViewWrapper.h"
#include "metagame/screens/profile/AvatarIconViewModel.h"
#include "metagame/screens/profile/AvatarsViewModel.h"

namespace Tarsk::Views {

class AvatarIconView : public ViewModels::TarskViewElement<ViewModels::AvatarIconViewModel> {
public:
    AvatarIconView() = default;

    ENGINE_DECLARE_FIELDS(AvatarIconView)

    // Serialised.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<StateSwitch::TarskStateSwitch> selectedStateSwitch;
    Engine::Ref<TarskButton> button;

protected:
    void CreateBindings() override;
};

class AvatarsView : public ViewModels::TarskViewElement<ViewModels::AvatarsViewModel> {
public:
    AvatarsView() = default;

    ENGINE_DECLARE_FIELDS(AvatarsView)

    // Serialised: the object whose dynamic layout holds the icons, and the icon template.
    Engine::Ref<Engine::SceneObject> avatars;
    Engine::Ref<AvatarIconView> iconTemplate;

protected:
    void CreateBindings() override;
};

class AvatarsViewWrapper : public ViewWrapper<AvatarsView> {
public:
    AvatarsViewWrapper() = default;
    ENGINE_DECLARE_FIELDS(AvatarsViewWrapper)
};

} // namespace Tarsk::Views
