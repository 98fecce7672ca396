#pragma once
// A fresh folder under the system's temporary folder for a run's own files (its preferences when
// --prefs names none), removed with everything in it when the run ends.
#include <filesystem>

namespace Ktvr::Run {

class ScratchFolder {
public:
    // std::runtime_error when the system makes none.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Ktvr::Run
