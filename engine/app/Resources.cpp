/*
 * Turns an asset path into a file under the assets root and reads it whole. Both loaders go
 * through Locate, which refuses paths that leave the root and tries the extensions in order, and
 * then through ReadFile, which turns a read failure into an exception. The configured root is the
 * only state kept here, guarded by its own mutex; the files are read afresh on each load.
 */
#include "engine/app/Resources.h"

#include "engine/base/Exceptions.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace Engine {

namespace {

std::mutex& RootMutex() {
    static std::mutex mutex;
    return mutex;
}

// Use only while holding RootMutex. Empty means that no root was set.
std::filesystem::path& ConfiguredRoot() {
    static std::filesystem::path root;
    return root;
}

constexpr std::array<const char*, 6> kExtensions{".json", ".txt", ".tsv", ".bytes", ".xml", ".csv"};

[[noreturn]] void Refuse(std::string_view path) {
    std::string shown;
    for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c); // a NUL would cut the text short
    throw ArgumentException("Resources: path leaves the assets root: " + shown);
}

// Compares whole path components, not text: "/data/assets2/a" is not inside "/data/assets",
// although the text starts the same.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f)
        if (f == file.end() || *f != *r) return false;
    return true;
}

// The first existing file for the path, checked to stay under the root once links are resolved.
std::optional<std::filesystem::path> Locate(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (path.find('\0') != std::string_view::npos) Refuse(path);
    const std::filesystem::path relative(path);
    if (relative.has_root_path()) Refuse(path);
    for (const auto& part : relative)
        if (part == "..") Refuse(path);
    const std::filesystem::path root = Resources::Root();
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = root / relative;
        // Appends to the name instead of replacing an extension, so "game.v2" becomes
        // "game.v2.json".
        candidate += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        const std::filesystem::path real = std::filesystem::canonical(candidate, error);
        // The root is resolved too, since it may itself lie behind a link. This call overwrites
        // the error of the previous one, but a failed resolution leaves an empty path, which
        // Inside rejects.
        const std::filesystem::path realRoot = std::filesystem::canonical(root, error);
        if (error || !Inside(real, realRoot)) Refuse(path);
        return candidate;
    }
    return std::nullopt;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> content = detail::ReadWholeFile(file, &error);
    if (!content) throw IOException("Resources: could not read '" + file.string() + "': " + error);
    return std::move(*content);
}

} // namespace

namespace detail {

// An empty file gives an empty string, not none.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error) {
    auto failed = [error](int code) -> std::optional<std::string> {
        if (error) *error = std::strerror(code);
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(errno);
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may change errno.
            const int code = errno;
            ::close(fd);
            return failed(code);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

} // namespace detail

void Resources::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(RootMutex());
    ConfiguredRoot() = root;
}

std::filesystem::path Resources::Root() {
    {
        // The lock covers only the configured root, which is copied out before it is released.
        std::lock_guard lock(RootMutex());
        if (!ConfiguredRoot().empty()) return ConfiguredRoot();
    }
    if (const char* fromEnvironment = std::getenv("KTVR_ASSETS"); fromEnvironment && fromEnvironment[0])
        return fromEnvironment;
    return std::filesystem::current_path() / "assets";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::string text = ReadFile(*file);
    // LoadBytes keeps these three bytes, as it returns the content unchanged.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    const std::string content = ReadFile(*file);
    return std::vector<std::uint8_t>(content.begin(), content.end());
}

} // namespace Engine
