#include <gtest/gtest.h>

#include "localisation/LockitProcessor.h"
#include "localisation/tests/LocalisationTest.h"

namespace ZEV::LockitManager::Testing {
namespace {

using Mode = LockitManagerMode;

class LockitProcessorTest : public LocalisationTest {
protected:
    // The same texts as production and as development texts, so every mode reads them.
    std::shared_ptr<LockitManager> Manager(Mode mode, const LockitMap& lockits) {
        auto manager = LockitManager::Create(mode, std::make_shared<FixedLanguage>("en"), Source(lockits), nullptr, Source(lockits));
        Finished(manager->Initialize());
        return manager;
    }
};

TEST_F(LockitProcessorTest, ExpandsReferencesLeftmostFirst) {
    const LockitMap lockits{{"name", "World"},    {"outer", "<{:inner}>"}, {"inner", "{:name}!"},
                            {"open", "{:"},       {"brace", "{"},            {"colon", ":name}"}};
    struct Case {
        std::optional<std::string> text;
        std::string expanded;
    };
    const Case cases[] = {
        {"Hello {:name}.", "Hello World."},
        {"{:outer} {:name}", "<World!> World"},       // references in inserted texts too
        {"{:", "{:"},
        {"abc {:", "abc {:"},                           // "{:" at the very end
        {"{:}", "{missing:}"},                          // the empty id, with no text
        {"{:name} {:name", "World {:name"},             // unterminated: the rest stays as written
        {"{:open}name}", "World"},                      // an inserted "{:" takes the "}" after it
        {"{{:brace}:name}", "{World"},                  // an inserted "{" and the ":" after it
        {"{{:colon}", "World"},                         // a "{" before an inserted ":"
        {"{:unknown} {:name}", "{missing:unknown} World"},
        {"no references {here}", "no references {here}"},
        {"", ""},
        {std::nullopt, ""},
    };
    auto manager = Manager(Mode::Production, lockits);
    LockitProcessor processor(manager);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(processor.Process(c.text), c.expanded);
    }
    EXPECT_EQ(LockitProcessor(Manager(Mode::Production, {{"", "E"}})).Process("{:}"), "E");
}

TEST_F(LockitProcessorTest, WithoutAManagerTextsPassUnchanged) {
    LockitProcessor processor(nullptr);
    EXPECT_EQ(processor.Process("{:name}"), "{:name}");
    EXPECT_EQ(processor.Process(std::nullopt), "");
}

TEST_F(LockitProcessorTest, CirclesEndInEveryMode) {
    const LockitMap lockits{{"self", "[{:self}]"}, {"a", "A{:b}"}, {"b", "B{:a}"}, {"c", "C"}};
    struct Case {
        Mode mode;
        std::string text, expanded;
    };
    const Case cases[] = {
        {Mode::Production, "{:self}", "[{:self}]"},
        {Mode::Production, "{:a} {:b} {:c}", "AB{:a} BA{:b} C"},
        {Mode::Production, "{:self}{:self}", "[{:self}][{:self}]"},
        {Mode::Dev, "{:a}/{:self}", "AB{:a}/[{:self}]"},
        {Mode::Preview, "{:a} and {:c}", "{:a} and {:c}"}, // each id answers its own reference
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + " " + c.text);
        EXPECT_EQ(LockitProcessor(Manager(c.mode, lockits)).Process(c.text), c.expanded);
    }
}

TEST_F(LockitProcessorTest, TextsThatMultiplyAtEachLevelStopAtTheBound) {
    // Level i holds level i+1 twice: 2^30 references if nothing stopped it.
    LockitMap lockits;
    for (int i = 0; i < 30; ++i) lockits["l" + std::to_string(i)] = "{:l" + std::to_string(i + 1) + "}{:l" + std::to_string(i + 1) + "}";
    const std::string expanded = LockitProcessor(Manager(Mode::Production, lockits)).Process("{:l0}");
    EXPECT_NE(expanded.find("{:l"), std::string::npos);
    EXPECT_LT(expanded.size(), 100000u);
}

TEST_F(LockitProcessorTest, AnExpansionStopsBeforeItWouldPassTheSizeBound) {
    // Ten levels of 10 KB texts, each holding the next level twice: far beyond 64 KiB well within the
    // replacement limit.
    LockitMap lockits;
    const std::string filler(10000, 'x');
    for (int i = 0; i < 10; ++i)
        lockits["l" + std::to_string(i)] = filler + "{:l" + std::to_string(i + 1) + "}{:l" + std::to_string(i + 1) + "}";
    lockits["l10"] = filler;
    const std::string expanded = LockitProcessor(Manager(Mode::Production, lockits)).Process("{:l0}");
    EXPECT_LE(expanded.size(), LockitProcessor::MaxTextBytes);
    EXPECT_EQ(expanded.substr(0, 60000), std::string(60000, 'x')) << "the text up to the bound is expanded";
    EXPECT_NE(expanded.find("{:l6}"), std::string::npos) << "the rest stays as written";
    const auto warnings = log.Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "LockitProcessor.Process: expanding l6 would pass 65536 bytes; the remaining references stay as written");
}

} // namespace
} // namespace ZEV::LockitManager::Testing
