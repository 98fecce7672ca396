/*
 * Holds the server configurations, the one being edited, and the commands that choose and connect.
 * The constructor makes a list item per configuration, lays stored values over the records, then
 * picks the edited one by its stored index. Choosing an item swaps the edited configuration;
 * connecting writes the edits back through Save and opens the loading window with the chosen
 * model. The preferences are used only in a development build; otherwise the configurations stand
 * as given and the first one is edited.
 */
#include "metagame/screens/server/ChooseServerViewModel.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/base/DelegateCommand.h"
#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "game/context/GameSettings.h"
#include "game/ui/IWindowSystem.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/loading/LoadingViewModel.h"

namespace Tarsk::ViewModels {

namespace {

using Json = nlohmann::ordered_json;

// A missing context or missing settings counts as no development build, so nothing is then read
// from or written to the device.
bool IsDevelopmentBuild(const std::shared_ptr<IContext>& context) {
    auto settings = context ? context->Get<Project::Settings::GameSettings>() : nullptr;
    return settings && settings->isDev;
}

void Rejected(const std::string& key, const std::string& member) {
    Engine::Debug::LogWarning("ChooseServerViewModel.Load: \"" + member + "\" under " + key +
                              " has the wrong type or is out of range; the configuration keeps its value");
}

// The member's value when it has the field's JSON type (and, for a number, is whole and within the
// field's range: 1e12 and 8300.5 are floating-point numbers in JSON and are refused).
template <class T> std::optional<T> Accepted(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        // Without this branch a bool would fall to the number tests, where a stored 1 fits and
        // would be read as true.
        if (value.is_boolean()) return value.get<bool>();
    } else if (value.is_number_unsigned()) {
        // The parser holds a non-negative integer as unsigned, and it is compared in 64 bits
        // before the cast: for a 32-bit int field, 3000000000 exceeds 2147483647 and is refused
        // rather than wrapped. Negative numbers take the next branch.
        const auto whole = value.get<std::uint64_t>();
        if (whole <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(whole);
    } else if (value.is_number_integer()) {
        const auto whole = value.get<std::int64_t>();
        if (whole >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            whole <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(whole);
    }
    return std::nullopt;
}

// An absent member leaves the field as it is without a message, while a present one of the wrong
// type, null included, also leaves it but logs a warning.
template <class T> void Read(const Json& object, const char* member, T& field, const std::string& key) {
    const auto found = object.find(member);
    if (found == object.end()) return;
    if (std::optional<T> value = Accepted<T>(*found))
        field = std::move(*value);
    else
        Rejected(key, member);
}

} // namespace

ChooseServerViewModel::ChooseServerViewModel(std::shared_ptr<IContext> context,
                                             std::vector<std::shared_ptr<ConnectionConfigModel>> configs_)
    : TarskWindowViewModel<>(context), configs(std::move(configs_)), gameContext(context),
      storesOnDevice(IsDevelopmentBuild(context)) {
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate =
        std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context());
    selectedCommand = std::make_shared<ZEV::Base::DelegateCommand<Item>>(gate, [this](Item item) { OnSelected(item); });
    connectCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](std::shared_ptr<const void> argument) { OnConnect(std::move(argument)); });

    // Nothing is skipped here, not even a null entry, so positions in configsList match those in
    // configs: OnSelected stores a position from the first and the constructor uses it on the
    // second.
    for (const auto& model : configs)
        configsList->Add(std::make_shared<ConnectionConfigListItemViewModel>(model, selectedCommand));
    Load();
    const int index = storesOnDevice ? Engine::Prefs::GetInt(LAST_SERVER_INDEX_KEY, 0) : 0;
    std::shared_ptr<ConnectionConfigModel> edited;
    // An index outside the list, such as a stored 4 with three configurations, leaves no model to
    // edit; OnConnect then only logs a warning.
    if (index >= 0 && index < static_cast<int>(configs.size())) edited = configs[static_cast<std::size_t>(index)];
    editedConfig->Setup(std::make_shared<ConnectionConfigEditViewModel>(edited));
}

void ChooseServerViewModel::Load() {
    if (!storesOnDevice) return;
    for (const auto& model : configs) {
        if (!model || !model->Data()) continue;
        Engine::Ref<Systems::ConnectionConfig> record = model->Data();
        // The key is fetched before the read, which may replace the record's id.
        const std::string key = record->GetPlayerPrefsKey();
        if (Engine::Prefs::HasKey(key)) ReadStoredRecord(*record, Engine::Prefs::GetString(key), key);
        model->Update(record);
    }
}

void ChooseServerViewModel::ReadStoredRecord(Systems::ConnectionConfig& record, const std::string& text,
                                             const std::string& key) {
    // Parsed without exceptions, so no reader message (which could quote the text) is ever made.
    const Json object = Json::parse(text, nullptr, false);
    // Text that fails to parse comes back as a discarded value; valid JSON of another kind, such
    // as an array or a number, is turned away by the second test.
    if (object.is_discarded() || !object.is_object()) {
        Engine::Debug::LogWarning("ChooseServerViewModel.Load: the stored text under " + key +
                                  " is not a JSON object; the configuration keeps its values");
        return;
    }
    Read(object, "id", record.id, key);
    Read(object, "host", record.host, key);
    Read(object, "port", record.port, key);
    Read(object, "path", record.path, key);
    Read(object, "encrypted", record.encrypted, key);
    Read(object, "httpUrl", record.httpUrl, key);
    Read(object, "assetBundlesUrl", record.assetBundlesUrl, key);
    Read(object, "useProductionPins", record.useProductionPins, key);
    Read(object, "sosHost", record.sosHost, key);
    Read(object, "sosPort", record.sosPort, key);
    Read(object, "overrideAuthId", record.overrideAuthId, key);
    Read(object, "authId", record.authId, key);
}

void ChooseServerViewModel::Save() {
    std::vector<Engine::Ref<Systems::ConnectionConfig>> records;
    for (const auto& model : configs) {
        if (!model) continue;
        model->Synchronize();
        records.push_back(model->Data());
    }
    if (storesOnDevice) Systems::ConnectionConfig::SaveAll(records);
}

void ChooseServerViewModel::OnSelected(const Item& item) {
    if (!item) return;
    editedConfig->Setup(std::make_shared<ConnectionConfigEditViewModel>(item->Model()->Value()));
    // An item with no place in the list is still edited, but its negative index is not stored.
    const int index = configsList->IndexOf(item);
    if (storesOnDevice && index >= 0) Engine::Prefs::SetInt(LAST_SERVER_INDEX_KEY, index);
}

void ChooseServerViewModel::OnConnect(std::shared_ptr<const void>) {
    const auto& edit = editedConfig->Value();
    std::shared_ptr<ConnectionConfigModel> model = edit ? edit->Model()->Value() : nullptr;
    if (!model) {
        Engine::Debug::LogWarning("ChooseServerViewModel.OnConnect: no configuration is chosen");
        return;
    }
    // The model and the context are both settled before Save, so a connect that cannot go on
    // stores nothing. Save then synchronizes the models before the loading window is given the
    // chosen one.
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("ChooseServerViewModel.OnConnect: the game context is gone");
    Save();
    auto loading = std::make_shared<LoadingViewModel>(context, std::move(model));
    ChangeWindow<Views::LoadingView>(std::move(loading)).Forget();
}

} // namespace Tarsk::ViewModels
