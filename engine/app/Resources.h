#pragma once
// Text and data assets by path without extension under the assets root ("settings/game" finds
// "<root>/settings/game.json"). Extensions are tried in the order .json, .txt, .tsv, .bytes, .xml, .csv;
// the first file found is used and a missing asset is none.
// A path that could leave the root (absolute, with a ".." part, or resolving outside it through a
// symbolic link) throws ArgumentException("Resources: path leaves the assets root: " + path); so does a
// path with a NUL character. A file that exists but cannot be read throws IOException.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
template <class T>
class Ref;

class Resources {
public:
    // An empty path returns to the default: $KTVR_ASSETS when set, else "assets" under the current
    // directory (read at each call).
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The file's text, without a leading UTF-8 byte order mark.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    // Object templates by path (defined with the scene facet, engine/scene/ResourceTemplates.cpp): the
    // factory builds the template once, in the template area, on first load; a missing one is none.
    // Cleared by the test reset.
    static void RegisterTemplate(std::string path, std::function<Ref<SceneObject>()> factory);
    static Ref<SceneObject> LoadTemplate(std::string_view path);
};

namespace detail {
// The whole file, read with the system's calls so that a read error (a folder, an I/O error) is a
// result and never a stream exception; none with the reason in *error. Stored preferences read the same way.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error);
} // namespace detail

} // namespace Engine
