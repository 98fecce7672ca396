#include "engine/app/Prefs.h"

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <pwd.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;
using Json = nlohmann::ordered_json;

struct State {
    std::mutex mutex;
    bool memory = false;
    std::optional<std::filesystem::path> path; // none: the default, resolved on first use
    bool loaded = false;
    bool dirty = false;
    OrderedMap<std::string, Value> values;
    std::optional<std::size_t> writeFault;
};

State& S() {
    static State state;
    return state;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

const std::filesystem::path& ResolvedPath(State& s) {
    if (!s.path) s.path = Prefs::DefaultPath();
    return *s.path;
}

// Non-finite floats have no JSON number; they are stored as these texts.
std::optional<float> NonFiniteFromText(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The double nearest the float's shortest text prints short; keep it only if it reads back exactly.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string Serialize(const OrderedMap<std::string, Value>& values) {
    Json strings = Json::object(), ints = Json::object(), floats = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value))
            strings[key] = *text;
        else if (const auto* number = std::get_if<int>(&value))
            ints[key] = *number;
        else
            floats[key] = FloatToJson(std::get<float>(value));
    }
    Json root = Json::object();
    root["strings"] = std::move(strings);
    root["ints"] = std::move(ints);
    root["floats"] = std::move(floats);
    return root.dump(2) + "\n";
}

// Throws std::runtime_error describing what is wrong.
OrderedMap<std::string, Value> Deserialize(const std::string& content) {
    const Json root = Json::parse(content);
    if (!root.is_object()) throw std::runtime_error("the top level is not an object");
    auto section = [&](const char* name) -> const Json* {
        const auto found = root.find(name);
        if (found == root.end()) return nullptr;
        if (!found->is_object()) throw std::runtime_error(std::string("'") + name + "' is not an object");
        return &*found;
    };
    auto bad = [](const std::string& key, const char* what) {
        return std::runtime_error("'" + key + "' is not " + what);
    };
    OrderedMap<std::string, Value> values;
    if (const Json* strings = section("strings"))
        for (const auto& [key, value] : strings->items()) {
            if (!value.is_string()) throw bad(key, "a string");
            values[key] = value.get<std::string>();
        }
    if (const Json* ints = section("ints"))
        for (const auto& [key, value] : ints->items()) {
            const bool fits =
                value.is_number_unsigned()  ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                : value.is_number_integer() ? value.get<long long>() >= std::numeric_limits<int>::min() &&
                                                  value.get<long long>() <= std::numeric_limits<int>::max()
                                            : false;
            if (!fits) throw bad(key, "a 32-bit integer");
            values[key] = value.get<int>();
        }
    if (const Json* floats = section("floats"))
        for (const auto& [key, value] : floats->items()) {
            if (value.is_number()) {
                values[key] = static_cast<float>(value.get<double>());
            } else if (value.is_string() && NonFiniteFromText(value.get<std::string>())) {
                values[key] = *NonFiniteFromText(value.get<std::string>());
            } else {
                throw bad(key, "a number");
            }
        }
    return values;
}

void EnsureLoaded(State& s) {
    if (s.loaded) return;
    const std::filesystem::path& path = ResolvedPath(s);
    s.loaded = true;
    s.values.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        Debug::LogWarning("Prefs: could not read " + Quoted(path) + ", starting empty");
        return;
    }
    try {
        s.values = Deserialize(content);
    } catch (const std::exception& e) {
        Debug::LogWarning("Prefs: " + Quoted(path) + " is corrupted (" + e.what() + "), starting empty");
    }
}

// Closes and removes a temporary file unless the rename took it.
struct TemporaryFile {
    std::string name;
    int fd = -1;
    bool renamed = false;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!renamed && !name.empty()) ::unlink(name.c_str());
    }
};

[[noreturn]] void SaveFailed(const std::filesystem::path& path, const std::string& reason) {
    throw IOException("Prefs: could not save " + Quoted(path) + ": " + reason);
}

void WriteAtomically(const std::filesystem::path& path, const std::string& content,
                     std::optional<std::size_t> fault) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) SaveFailed(path, error.message());

    TemporaryFile temporary;
    temporary.name = (folder / (path.filename().string() + ".XXXXXX")).string();
    temporary.fd = ::mkstemp(temporary.name.data());
    if (temporary.fd < 0) {
        temporary.name.clear();
        SaveFailed(path, std::strerror(errno));
    }
    const std::size_t limit = fault ? std::min(*fault, content.size()) : content.size();
    for (std::size_t written = 0; written < limit;) {
        const ssize_t n = ::write(temporary.fd, content.data() + written, limit - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) SaveFailed(path, std::strerror(errno));
        written += static_cast<std::size_t>(n);
    }
    if (fault) SaveFailed(path, "injected write fault");
    if (::fsync(temporary.fd) != 0) SaveFailed(path, std::strerror(errno));
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0) SaveFailed(path, std::strerror(errno));
    if (::rename(temporary.name.c_str(), path.c_str()) != 0) SaveFailed(path, std::strerror(errno));
    temporary.renamed = true;
    // Makes the rename itself durable; the new store is in place either way.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

void SaveLocked(State& s) {
    EnsureLoaded(s);
    if (!s.memory) WriteAtomically(ResolvedPath(s), Serialize(s.values), s.writeFault);
    s.dirty = false;
}

template <typename T> T GetTyped(const std::string& key, T defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto found = s.values.find(key);
    if (found == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void SetValue(const std::string& key, Value value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values[key] = std::move(value);
    s.dirty = true;
}

} // namespace

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetTyped<std::string>(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) { SetValue(key, value); }
int Prefs::GetInt(const std::string& key, int defaultValue) { return GetTyped<int>(key, defaultValue); }
void Prefs::SetInt(const std::string& key, int value) { SetValue(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return GetTyped<float>(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { SetValue(key, value); }

bool Prefs::HasKey(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (s.values.erase(key) != 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
    s.dirty = true;
}

void Prefs::Save() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
}

void Prefs::SaveIfDirty() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.dirty) SaveLocked(s);
}

void Prefs::UseFile(const std::filesystem::path& path) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.memory = false;
    s.path = path;
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

void Prefs::UseMemory() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.memory = true;
    s.path.reset();
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
}

std::filesystem::path Prefs::Path() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.memory ? std::filesystem::path() : ResolvedPath(s);
}

std::filesystem::path Prefs::DefaultPath() {
    const std::filesystem::path relative = std::filesystem::path("ktvr") / "prefs.json";
    // The data-home variable counts only when absolute, as the base-directory convention says.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / relative;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || !home[0]) throw IOException("Prefs: no user data directory (HOME is not set)");
    return std::filesystem::path(home) / ".local" / "share" / relative;
}

void Prefs::SetWriteFaultForTests(std::optional<std::size_t> failAfterBytes) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.writeFault = failAfterBytes;
}

} // namespace Engine
