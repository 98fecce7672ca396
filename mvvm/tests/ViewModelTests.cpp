/*
 * Checks how a view model keeps a group of watchers, switches them together and connects its
 * members to a model by name. On and Off count holders, so the watchers switch with the first On
 * and the last Off, in the order they were registered. Watch and WatchStr create a watcher and
 * register it in one step. RegisterModel pairs declared members of the view model with equally
 * named ones of the model, using the field tables defined below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/ViewModel.h"
#include "mvvm/mvvm/Watch.h"

using namespace ZEV::MVVM;

namespace {

using IntValue = ModifiableValue<int>;

// Logs its switching under a name.
struct Probe : ZEV::Base::BaseSwitchable {
    // The log is kept by reference, so it has to outlive the probe; the test declares it before
    // the view model for that reason.
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnSwitchOn() override { log.push_back(name + " on"); }
    void OnSwitchOff() override { log.push_back(name + " off"); }
    std::vector<std::string>& log;
    std::string name;
};

TEST(ViewModel, SwitchesItsWatchersInRegistrationOrderWithItsFirstAndLastHolder) {
    std::vector<std::string> log;
    ViewModel viewModel;
    viewModel.Register(std::make_shared<Probe>(log, "a"));
    auto b = viewModel.Register(std::make_shared<Probe>(log, "b"));
    viewModel.On();
    // The second On just adds a holder, so no second "a on" appears.
    viewModel.On();
    EXPECT_EQ(log, (std::vector<std::string>{"a on", "b on"}));
    viewModel.Off();
    EXPECT_TRUE(viewModel.IsOn()) << "one holder still holds it";
    EXPECT_EQ(log.size(), 2u);
    viewModel.Register(std::make_shared<Probe>(log, "c"));
    EXPECT_EQ(log.back(), "c on") << "registered while on";
    viewModel.Off();
    EXPECT_EQ(log, (std::vector<std::string>{"a on", "b on", "c on", "a off", "b off", "c off"}));

    Engine::ScopedLogCapture capture;
    // Registering b a second time writes a log message that names its type, not its name "b". The
    // capture has to exist before this call to see it.
    viewModel.Register(b);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Log, "DUPLICATE Probe"));
    // After Clear the view model holds no probes, so the On that follows leaves the log at its six
    // lines.
    viewModel.Clear();
    viewModel.On();
    EXPECT_EQ(log.size(), 6u);
}

TEST(ViewModel, RegisterReturnsPlainValuesUntouched) {
    ViewModel viewModel;
    auto plain = std::make_shared<IntValue>(1);
    // A plain value has nothing to switch, so Register simply gives back the same pointer.
    EXPECT_EQ(viewModel.Register(plain), plain);
    auto watcher = viewModel.WatchStr(plain);
    viewModel.On();
    plain->Setup(2);
    EXPECT_EQ(watcher->Value(), "2");
}

TEST(ViewModel, WatchActionRunsAtEachSwitchOnAndOnChangesWhileOn) {
    ViewModel viewModel;
    auto source = std::make_shared<IntValue>(1);
    std::vector<int> seen;
    // The lambda returns nothing, so this works as an action with no derived value. It sees 1 at
    // switch-on and 2 as a change; 3 is lost while off, and the next switch-on delivers the latest
    // value, 4.
    viewModel.Watch([&](const int& v) { seen.push_back(v); }, source);
    EXPECT_TRUE(seen.empty()) << "nothing at construction";
    viewModel.On();
    source->Setup(2);
    viewModel.Off();
    source->Setup(3);
    source->Setup(4);
    viewModel.On();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));

    // The view model is on, so the new watcher follows at once: 4 gives 8, and the later 5 gives
    // 10.
    auto doubled = viewModel.Watch([](const int& v) { return v * 2; }, source);
    EXPECT_EQ(doubled->Value(), 8);
    source->Setup(5);
    EXPECT_EQ(doubled->Value(), 10);
}

TEST(ViewModel, AWatcherOfAnotherWatcherSeesItsFreshValueWhenRegisteredAfterIt) {
    ViewModel viewModel;
    auto source = std::make_shared<IntValue>(1);
    auto first = viewModel.Watch([](const int& v) { return v + 1; }, source);
    // The chain is source, first, second, so 2 becomes 3 and then 30.
    auto second = viewModel.Watch([](const int& v) { return v * 10; }, first);
    viewModel.On();
    source->Setup(2);
    EXPECT_EQ(second->Value(), 30);
    viewModel.Off();
    source->Setup(5);
    // Registration order matters here: first converts 5 to 6 before second reads it and gets 60.
    // In the reverse order second would convert the stale 3.
    viewModel.On();
    EXPECT_EQ(second->Value(), 60);
}

// A model whose members are found by name.
struct PlayerModel {
    // Keeps the modifiable type so that a test can call Setup; level exposes the same object as a
    // plain observable.
    std::shared_ptr<IntValue> levelValue = std::make_shared<IntValue>(7);
    std::shared_ptr<IObservableValue<int>> level = levelValue;
    std::shared_ptr<IObservableValue<int>> coins;
    ENGINE_DECLARE_FIELDS(PlayerModel)
};
void PlayerModel::DeclareFields(Engine::FieldList<PlayerModel>& f) {
    // Lookup goes by these names. The coins member is declared although its pointer is null, which
    // separates a missing value from an absent member.
    f.Member("level", &PlayerModel::level).Member("coins", &PlayerModel::coins);
}
struct OtherModel {
    std::shared_ptr<IObservableValue<int>> level = std::make_shared<IntValue>(1);
    ENGINE_DECLARE_FIELDS(OtherModel)
};
void OtherModel::DeclareFields(Engine::FieldList<OtherModel>& f) { f.Member("level", &OtherModel::level); }

class PlayerViewModel : public ViewModel {
public:
    // These watchers start without a source and so hold 0 until a model supplies one.
    std::shared_ptr<ValueWatcher<int>> level = std::make_shared<ValueWatcher<int>>(nullptr);
    std::shared_ptr<ValueWatcher<int>> coins = std::make_shared<ValueWatcher<int>>(nullptr);
    std::shared_ptr<ValueWatcher<int>> missing = std::make_shared<ValueWatcher<int>>(nullptr);
    std::shared_ptr<ValueWatcher<int>> onlyOther = std::make_shared<ValueWatcher<int>>(nullptr);
    std::shared_ptr<ValueWatcher<int>> unmarked = std::make_shared<ValueWatcher<int>>(nullptr);
    std::shared_ptr<ValueWatcher<int>> Shown() const { return shown; }
    std::shared_ptr<ValueWatcher<int>> shown = std::make_shared<ValueWatcher<int>>(nullptr);
    ENGINE_DECLARE_FIELDS(PlayerViewModel)
};

void PlayerViewModel::DeclareFields(Engine::FieldList<PlayerViewModel>& f) {
    f.Inherit<ViewModel>();
    // Declared ahead of the fields, yet expected last in the watch list, because properties come
    // after fields. The explicit "level" is needed as the model has no member called "Shown".
    ZEV::MVVM::Watch::Property(f, "Shown", &PlayerViewModel::Shown, ZEV::MVVM::Watch("level"));
    ZEV::MVVM::Watch::Member(f, "level", &PlayerViewModel::level);
    ZEV::MVVM::Watch::Member(f, "coins", &PlayerViewModel::coins);
    ZEV::MVVM::Watch::Member(f, "missing", &PlayerViewModel::missing);
    // The second argument limits the match to OtherModel, so the "level" of a PlayerModel is not
    // taken.
    ZEV::MVVM::Watch::Member(f, "onlyOther", &PlayerViewModel::onlyOther,
                             ZEV::MVVM::Watch("level", &Engine::FieldTable::Of<OtherModel>()));
    // Declared as an ordinary member without a Watch, so it does not enter the watch list.
    f.Member("unmarked", &PlayerViewModel::unmarked);
}

TEST(ViewModel, RegisterModelSetsWatchedMembersUpByNameAndSkipsWhatDoesNotFit) {
    const auto& list = WatchRepository::GetWatchList(Engine::FieldTable::Of<PlayerViewModel>());
    std::vector<std::string> order;
    for (const auto& entry : list) order.push_back(entry.TargetName());
    // The last two names belong to onlyOther and Shown, both aimed at "level"; unmarked is absent.
    EXPECT_EQ(order, (std::vector<std::string>{"level", "coins", "missing", "level", "level"}))
        << "fields first in declaration order, then properties";

    auto viewModel = std::make_shared<PlayerViewModel>();
    auto model = std::make_shared<PlayerModel>();
    viewModel->RegisterModel(model);
    viewModel->On();
    EXPECT_EQ(viewModel->level->Value(), 7);
    EXPECT_EQ(viewModel->Shown()->Value(), 7);
    EXPECT_FALSE(viewModel->coins->IsOn()) << "a missing model value is skipped";
    EXPECT_FALSE(viewModel->missing->IsOn()) << "an absent model member is skipped";
    EXPECT_FALSE(viewModel->onlyOther->IsOn()) << "a model of another type is skipped";
    model->levelValue->Setup(8);
    EXPECT_EQ(viewModel->level->Value(), 8);

    auto other = std::make_shared<OtherModel>();
    viewModel->RegisterModel(other);
    EXPECT_TRUE(viewModel->onlyOther->IsOn()) << "registered while on";
    EXPECT_EQ(viewModel->onlyOther->Value(), 1);
    // A null model is accepted and must not throw.
    viewModel->RegisterModel(std::shared_ptr<PlayerModel>());
}

TEST(ViewModel, RegisterModelNeedsTheRunTimeTypeToDeclareItsFields) {
    // This class inherits the members but declares no fields of its own. The lookup uses the
    // run-time type, so it throws instead of falling back to the base table.
    class Undeclared : public PlayerViewModel {};
    Undeclared viewModel;
    EXPECT_THROW(viewModel.RegisterModel(std::make_shared<PlayerModel>()), Engine::InvalidOperationException);
}

} // namespace
