// The development server chooser: its list, its panel on the immediate-mode GUI and what it keeps in
// the stored preferences.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "engine/app/Screen.h"
#include "engine/gui/GuiRecorder.h"
#include "game/context/GameSettings.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/screens/loading/LoadingTemplates.h"
#include "metagame/screens/loading/LoadingView.h"
#include "metagame/screens/server/ChooseServerView.h"

namespace Tarsk::Testing {
namespace {

using Engine::GuiControl;
using Engine::GuiRecorder;
using Systems::ConnectionConfig;
using ViewModels::ChooseServerViewModel;
using ViewModels::ConnectionConfigModel;

// Fixture of three configurations that differ in id, host and authId alone, so every other value a
// test reads comes from the ConnectionConfig defaults. The tests hold the same records as the
// models do, which lets them look past the view model and see what a save really changed.
class ServerChooserTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        settings = Engine::Object::Create<Project::Settings::GameSettings>();
        // The development flag is what opens the stored preferences to the chooser; the release
        // test turns it off again before it makes a view model, because construction already reads
        // the stored keys.
        settings->isDev = true;
        for (const char* id : {"alpha", "beta", "gamma"}) {
            auto config = Engine::Object::Create<ConnectionConfig>();
            config->id = id;
            config->host = std::string(id) + ".example";
            config->authId = std::string("auth-") + id;
            records.push_back(config);
        }
        Views::ChooseServerView::RegisterTemplate();
        Views::RegisterLoadingTemplate();
        Start(
            [this](Systems::WindowSystem::Conductors& given) {
                auto conductor = std::make_shared<ScriptedConductor>(defaultLayer->transform());
                conductor->windows = [](ScriptedConductor& c) {
                    c.RegisterWindow<Views::ChooseServerView>(Views::ChooseServerView::Address());
                    c.RegisterWindow<Views::LoadingView>(Views::LoadingAddress());
                };
                given.insert({ViewModels::WindowLayer::Default, conductor});
            },
            [this](TestContext& c) { c.Add<Project::Settings::GameSettings>(settings.Lock()); });
        Engine::Task<> init = context->Init();
    }
    // The preferences go back to memory before the folder is removed, so they no longer point at a
    // file inside it. The folder path stays empty unless a test called UseFile, and then there is
    // nothing to remove.
    void TearDown() override {
        Engine::Prefs::UseMemory();
        if (!folder.empty()) std::filesystem::remove_all(folder);
        WindowTest::TearDown();
    }

    // The start flow's models over the settings' records.
    std::vector<std::shared_ptr<ConnectionConfigModel>> Models() const {
        // Each call wraps the same records in new models. Two choooser view models in one test
        // therefore share records but no model, and a remembered selection has to come from the
        // preferences.
        std::vector<std::shared_ptr<ConnectionConfigModel>> models;
        for (const auto& record : records) models.push_back(std::make_shared<ConnectionConfigModel>(record));
        return models;
    }
    // A chooser window on new models, shown and drawn once.
    Engine::Ref<Views::ChooseServerView> Open() {
        auto opening = windows->ChangeWindow<Views::ChooseServerView>(std::make_shared<ChooseServerViewModel>(context, Models()));
        // EXPECT is used since an ASSERT cannot stand in a function that returns a value. If the
        // change has not completed, the caller gets an empty reference instead of a result.
        EXPECT_TRUE(opening.IsCompletedSuccessfully());
        Frame();
        return opening.IsCompletedSuccessfully() ? opening.Result() : Engine::Ref<Views::ChooseServerView>();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.01f);
    }
    // Finds the first box of the recorded pass, or null when none was drawn. The pointer refers to
    // the recorder's own list, so the tests ask again after a frame instead of keeping it.
    static const Engine::GuiCall* Panel() {
        for (const auto& call : GuiRecorder::calls())
            if (call.control == GuiControl::Box) return &call;
        return nullptr;
    }
    // The text given to each text field of the pass, in order.
    static std::vector<std::string> Fields() {
        // The position in this list is also the index that TypeText takes: 0 is the host and 1 the
        // port. The identity field, when drawn, comes last.
        std::vector<std::string> texts;
        for (const auto& call : GuiRecorder::CallsOf(GuiControl::TextField)) texts.push_back(call.text);
        return texts;
    }
    // The stored preferences in a file of their own, so that a flush can be seen.
    std::filesystem::path UseFile() {
        // The process id in the name keeps test processes that run at the same time apart. Setting
        // the member is also what makes TearDown delete the folder.
        folder = std::filesystem::temp_directory_path() / ("ktvr-chooser-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::Prefs::UseFile(folder / "prefs.json");
        return folder / "prefs.json";
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        // A file that is missing or cannot be opened gives an empty string, so a later search in
        // the text fails as an ordinary expectation.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Engine::Ref<Project::Settings::GameSettings> settings;
    // Order matters: the tests address alpha, beta and gamma as 0, 1 and 2, the same positions as
    // in the list and in the stored index.
    std::vector<Engine::Ref<ConnectionConfig>> records;
    std::filesystem::path folder;
};

TEST_F(ServerChooserTest, AFirstStartEditsTheFirstConfigurationWithItsAssetValues) {
    auto view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->ListButtons().size(), 3u);
    std::vector<std::string> labels;
    for (const auto& button : view->ListButtons())
        labels.push_back(button->GetComponentInChildren<Engine::TextLabel>(true)->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"alpha", "beta", "gamma"}));
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->text, "Config: alpha");
    // Only the host was set by the fixture. The port 8300, the path, both URLs and the sos host
    // and port are defaults, which gives seven fields.
    EXPECT_EQ(Fields(), (std::vector<std::string>{"alpha.example", "8300", "/", "http://127.0.0.1:8305/",
                                                  "http://127.0.0.1:8001/", "127.0.0.1", "5001"}))
        << "override auth is off: no identity field";
    EXPECT_TRUE(GuiRecorder::Find(GuiControl::Button, "CONNECT"));
}

