#pragma once
// The real-font peer of the kerning tests and benchmark: Debian's DejaVu Sans read by fontTools on
// the system interpreter (the python3 first on PATH may lack python3-fonttools).
#include <optional>
#include <string>

namespace FontPeer {

// The DejaVuSans.ttf that fonts-dejavu-core installs; none when the package is missing.
std::optional<std::string> DejaVuSans();
bool HasFontTools();
// What is missing for the peer, named by its Debian package; empty when both are there.
std::string Missing();

// Runs a shell command; its standard output, and the exit code through `exitCode`.
std::string Run(const std::string& command, int& exitCode);
std::string Quote(const std::string& argument);
// "PATH=$(getconf PATH) python3 ".
std::string Python();
std::string ReadFile(const std::string& path);

// Makes `path` with `make` (a command writing to the path given as {out}) unless it exists; written
// beside and renamed, so tests running at once never read half a file. False when the command fails.
bool MakeOnce(const std::string& path, const std::string& make);
// The TTX dump of DejaVu Sans with cmap and GPOS, and with kern too when `withKern`.
std::string DumpCommand(const std::string& font, bool withKern);

} // namespace FontPeer
