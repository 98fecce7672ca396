#include "ui/tests/text/FontPeer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace FontPeer {

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Python() {
    return "PATH=$(getconf PATH) python3 ";
}

std::string Run(const std::string& command, int& exitCode) {
    std::string output;
    exitCode = -1;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, read);
        int status = pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return output;
}

std::optional<std::string> DejaVuSans() {
    int code = 0;
    std::istringstream files(Run("dpkg -L fonts-dejavu-core 2>/dev/null", code));
    for (std::string line; std::getline(files, line);)
        if (line.ends_with("/DejaVuSans.ttf") && std::filesystem::exists(line)) return line;
    return std::nullopt;
}

bool HasFontTools() {
    int code = 0;
    // Built in steps: GCC 12 warns falsely about `temporary + literal` here once headers are precompiled.
    std::string command = Python();
    command += "-c 'import fontTools.ttLib' >/dev/null 2>&1";
    Run(command, code);
    return code == 0;
}

std::string Missing() {
    std::string missing;
    if (!HasFontTools()) missing = "python3-fonttools";
    if (!DejaVuSans()) missing += std::string(missing.empty() ? "" : " and ") + "fonts-dejavu-core";
    return missing;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool MakeOnce(const std::string& path, const std::string& make) {
    if (std::filesystem::exists(path)) return true;
    std::string partial = path + ".part" + std::to_string(getpid());
    std::string command = make;
    command.replace(command.find("{out}"), 5, Quote(partial));
    int code = 0;
    Run(command, code);
    std::error_code error;
    if (code != 0 || !std::filesystem::exists(partial)) {
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, path, error);
    return !error;
}

std::string DumpCommand(const std::string& font, bool withKern) {
    std::string command = Python();
    command += "-m fontTools.ttx -q -t cmap -t GPOS ";
    command += withKern ? "-t kern " : "";
    command += "-o {out} " + Quote(font);
    return command;
}

} // namespace FontPeer
