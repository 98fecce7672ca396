#pragma once
// The development server chooser over the configurations' models, in the settings' order. The stored
// records of the configurations ("ktvr.server.config." + id), the chosen position
// ("last-server-index") and the list's scroll position ("serverListVertScroll") are read and written
// only in development builds (the game settings' isDev; none counts as a release build): a release
// build edits the asset values and stores nothing.
//
// A stored record is outside input: a text that is not a JSON object is ignored whole, and a key
// whose value has the wrong JSON type or lies outside its field's range leaves that field as it was;
// each logs a warning naming the key, never the value.
#include <memory>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "core/base/ObservableList.h"
#include "game/context/ConnectionConfig.h"
#include "game/ui/TarskWindowViewModel.h"
#include "metagame/screens/server/ConnectionConfigEditViewModel.h"
#include "metagame/screens/server/ConnectionConfigListItemViewModel.h"
#include "metagame/screens/server/ConnectionConfigModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ChooseServerViewModel : public TarskWindowViewModel<> {
public:
    using Item = std::shared_ptr<ConnectionConfigListItemViewModel>;
    static constexpr const char* LAST_SERVER_INDEX_KEY = "last-server-index";
    static constexpr const char* SCROLL_KEY = "serverListVertScroll";

    ChooseServerViewModel(std::shared_ptr<IContext> context, std::vector<std::shared_ptr<ConnectionConfigModel>> configs);

    const std::shared_ptr<ZEV::Base::ObservableList<Item>>& ConfigsList() const { return configsList; }
    // Holds an edit view model, on none when the stored position is outside the list.
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigEditViewModel>>>& EditedConfig() const {
        return editedConfig;
    }
    // Fired with a ConnectionConfigListItemViewModel.
    const std::shared_ptr<ZEV::Base::ICommand<>>& SelectedCommand() const { return selectedCommand; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& ConnectCommand() const { return connectCommand; }
    const std::vector<std::shared_ptr<ConnectionConfigModel>>& Configs() const { return configs; }
    // Whether the stored preferences are read and written (a development build).
    bool StoresOnDevice() const { return storesOnDevice; }

    // Each model's record overwritten by its stored text (when there is one), then the model refreshed.
    void Load();
    // Each model synchronised into its record and every record stored under its key, then the stored
    // preferences written (IOException when that fails).
    void Save();
    void OnSelected(const Item& item);
    // Save, then the loading screen on the edited model (not awaited). Without an edited model nothing
    // happens but a warning.
    void OnConnect(std::shared_ptr<const void> argument);

    // The members of the stored JSON text present with the right type and range, into the record.
    static void ReadStoredRecord(Systems::ConnectionConfig& record, const std::string& text, const std::string& key);

private:
    std::shared_ptr<ZEV::Base::ObservableList<Item>> configsList = std::make_shared<ZEV::Base::ObservableList<Item>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigEditViewModel>>> editedConfig =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::shared_ptr<ConnectionConfigEditViewModel>>>();
    std::shared_ptr<ZEV::Base::ICommand<>> selectedCommand;
    std::shared_ptr<ZEV::Base::ICommand<>> connectCommand;
    std::vector<std::shared_ptr<ConnectionConfigModel>> configs;
    std::weak_ptr<IContext> gameContext;
    bool storesOnDevice = false;
};

} // namespace Tarsk::ViewModels
