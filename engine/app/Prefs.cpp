/*
 * Keeps typed preferences in one in-memory map and mirrors them to a JSON file. Each public call
 * that touches the store takes the mutex in the shared State and then calls helpers that expect it
 * to be held, so those helpers must not call back into a locking method. Reads and changes first
 * pass through EnsureLoaded, which reads the file once; changes then only mark the state dirty.
 * Saving turns the map into text, moves a damaged file aside, writes a temporary file and renames
 * it over the store. Choosing another file or memory mode resets this cycle.
 */
#include "engine/app/Prefs.h"

#include "engine/app/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/base/JsonReader.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;

// The mutex guards all the other fields. Switching stores resets the fields about the file and its
// values, while the write fault and the warning listener stay as they were.
struct State {
    std::mutex mutex;
    bool memory = false;
    std::optional<std::filesystem::path> path; // none: the default, resolved on first use
    // True once a read has been attempted, even a failed one, so a damaged file is reported once
    // and not on every call.
    bool loaded = false;
    bool dirty = false;
    OrderedMap<std::string, Value> values;
    // The file on disk could not be read; it is moved aside before the first save over it.
    bool unreadable = false;
    std::optional<std::size_t> writeFault;
    Prefs::WarningListener warningListener = nullptr;
    void* warningContext = nullptr;
};

State& S() {
    static State state;
    return state;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

void Warn(const State& s, const std::string& warning) {
    Debug::LogWarning(warning);
    if (s.warningListener) s.warningListener(warning, s.warningContext);
}

// The default path is looked up once and then kept, so later changes to the environment do not
// move the store. The lookup can throw, in which case nothing is kept and the next call tries
// again.
const std::filesystem::path& ResolvedPath(State& s) {
    if (!s.path) s.path = Prefs::DefaultPath();
    return *s.path;
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return JsonReader::NonFiniteToJson(value);
    // The double nearest the float's shortest text prints short; keep it only if it reads back exactly.
    char buffer[32];
    // For 0.1f the shortest text is "0.1", which reads back as the double 0.1 and casts to the
    // same float, so the file shows 0.1. Casting the float straight to double would show
    // 0.10000000149011612.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string Serialize(const OrderedMap<std::string, Value>& values) {
    Json strings = Json::object(), ints = Json::object(), floats = Json::object();
    for (const auto& [key, value] : values) {
        // Keys are unique in the map, so members are appended without a search.
        if (const auto* text = std::get_if<std::string>(&value))
            JsonReader::AppendMember(strings, key, *text);
        else if (const auto* number = std::get_if<int>(&value))
            JsonReader::AppendMember(ints, key, *number);
        else
            JsonReader::AppendMember(floats, key, FloatToJson(std::get<float>(value)));
    }
    // All three sections are written even when empty, so a saved store is always recognised by
    // WhyNotAStore.
    Json root = Json::object();
    root["strings"] = std::move(strings);
    root["ints"] = std::move(ints);
    root["floats"] = std::move(floats);
    return root.dump(2) + "\n";
}

// Throws an exception describing what is wrong.
OrderedMap<std::string, Value> Deserialize(const std::string& content) {
    const Json root = JsonReader::Parse(content);
    if (!root.is_object()) throw std::runtime_error("the top level is not an object");
    // A missing section gives null and is skipped, so a file with only "ints" loads. Members with
    // other names are ignored, and the next save drops them.
    auto section = [&](const char* name) -> const Json* {
        const auto found = root.find(name);
        if (found == root.end()) return nullptr;
        if (!found->is_object()) throw std::runtime_error(std::string("'") + name + "' is not an object");
        return &*found;
    };
    auto bad = [](const std::string& key, const char* what) {
        return std::runtime_error("'" + key + "' is not " + what);
    };
    // Filled locally and returned only when everything parsed, so one bad entry rejects the whole
    // file and never leaves half a store. A key present in several sections ends with the last one
    // read: floats over ints, ints over strings.
    OrderedMap<std::string, Value> values;
    if (const Json* strings = section("strings"))
        for (const auto& [key, value] : strings->items()) {
            if (!value.is_string()) throw bad(key, "a string");
            values[key] = value.get<std::string>();
        }
    if (const Json* ints = section("ints"))
        for (const auto& [key, value] : ints->items()) {
            // Unsigned is tested first because is_number_integer is also true for unsigned values,
            // and a huge one read as long long could wrap to a small negative number and pass.
            // 2147483647 fits, 2147483648 does not, and a floating-point value is refused
            // outright.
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
                // Beyond the float range reads as infinity of its sign (a plain cast would be undefined).
                const double number = value.get<double>();
                constexpr float infinity = std::numeric_limits<float>::infinity();
                // The bound lies halfway between the largest float and 2^128. Below it a double
                // rounds to a finite float; from it upwards it counts as infinity, so 1e39 loads
                // as infinity and -1e39 as minus infinity.
                values[key] = std::fabs(number) < 0x1.ffffffp+127 ? static_cast<float>(number) : number > 0 ? infinity : -infinity;
            } else if (const auto nonFinite = JsonReader::NonFiniteFromJson(value)) {
                values[key] = static_cast<float>(*nonFinite);
            } else {
                throw bad(key, "a number");
            }
        }
    return values;
}

