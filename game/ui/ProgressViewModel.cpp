/*
 * Builds the text and progress observables a view binds to. One constructor derives both from a
 * model through watchers, the other computes them once and stores them as constants.
 */
#include "game/ui/ProgressViewModel.h"

#include "engine/base/Format.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace ZEV::MVVM {

ProgressViewModel::ProgressViewModel(std::shared_ptr<Tarsk::IContext> context, ProgressModel model)
    : TarskViewModel(std::move(context)) {
    // The lambda captures this to reach GetText, so the watcher must not outlive the view model.
    text = WatchModel([this](const ProgressModel& m) { return GetText(m.Value(), m.MaxValue()); }, model);
    progress = WatchModel([](const ProgressModel& m) { return m.Progress(); }, model);
}

ProgressViewModel::ProgressViewModel(std::shared_ptr<Tarsk::IContext> context, float value, float maxValue)
    : TarskViewModel(std::move(context)) {
    text = std::make_shared<ModifiableValue<std::string>>(GetText(value, maxValue));
    // The minimum is 0 here: 3 of 10 gives 0.3, beside the text "3/10".
    progress = std::make_shared<ModifiableValue<float>>(ProgressModel::Of(value, 0, maxValue));
}

std::string ProgressViewModel::GetText(float value, float maxValue) const {
    std::string shown = Engine::ToString(value);
    shown += '/';
    shown += Engine::ToString(maxValue);
    return shown;
}

} // namespace ZEV::MVVM