TEST_F(ServerChooserTest, TheChosenConfigurationComesBackAtTheNextStart) {
    auto view = Open();
    view->ListButtons()[2]->Click();
    Frame();
    // The index is stored by the click itself, without a save or a connect. The fallback of -1
    // tells a missing key from a stored first position.
    EXPECT_EQ(Engine::Prefs::GetInt(ChooseServerViewModel::LAST_SERVER_INDEX_KEY, -1), 2);
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->text, "Config: gamma");

    // A second view model on new models stands for the next start. No window is opened for it, so
    // the selection is made by the constructor from the stored index 2.
    ChooseServerViewModel again(context, Models());
    ASSERT_TRUE(again.EditedConfig()->Value());
    ASSERT_TRUE(again.EditedConfig()->Value()->Model()->Value());
    EXPECT_EQ(again.EditedConfig()->Value()->Model()->Value()->Id()->Value(), "gamma");
}

TEST_F(ServerChooserTest, AStoredPositionOutsideTheListDrawsNoPanelAndNoConnect) {
    // With three entries the valid positions are 0 to 2, so 3 is the first one past the end and -1
    // the first one before the start.
    for (int stored : {3, -1}) {
        Engine::Prefs::SetInt(ChooseServerViewModel::LAST_SERVER_INDEX_KEY, stored);
        auto view = Open();
        EXPECT_TRUE(GuiRecorder::calls().empty()) << stored;
        // No CONNECT button is drawn here, so the command is fired directly. It must do nothing
        // without an edited configuration, hence no loading window after the frame.
        view->Model()->ConnectCommand()->Fire(ZEV::Base::Boxed()).Forget();
        Frame();
        EXPECT_FALSE(Engine::Object::FindObjectOfType<Views::LoadingView>()) << stored;
    }
}

TEST_F(ServerChooserTest, ConnectStoresEveryRecordUnderItsKeyFlushesAndSignsInWithTheEditedModel) {
    // The file has to be in place before the chooser opens, so that all it stores goes there and
    // can be read back from disk.
    const auto file = UseFile();
    auto view = Open();
    auto chooser = view->Model();
    view->ListButtons()[1]->Click();
    Frame();
    GuiRecorder::TypeText(0, "edited.example");
    // 70000 is above 65535, the highest port number, so the edit is dropped and the record keeps
    // 8300, while the host typed beside it is taken.
    GuiRecorder::TypeText(1, "70000");
    // The typed texts get a pass of their own before the button is pressed, so connecting starts
    // from the edited values.
    Frame();
    GuiRecorder::PressButton("CONNECT");
    Frame();
    const std::string stored = ReadFile(file);
    EXPECT_NE(stored.find("last-server-index"), std::string::npos) << "written to the device";
    // The whole text is compared, which pins the names, the order and the compact form of the
    // stored fields. A new or renamed field must be added here too.
    EXPECT_EQ(Engine::Prefs::GetString("ktvr.server.config.beta"),
              R"({"id":"beta","host":"edited.example","port":8300,"path":"/","encrypted":false,)"
              R"("httpUrl":"http://127.0.0.1:8305/","assetBundlesUrl":"http://127.0.0.1:8001/",)"
              R"("useProductionPins":false,"sosHost":"127.0.0.1","sosPort":5001,"overrideAuthId":false,)"
              R"("authId":"auth-beta"})")
        << "a port out of range is not taken";
    // The two records nobody edited are stored as well; their id is enough to show that each one
    // sits under its own key.
    for (const char* id : {"alpha", "gamma"})
        EXPECT_NE(Engine::Prefs::GetString(std::string("ktvr.server.config.") + id).find(std::string("\"id\":\"") + id),
                  std::string::npos)
            << id;
    EXPECT_EQ(records[1]->host, "edited.example") << "the settings' own record";

    Frame(3);
    auto loading = Engine::Object::FindObjectOfType<Views::LoadingView>();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->Model());
    // This compares pointers: the loading window must receive the very model that was edited, at
    // position 1, and not a copy with equal values.
    EXPECT_EQ(loading->Model()->Config(), chooser->Configs()[1]);
    // The loading flow finds none of the sign-in's systems here.
    EXPECT_FALSE(Engine::UnobservedFailures::Take().empty());
}

