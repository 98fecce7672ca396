/*
 * Makes a uniquely named directory on construction and deletes its tree on destruction.
 */
#include "apps/run/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Ktvr::Run {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ktvr-run-XXXXXX").string();
    // Overwrites the six X's in place, so pattern then holds the real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for the run: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking the error here keeps a failed removal from throwing, which would terminate the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Ktvr::Run
