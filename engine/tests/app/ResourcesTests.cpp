/*
 * Checks how asset names without an extension are resolved to files under a root folder, and how
 * their text and bytes come back. The fixture writes a tree of files, folders and symbolic links,
 * points the static root of Resources at it and clears that root afterwards. A name that finds no
 * file gives nullopt, while a name that would leave the root throws.
 */
#include "engine/app/Resources.h"

#include "engine/base/Exceptions.h"
#include "engine/tests/ExceptionMessage.h"
#include "engine/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;
using Engine::Testing::MessageOf;
using Engine::Testing::TemporaryFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.json", "b.txt", "c.tsv", "d.bytes", "e.xml", "f.csv", "texts/en.txt"})
            assets.Write(name, std::string("content of ") + name);
        assets.Write("both.txt", "txt");
        assets.Write("both.json", "json");
        assets.Write("bom.txt", "\xEF\xBB\xBFtext");
        // The length is passed because the literal begins with a zero byte; read as a C string it
        // would be empty.
        assets.Write("raw.bytes", std::string("\0\x01\xFF", 3));
        // A directory named like a candidate file: a lookup of "folder" has to pass over it and go
        // on to folder.txt.
        std::filesystem::create_directories(assets.path() / "folder.json");
        assets.Write("folder.txt", "the file, not the folder");
        outside.Write("secret.txt", "secret");
        // The links differ in where they end: leak.txt and linked lead out of the root and are
        // refused, alias.txt stays inside and loads.
        std::filesystem::create_symlink(outside.path() / "secret.txt", assets.path() / "leak.txt");
        std::filesystem::create_directory_symlink(outside.path(), assets.path() / "linked");
        std::filesystem::create_symlink(assets.path() / "b.txt", assets.path() / "alias.txt");
        Resources::SetRoot(assets.path());
    }
    void TearDown() override { Resources::SetRoot({}); }

    TemporaryFolder assets;
    TemporaryFolder outside;
};

} // namespace

TEST_F(ResourcesTest, LoadsTheFirstExtensionFound) {
    // "content of " has 11 characters, so cutting at 12 keeps one letter of the file name,
    // whatever its extension.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        EXPECT_EQ(Resources::LoadText(name).value_or("(none)").substr(0, 12), std::string("content of ") + name);
    EXPECT_EQ(Resources::LoadText("texts/en"), "content of texts/en.txt");
    // both.txt was written first, so the choice follows the order of extensions, not of creation.
    EXPECT_EQ(Resources::LoadText("both"), "json");
    EXPECT_EQ(Resources::LoadText("folder"), "the file, not the folder");
    EXPECT_EQ(Resources::LoadText("alias"), "content of b.txt");
}

TEST_F(ResourcesTest, MissingAssetsAreNone) {
    // "a.json" exists but is no valid name, since the extension is added by the lookup; "texts" is
    // a directory, and "A" differs from "a" by case.
    for (const char* path : {"missing", "a.json", "texts", "texts/", "", "A"}) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::LoadBytes(path), std::nullopt) << path;
    }
}

TEST_F(ResourcesTest, BytesAreExactAndTextDropsAByteOrderMark) {
    EXPECT_EQ(Resources::LoadBytes("raw"), (std::vector<std::uint8_t>{0x00, 0x01, 0xFF}));
    EXPECT_EQ(Resources::LoadText("bom"), "text");
    // Three bytes of mark and four of text: bytes keep what text drops.
    EXPECT_EQ(Resources::LoadBytes("bom")->size(), 7u);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    const std::string outsidePath = (outside.path() / "secret").string();
    // "texts/../b" would end at b.txt inside the root, yet it is refused too.
    for (const std::string& path : {std::string("../secret"), std::string("texts/../../secret"),
                                    std::string("texts/../b"), outsidePath, std::string("leak"),
                                    std::string("linked/secret"), std::string("a\0b", 3)}) {
        const std::string shown = path.find('\0') == std::string::npos ? path : "a\\0b";
        EXPECT_EQ(MessageOf<ArgumentException>([&] { Resources::LoadText(path); }),
                  "Resources: path leaves the assets root: " + shown);
        EXPECT_THROW(Resources::LoadBytes(path), ArgumentException) << path;
    }
}

TEST(ResourcesRoot, DefaultsToTheEnvironmentThenTheCurrentFolder) {
    const char* saved = std::getenv("KTVR_ASSETS");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    Resources::SetRoot({});
    ::setenv("KTVR_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(Resources::Root(), "/somewhere/assets");
    ::unsetenv("KTVR_ASSETS");
    EXPECT_EQ(Resources::Root(), std::filesystem::current_path() / "assets");
    Resources::SetRoot("/chosen");
    EXPECT_EQ(Resources::Root(), "/chosen");
    Resources::SetRoot({});
    if (previous) ::setenv("KTVR_ASSETS", previous->c_str(), 1);
}

TEST_F(ResourcesTest, AFileThatCannotBeReadIsAnIOException) {
    // What Resources reads with: a read error is a result, never a stream exception.
    std::string error;
    // On Linux this file opens, but reading it from address zero fails, which gives an error after
    // a successful open.
    EXPECT_FALSE(detail::ReadWholeFile("/proc/self/mem", &error));
    EXPECT_EQ(error, "Input/output error");
    EXPECT_FALSE(detail::ReadWholeFile(assets.path() / "folder.json", &error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_EQ(detail::ReadWholeFile(assets.path() / "raw.bytes", &error), std::string("\0\x01\xFF", 3));
}
