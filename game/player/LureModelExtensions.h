#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/content/AssetBundleEntry.h"
#include "game/content/PreyContentModel.h"
#include "game/context/IContext.h"
#include "game/player/ILureModel.h"
#include "game/player/LureUpgradeAvailability.h"
#include "mvvm/mvvm/FieldWatcher.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::Systems {

// The watchers that screens bind to a lure: its prey's icons, the progress towards the next level and
// whether it can be upgraded. A lure whose prey the content no longer has reads progress 0 and
// availability None. Per-lure watchers come off (multi watchers closed); the caller switches them on.
// Held-lure watchers follow the lure an observable holds and drop the previous lure's watcher.
class LureModelExtensions {
public:
    using LurePtr = std::shared_ptr<ILureModel>;
    using HeldLure = std::shared_ptr<ZEV::MVVM::IObservableValue<LurePtr>>;
    using PreyId = std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::NameSpriteSource>;
    using IconWatcher = ZEV::MVVM::ObservableValueWatcher<std::optional<std::string>, SpriteSource>;
    using PreyContent = Content::Model::Animals::PreyContentModel;
    using IconEntry = std::optional<Content::Model::AssetBundleEntry>;
    // The icon entry of the prey content to show.
    using IconSelector = IconEntry PreyContent::*;
    using Context = std::shared_ptr<IContext>;

    // The rules in order: never owned, at the last (or last visible) level, too few lures, price.
    static LureUpgradeAvailability GetUpgradeAvailability(const ILureModel& lure, const Context& context);

    // Always a new sprite source, empty when the prey or the icon is missing.
    static std::shared_ptr<IconWatcher> LureIconWatcher(const PreyId& source, const Context& context,
                                                        IconSelector selector);
    static std::shared_ptr<IconWatcher> LureIconSmallWatcher(const PreyId& source, const Context& context);
    static std::shared_ptr<IconWatcher> LureIconBigWatcher(const PreyId& source, const Context& context);
    static std::shared_ptr<IconWatcher> LureIconCardWatcher(const PreyId& source, const Context& context);
    static std::shared_ptr<IconWatcher> LureTypeIconBigWatcher(const PreyId& source, const Context& context);
    static std::shared_ptr<IconWatcher> LureTypeIconSmallWatcher(const PreyId& source,
                                                                 const Context& context);

    static std::shared_ptr<IconWatcher> IconSmallWatcher(const LurePtr& source, const Context& context);
    static std::shared_ptr<IconWatcher> IconBigWatcher(const LurePtr& source, const Context& context);
    static std::shared_ptr<IconWatcher> IconCardWatcher(const LurePtr& source, const Context& context);
    static std::shared_ptr<IconWatcher> TypeIconBigWatcher(const LurePtr& source, const Context& context);
    static std::shared_ptr<IconWatcher> TypeIconSmallWatcher(const LurePtr& source, const Context& context);

    // None while no lure is held.
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>> IconSmallWatcher(const HeldLure& source,
                                                                                   const Context& context);
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>> IconBigWatcher(const HeldLure& source,
                                                                                 const Context& context);
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>> IconCardWatcher(const HeldLure& source,
                                                                                  const Context& context);
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>> TypeIconBigWatcher(const HeldLure& source,
                                                                                     const Context& context);
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>>
    TypeIconSmallWatcher(const HeldLure& source, const Context& context);

    // Amount over the level's nextLevel, not capped; 0 when nextLevel is 0.
    static std::shared_ptr<ZEV::MVVM::MultiWatcher<float>> ProgressWatcher(const LurePtr& source,
                                                                           const Context& context);
    // Announces only changes; follows the lure, the wallets and the tokens the prey's level costs name.
    static std::shared_ptr<ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>>
    UpgradeWatcher(const LurePtr& source, const Context& context);
    // None while no lure is held.
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<LureUpgradeAvailability>>
    UpgradeWatcher(const HeldLure& source, const Context& context);
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>> CanUpgradeWatcher(const LurePtr& source,
                                                                            const Context& context);
    // False while no lure is held.
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>> CanUpgradeWatcher(const HeldLure& source,
                                                                            const Context& context);
    // CanUpgradeWatcher's value and updates, over one availability watcher that every caller for the
    // same lure, context, player and content model shares while any holds it: screens that each count
    // all the player's lures evaluate each lure once per change instead of once per screen.
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>> SharedCanUpgradeWatcher(const LurePtr& source,
                                                                                  const Context& context);

private:
    static std::shared_ptr<ZEV::MVVM::FieldWatcher<SpriteSource>>
    HeldIconWatcher(const HeldLure& source, const Context& context, IconSelector selector);
};

} // namespace Tarsk::Systems
