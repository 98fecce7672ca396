/*
 * Supplies tests with packed content, decoded sign-in replies and a started context. PackedText
 * feeds both PackedContent and the fixture's Start, and Reply feeds LoadedPlayer. Files are found
 * from the source directory and replies are encoded by a protoc process, so the tests need the
 * source tree and protoc on the command path.
 */
#pragma once
// A context with the content system (loaded with the packed model) and a player system, and the
// sign-in reply fixtures, written as protobuf text and encoded by protoc.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/tasks/Waits.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/tests/ContextFixtures.h"
#include "messages/messages.pb.h"

namespace PlayerTest {

inline std::string PackedText() {
    // If the file cannot be opened, the result is an empty string; no error is raised at this
    // point.
    std::ifstream file(Engine::Testing::SourceDir() / "assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::shared_ptr<const Tarsk::Content::Model::ContentModel> PackedContent() {
    // Parsed once per process and then shared, const so that no test changes it for another.
    // Repeated calls return the same object, which tests may rely on.
    static const auto content = Tarsk::Content::Model::ContentModel::Read(PackedText());
    return content;
}

// game/tests/data/{name}.txtpb as a LoginReply.
inline ::LoginReply Reply(const std::string& name) {
    const auto source = Engine::Testing::SourceDir();
    // popen passes this to a shell, which handles the "<" that feeds the text file to protoc.
    const std::string command = "protoc --proto_path=" + (source / "messages").string() +
                                " --encode=LoginReply " + (source / "messages/messages.proto").string() +
                                " < " + (source / "game/tests/data" / (name + ".txtpb")).string();
    std::string bytes;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run protoc");
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    // Appended with an explicit length because an encoded message may contain zero bytes.
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        bytes.append(buffer.data(), read);
    // pclose waits for protoc and returns its exit status. This has to be checked before parsing:
    // a failed run may leave no output, and no bytes at all parse as a valid, empty reply.
    if (pclose(pipe) != 0) throw std::runtime_error("protoc failed for " + name);
    ::LoginReply reply;
    if (!reply.ParseFromString(bytes)) throw std::runtime_error("unreadable reply " + name);
    return reply;
}

// A player model filled the way the loading screen fills it.
inline std::shared_ptr<Tarsk::Model::PlayerModel> LoadedPlayer(const std::string& reply = "login_reply") {
    auto player = std::make_shared<Tarsk::Model::PlayerModel>();
    // Content comes first because it creates the buff and weapon models that the reply fills. In
    // the other order, their amounts, flags and traits would be reset.
    player->SetContent(PackedContent());
    player->Update(Reply(reply));
    return player;
}

class PlayerFixture : public Engine::Testing::EngineTest {
protected:
    // Starts the context with the content system and the given player system, and loads the content.
    void Start(std::shared_ptr<Tarsk::Systems::PlayerSystem> playerSystem =
                   std::make_shared<Tarsk::Systems::PlayerSystem>()) {
        players = std::move(playerSystem);
        // Both callbacks have to be in place before Create, which sets the context up with the
        // signals and systems they add.
        context->addSignals = [](Tarsk::Testing::TestContext& c) {
            c.Signals().Add<Tarsk::Systems::ContentLoadedSignal>();
        };
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IContentSystem>(content);
            c.Add<Tarsk::Systems::IPlayerSystem>(players);
        };
        context->Create(nullptr);
        auto loading = content->LoadLocal(PackedText());
        // Loading goes on in engine steps, so the test has to drive them until the task is done.
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves Start only, not
        // the test that called it.
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
    }

    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
    std::shared_ptr<Tarsk::Systems::ContentSystem> content =
        std::make_shared<Tarsk::Systems::ContentSystem>();
    std::shared_ptr<Tarsk::Systems::PlayerSystem> players;
};

} // namespace PlayerTest
