/*
 * Derives what a buff element displays from a shared buff model and turns clicks into equip,
 * unequip or shop requests. Amount and state are watched, so they follow the model, while the icon
 * and the tooltip id are worked out once in the constructor. A click passes through OnClicked,
 * which checks the stock, to Toggle, which leaves the actual change to the buff system.
 */
#include "game/ui/BuffElementViewModel.h"

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/player/IBuffSystem.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/OpenShopSignal.h"
#include "messages/messages.pb.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {
using Command = ZEV::Base::DelegateCommand<std::shared_ptr<const void>>;
}

std::string BuffElementViewModel::GetState(bool isEquipped, int amount) {
    // The amount is tested first: an equipped buff with amount 0 gives "outofstock", with amount 3
    // "active".
    if (amount == 0) return OUT_OF_STOCK;
    return isEquipped ? ACTIVE : INACTIVE;
}

std::string BuffElementViewModel::GetTooltipId(const Systems::IBuffModel& buffModel) {
    std::string name = ::Buff_Name(buffModel.Id());
    // The range test leaves digits and underscores alone and, unlike tolower, does not depend on
    // the locale.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    name += TOOLTIP;
    return name;
}

BuffElementViewModel::BuffElementViewModel(std::shared_ptr<IContext> context, BuffModel buffModel)
    : TarskViewModel(context), model(std::move(buffModel)) {
    if (!model) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'buffModel')");
    audioFacade = context->Get<Systems::IAudioFacade>();

    amount = Watch([](const int& value) { return Engine::ToString(value); }, model->Amount());
    // Merges two sources into one string. The names given to Add must match those read by
    // GetValue, in type as well.
    auto stateWatcher = std::make_shared<ZEV::MVVM::MultiWatcher<std::string>>(
        [](const ZEV::MVVM::IMultiWatcherState& values) {
            return GetState(values.GetValue<bool>("equipped"), values.GetValue<int>("amount"));
        },
        true);
    stateWatcher->Add(model->Equipped(), "equipped").Add(model->Amount(), "amount").Close();
    state = Register(stateWatcher);
    icon = std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>(
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(model->Icon() ? model->Icon()->assetName
                                                                                : std::string()));

    clicked = std::make_shared<ZEV::Base::DelegateCommand<BuffModel>>(
        context, [this](const BuffModel& buff) { OnClicked(buff ? buff : model); });
    // The weak pointer keeps the command from holding the context alive, and the id is captured by
    // value, so the handler needs neither this object nor the model.
    std::weak_ptr<IContext> weak = context;
    const std::string tooltipId = GetTooltipId(*model);
    tooltipCommand = std::make_shared<Command>(context, [weak, tooltipId](const std::shared_ptr<const void>&) {
        auto found = weak.lock();
        auto tooltips = found ? found->Get<Systems::ITooltipSystem>() : nullptr;
        if (!tooltips) throw Engine::NullReferenceException("BuffElementViewModel: there is no tooltip system");
        tooltips->ShowTooltip(tooltipId);
    });
}

void BuffElementViewModel::OnClicked(const BuffModel& buff) {
    // Stock is checked before the equipped flag, so a buff with none left opens the shop even
    // while equipped.
    if (buff->Amount()->Value() <= 0) {
        if (const auto& context = Context())
            context->Signals().Get<Code::OpenShopSignal>()->Dispatch(Content::Model::Shop::ShopCategory::POWER_UPS);
        return;
    }
    Toggle(buff);
}

void BuffElementViewModel::Toggle(const BuffModel& buff) {
    const auto& context = Context();
    auto buffs = context ? context->Get<Systems::IBuffSystem>() : nullptr;
    // Both checks come before the flag is read, so a missing system throws before a sound is
    // played or a request is sent.
    if (!buffs) throw Engine::NullReferenceException("BuffElementViewModel: there is no buff system");
    if (!audioFacade) throw Engine::NullReferenceException("BuffElementViewModel: there is no audio facade");
    if (buff->Equipped()->Value()) {
        // The sound does not wait for the outcome: the request follows it and its task is not
        // awaited.
        audioFacade->UiElementUnequip();
        buffs->Unequip(buff->Id()).Forget();
    } else {
        audioFacade->UiElementEquipped();
        buffs->Equip(buff->Id()).Forget();
    }
}

} // namespace Tarsk::ViewModels
