#pragma once
// Fixture of the library clients' tests: the loopback HTTP server of tools/http (python3) serving a
// temporary folder under /files/, with its /recorded route read back as JSON; the engine reset and a
// captured log per test. Outside CI the tests skip when python3 cannot start the server.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/tests/BackendPeer.h"
#include "engine/base/Text.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/tests/TemporaryFolder.h"
#include "engine/web/WebRequest.h"

namespace ZevCommon::Testing {

class LibraryClientTest : public Engine::Testing::EngineTest {
protected:
    static void SetUpTestSuite() {
        folder = new Engine::Testing::TemporaryFolder();
        try {
            http = new Engine::Testing::LoopbackHttpServer(folder->path());
        } catch (const std::exception& e) {
            startError = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete http;
        http = nullptr;
        delete folder;
        folder = nullptr;
    }
    void SetUp() override {
        EngineTest::SetUp();
        if (!http) {
            if (VessikClient::Testing::PeerRequired()) FAIL() << "loopback HTTP server: " << startError;
            GTEST_SKIP() << "needs python3 for tools/http/loopback_server.py: " << startError;
        }
        mark = Recorded().size();
    }

    static std::string Url(const std::string& path) { return http->Url(path); }
    static void WriteFile(const std::string& name, const std::string& content) { folder->Write(name, content); }
    static void WriteFile(const std::string& name, const std::vector<std::uint8_t>& content) {
        folder->Write(name, std::string(content.begin(), content.end()));
    }

    // Every request the server received, in order: method, path, headers, body.
    static nlohmann::json Recorded() {
        auto request = Engine::WebRequest::Get(http->Url("/recorded"));
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return operation->isDone(); }));
        return nlohmann::json::parse(request->downloadHandler()->text());
    }
    // The requests received since the test began.
    nlohmann::json NewRequests() const {
        auto all = Recorded();
        nlohmann::json recent = nlohmann::json::array();
        for (std::size_t i = mark; i < all.size(); ++i) recent.push_back(all[i]);
        return recent;
    }
    static std::string Header(const nlohmann::json& request, const std::string& name) {
        for (const auto& header : request["headers"])
            if (Engine::Text::EqualsIgnoreCase(header[0].get<std::string>(), name)) return header[1].get<std::string>();
        return "";
    }
    static bool Pump(const std::function<bool()>& done, double wallSeconds = 10) {
        return Engine::Testing::StepUntil(done, wallSeconds);
    }

    static inline Engine::Testing::TemporaryFolder* folder = nullptr;
    static inline Engine::Testing::LoopbackHttpServer* http = nullptr;
    static inline std::string startError;
    std::size_t mark = 0;
};

// Decodes application/x-www-form-urlencoded text.
inline std::string FormDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+')
            out += ' ';
        else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            out += text[i];
    }
    return out;
}

// The decoded value of a form field; none without one.
inline std::optional<std::string> FormField(const std::string& body, const std::string& name) {
    std::size_t start = 0;
    while (start <= body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const auto eq = pair.find('=');
        if (FormDecode(pair.substr(0, eq)) == name) return eq == std::string::npos ? "" : FormDecode(pair.substr(eq + 1));
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace ZevCommon::Testing