TEST_F(ServerChooserTest, ClearingOverrideAuthHidesTheIdentityButKeepsItsText) {
    // The flag is set before the window opens, so the pass starts with eight fields, the seven
    // usual ones and the identity.
    records[0]->overrideAuthId = true;
    auto view = Open();
    EXPECT_EQ(Fields().size(), 8u);
    EXPECT_EQ(Fields().back(), "auth-alpha");
    GuiRecorder::ClickToggle("override auth");
    Frame();
    EXPECT_EQ(Fields().size(), 7u);
    // Save carries the model's values back to the record. The flag goes to false there, but the
    // hidden text must survive, so that switching the override on again still finds it.
    view->Model()->Save();
    EXPECT_FALSE(records[0]->overrideAuthId);
    EXPECT_EQ(records[0]->authId, "auth-alpha");
}

TEST_F(ServerChooserTest, SizesAndStylesFollowTheScreenHeight) {
    // The resolution is set before Open, since Open draws the first frame and the sizes are read
    // straight after it.
    Engine::Screen::SetResolution(1920, 1080);
    auto view = Open();
    EXPECT_EQ(view->lineHeight, 90);
    EXPECT_EQ(view->buttonHeight, 67);
    EXPECT_EQ(view->elemWidth, 216);
    EXPECT_EQ(view->spacing, 10);
    EXPECT_EQ(view->buttonWidth, 640);
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->style.fontSize, 36);
    EXPECT_EQ(Panel()->style.normal.textColor, Engine::Color::white());
    const auto* connect = GuiRecorder::Find(GuiControl::Button, "CONNECT");
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->style.fontSize, 36);
    // The panel starts right of the list column: 10 + (10 + 640).
    EXPECT_FLOAT_EQ(Panel()->position.x(), 660);
    EXPECT_FLOAT_EQ(connect->position.height(), 67);
}

TEST_F(ServerChooserTest, AStoredRecordIsReadFieldByFieldAndNeverLogged) {
    // A wrong type costs one field, not the record: the port is a string and authId a number, so
    // both keep their values, while the host is taken.
    Engine::Prefs::SetString("ktvr.server.config.alpha", R"({"port":"x","host":"stored.example","authId":7})");
    // The port 1e12 is out of range and "yes" is not a boolean, so both are refused. The sosPort
    // of -1 is accepted, as it gets no such range check.
    Engine::Prefs::SetString("ktvr.server.config.beta", R"({"port":1e12,"sosPort":-1,"encrypted":"yes"})");
    // A list is not a record at all, so gamma is left as it was and costs a single warning.
    Engine::Prefs::SetString("ktvr.server.config.gamma", R"(["secret-list"])");
    ChooseServerViewModel chooser(context, Models());
    EXPECT_EQ(records[0]->port, 8300);
    EXPECT_EQ(records[0]->host, "stored.example");
    EXPECT_EQ(records[0]->authId, "auth-alpha");
    EXPECT_EQ(records[1]->port, 8300);
    EXPECT_EQ(records[1]->sosPort, -1);
    EXPECT_FALSE(records[1]->encrypted);
    EXPECT_EQ(records[2]->host, "gamma.example");
    EXPECT_EQ(chooser.Configs()[0]->Host()->Value(), "stored.example") << "the model follows its record";
    const auto warnings = log.Messages(Engine::LogType::Warning);
    // Two warnings come from alpha (port, authId), two from beta (port, encrypted) and one from
    // gamma.
    EXPECT_EQ(warnings.size(), 5u);
    for (const auto& warning : warnings) {
        // The texts searched for are stored values. A warning may report that something was
        // refused, but must not repeat what was stored.
        EXPECT_EQ(warning.find("secret"), std::string::npos) << warning;
        EXPECT_EQ(warning.find("1e12"), std::string::npos) << warning;
    }
}

TEST_F(ServerChooserTest, AReleaseBuildNeitherReadsNorWritesTheStoredKeys) {
    settings->isDev = false;
    // These planted values would each show if they were read: another host for alpha and gamma as
    // the selected entry.
    Engine::Prefs::SetString("ktvr.server.config.alpha", R"({"host":"planted.example"})");
    Engine::Prefs::SetInt(ChooseServerViewModel::LAST_SERVER_INDEX_KEY, 2);
    Engine::Prefs::SetFloat(ChooseServerViewModel::SCROLL_KEY, 0.25f);
    auto view = Open();
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->text, "Config: alpha");
    EXPECT_EQ(Fields().front(), "alpha.example");
    // Selecting and saving are the two actions that write in a development build. Here the stored
    // index stays 2, alpha's text stays as planted and beta gets no key.
    view->ListButtons()[1]->Click();
    view->Model()->Save();
    EXPECT_EQ(Engine::Prefs::GetInt(ChooseServerViewModel::LAST_SERVER_INDEX_KEY), 2);
    EXPECT_EQ(Engine::Prefs::GetString("ktvr.server.config.alpha"), R"({"host":"planted.example"})");
    EXPECT_FALSE(Engine::Prefs::HasKey("ktvr.server.config.beta"));
}

} // namespace
} // namespace Tarsk::Testing