// A save killed between writing its temporary file and the rename leaves "<name>.XXXXXX" (mkstemp's
// six letters or digits) beside the store. Saves of one store are serialised, so any such file is stale.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, which cannot be listed; "." stands for the
    // current directory.
    if (folder.empty()) folder = ".";
    const std::string prefix = path.filename().string() + ".";
    auto generatedLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::error_code error;
    // Errors end the scan quietly, since the folder may not exist before the first save and
    // cleaning up must not stop a load.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For "prefs.json" the prefix has 11 characters, so only names of 17 are considered:
        // "prefs.json.a1B2c3" is removed, while "prefs.json.corrupt" has seven letters after the
        // prefix and stays.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        std::error_code ignored;
        if (std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), generatedLetter) &&
            it->is_regular_file(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

void EnsureLoaded(State& s) {
    if (s.loaded) return;
    const std::filesystem::path& path = ResolvedPath(s);
    // Set after the path is resolved, so a failed lookup is retried, but before the read, so a
    // failed read is not.
    s.loaded = true;
    s.values.clear();
    s.unreadable = false;
    RemoveStaleTemporaries(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::string reason;
    const std::optional<std::string> content = detail::ReadWholeFile(path, &reason);
    if (!content) {
        // Only a regular file is marked for moving aside. A folder at this path stays where it is,
        // and a later save fails at the rename.
        s.unreadable = std::filesystem::is_regular_file(path, error);
        Warn(s, "Prefs: could not read " + Quoted(path) + " (" + reason + "), starting empty");
        return;
    }
    try {
        s.values = Deserialize(*content);
    } catch (const std::exception& e) {
        s.unreadable = true;
        Warn(s, "Prefs: " + Quoted(path) + " is corrupted (" + e.what() + "), starting empty");
    }
}

// Keeps what a file that could not be read held, in case it can be recovered; one such copy is kept.
void MoveAside(State& s, const std::filesystem::path& path) {
    if (!s.unreadable) return;
    std::filesystem::path aside = path;
    aside += ".corrupt";
    if (::rename(path.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
        // Copied at once, because building the message below may change errno.
        const int code = errno;
        throw IOException("Prefs: could not move the unreadable store " + Quoted(path) + " aside: " + std::strerror(code));
    }
    s.unreadable = false;
    Warn(s, "Prefs: moved the unreadable store " + Quoted(path) + " aside to " + Quoted(aside));
}

// Closes and removes a temporary file unless the rename took it.
struct TemporaryFile {
    std::string name;
    int fd = -1;
    bool renamed = false;
    // Also runs while an exception from SaveFailed unwinds, which is how each failing step of
    // WriteAtomically cleans up.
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
    RemoveStaleTemporaries(path);

    TemporaryFile temporary;
    // The temporary file sits in the store's own folder because a rename is atomic only within one
    // file system.
    temporary.name = (folder / (path.filename().string() + ".XXXXXX")).string();
    temporary.fd = ::mkstemp(temporary.name.data());
    if (temporary.fd < 0) {
        // No file was created, so the name is cleared to keep the destructor from unlinking it.
        temporary.name.clear();
        SaveFailed(path, std::strerror(errno));
    }
    // A fault of 10 on 50 bytes of content writes 10 bytes and then fails; a fault of 100 writes
    // all 50 and still fails.
    const std::size_t limit = fault ? std::min(*fault, content.size()) : content.size();
    for (std::size_t written = 0; written < limit;) {
        const ssize_t n = ::write(temporary.fd, content.data() + written, limit - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) SaveFailed(path, std::strerror(errno));
        // A write may take fewer bytes than asked, so the loop carries on from what was accepted.
        written += static_cast<std::size_t>(n);
    }
    if (fault) SaveFailed(path, "injected write fault");
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on an empty or partial file.
    if (::fsync(temporary.fd) != 0) SaveFailed(path, std::strerror(errno));
    const int fd = temporary.fd;
    // Given up before closing, so the destructor does not close the descriptor a second time if
    // close reports an error.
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
    // Saving before any read would replace the file on disk with an empty map.
    EnsureLoaded(s);
    if (!s.memory) {
        const std::filesystem::path& path = ResolvedPath(s);
        std::string content;
        try {
            // Runs before the disk is touched, so a store that cannot be turned into text leaves
            // the existing file in its place.
            content = Serialize(s.values);
        } catch (const std::exception& e) {
            SaveFailed(path, e.what());
        }
        MoveAside(s, path);
        WriteAtomically(path, content, s.writeFault);
    }
    // Reached only when nothing threw, so a failed save stays pending for the next SaveIfDirty. In
    // memory mode the flag is cleared without writing.
    s.dirty = false;
}

// Returns a copy made under the lock, so the result stays valid when another thread changes the
// key.
template <typename T> T GetTyped(const std::string& key, T defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto found = s.values.find(key);
    if (found == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Only valid UTF-8 can be written as JSON; a text that is not would make every later save fail.
void RequireUtf8(const std::string& text, const char* what) {
    // Text that does not come back byte for byte from UTF-16 is refused.
    if (Text::ToUtf8(Text::ToUtf16(text)) != text) throw ArgumentException(std::string("Prefs: the ") + what + " is not valid UTF-8");
}

// Both checks come before the lock and the assignment, so a refused call changes nothing. A key
// holds one value of one type: setting an int over a string replaces the string.
void SetValue(const std::string& key, Value value) {
    RequireUtf8(key, "key");
    if (const auto* text = std::get_if<std::string>(&value)) RequireUtf8(*text, "value");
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
    // Deleting an absent key leaves the store unchanged, so it causes no write at quit.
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
    // With nothing changed, the file is neither loaded nor written.
    if (s.dirty) SaveLocked(s);
}

void Prefs::UseFile(const std::filesystem::path& path) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.memory = false;
    s.path = path;
    // The new file is not opened here; the next read or change loads it.
    s.loaded = false;
    s.unreadable = false;
    s.dirty = false;
    s.values.clear();
}

void Prefs::UseMemory() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.memory = true;
    s.path.reset();
    // Counts as loaded, so EnsureLoaded returns at once and never reads the default file into the
    // test store.
    s.loaded = true;
    s.unreadable = false;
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
    // Falls back to the user database when HOME is unset or empty.
    if (!home || !home[0]) {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || !home[0]) throw IOException("Prefs: no user data directory (HOME is not set)");
    return std::filesystem::path(home) / ".local" / "share" / relative;
}

// Looks only at the given file, without the lock or the loaded values, so it can run before
// UseFile.
std::optional<std::string> Prefs::WhyNotAStore(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::optional<std::string> content = detail::ReadWholeFile(path, nullptr);
    if (!content) return std::nullopt;
    const std::optional<Json> root = JsonReader::TryParse(*content);
    if (!root) return std::nullopt;
    if (!root->is_object()) return "it holds JSON that is not an object";
    if (root->empty()) return std::nullopt;
    // One section name is enough, whatever it holds: {"ints": 5} passes here and is reported as
    // corrupted on load, while {"name": 1} is refused.
    for (const char* section : {"strings", "ints", "floats"})
        if (root->contains(section)) return std::nullopt;
    return "it is a JSON object without the store's sections \"strings\", \"ints\" and \"floats\"";
}

void Prefs::SetWarningListener(WarningListener listener, void* context) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.warningListener = listener;
    s.warningContext = listener ? context : nullptr;
}

void Prefs::SetWriteFaultForTests(std::optional<std::size_t> failAfterBytes) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.writeFault = failAfterBytes;
}

} // namespace Engine
