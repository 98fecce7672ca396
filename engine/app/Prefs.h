#pragma once
// Stored preferences: typed string, int and float values by key, kept in one JSON file under the user's
// data directory ($XDG_DATA_HOME/ktvr/prefs.json, else $HOME/.local/share/ktvr/prefs.json).
//
// The file is read on first use. Setters change memory only; Save writes the whole store atomically (a
// temporary file in the same folder, flushed and synced, then renamed over the old one), so the file is
// either the old store or the new one. A failed save throws IOException, keeps the previous file and
// keeps the changes pending. An unreadable or corrupted file is reported as a warning and read as empty;
// it stays on disk until the next Save, which first moves it aside to "<name>.corrupt" (one kept) with a
// warning naming it. Loading and saving remove temporary files that a killed save left ("<name>.XXXXXX").
// Keys and string values must be valid UTF-8: Set... throws ArgumentException otherwise, storing nothing.
// Values are typed: a key set as an int reads as the default through GetString or GetFloat.
// All calls are serialised by one mutex.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class Prefs {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store (nothing in memory mode). Throws IOException.
    static void Save();
    // Saves only when something changed since the last load or save; for the frame loop's owner at quit.
    static void SaveIfDirty();

    // Switches to a store file, dropping unsaved changes; it is read on next use.
    static void UseFile(const std::filesystem::path& path);
    // Switches to an empty store that is never written (tests).
    static void UseMemory();
    // The store file in use; empty in memory mode.
    static std::filesystem::path Path();
    static std::filesystem::path DefaultPath();

    // Why the file cannot be taken for a store: it holds JSON that is not an object, or an object with
    // members none of which is a section of the store ("strings", "ints", "floats"). None when it can:
    // no file, `{}`, a store, or a file that does not parse (a damaged store, read as corrupted).
    static std::optional<std::string> WhyNotAStore(const std::filesystem::path& path);

    // Receives each warning of the store (also written to the log): a file it could not read, or moved
    // aside. Runs under the store's lock, on the thread that used the store: it must not call Prefs.
    // A null listener removes it.
    using WarningListener = void (*)(const std::string& warning, void* context);
    static void SetWarningListener(WarningListener listener, void* context);

    // Makes the next saves fail after writing this many bytes of the temporary file; none disarms it.
    static void SetWriteFaultForTests(std::optional<std::size_t> failAfterBytes);
};

} // namespace Engine
