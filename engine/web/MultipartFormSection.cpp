/*
 * Builds multipart/form-data bodies from a list of sections. The constructors settle the defaults
 * for type and file name up front, so the serializer writes what a section returns and leaves out
 * a header piece whose value is empty. The same boundary has to go into the request's Content-Type
 * header, or the receiver cannot split the parts.
 */
#include "engine/web/MultipartFormSection.h"

#include "engine/web/WebForm.h"

namespace Engine {

namespace {
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
void Append(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
// A type with a line break would add header lines of its own.
std::string SafeType(std::string type, const char* fallback) {
    // Both an empty type and one with a line break give the fallback, so "a\r\nb" for a byte
    // section becomes "application/octet-stream".
    if (type.empty() || type.find_first_of("\r\n") != std::string::npos) return fallback;
    return type;
}
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kBytes = "application/octet-stream";
} // namespace

// fileName_ is left empty in data sections, which makes the serializer omit the filename
// parameter.
MultipartFormDataSection::MultipartFormDataSection(std::string name, std::string_view text, std::string contentType)
    : name_(std::move(name)), data_(Bytes(text)), contentType_(SafeType(std::move(contentType), kText)) {}

MultipartFormDataSection::MultipartFormDataSection(std::string name, std::vector<std::uint8_t> data,
                                                   std::string contentType)
    : name_(std::move(name)), data_(std::move(data)), contentType_(SafeType(std::move(contentType), kBytes)) {}

MultipartFormDataSection::MultipartFormDataSection(std::string_view text) : MultipartFormDataSection("", text) {}

MultipartFormFileSection::MultipartFormFileSection(std::string name, std::vector<std::uint8_t> data,
                                                   std::string fileName, std::string contentType)
    : name_(std::move(name)), data_(std::move(data)), fileName_(fileName.empty() ? "file.dat" : std::move(fileName)),
      contentType_(SafeType(std::move(contentType), kBytes)) {}

MultipartFormFileSection::MultipartFormFileSection(std::string name, std::string_view text, std::string fileName)
    : name_(std::move(name)), data_(Bytes(text)), fileName_(fileName.empty() ? "file.txt" : std::move(fileName)),
      contentType_(kText) {}

MultipartFormFileSection::MultipartFormFileSection(std::vector<std::uint8_t> data, std::string fileName)
    : MultipartFormFileSection("", std::move(data), std::move(fileName)) {}

// With boundary X, a text section named "a" holding "1" gives "--X", the Content-Disposition line
// with name="a", the Content-Type line, a blank line, "1", and then "--X--".
std::vector<std::uint8_t> SerializeMultipartSections(const MultipartFormSections& sections,
                                                     const std::vector<std::uint8_t>& boundary) {
    const std::string b(boundary.begin(), boundary.end());
    std::vector<std::uint8_t> out;
    for (const auto& section : sections) {
        // Null entries are skipped, not treated as empty parts.
        if (!section) continue;
        Append(out, "--" + b + "\r\nContent-Disposition: form-data");
        if (!section->sectionName().empty())
            Append(out, "; name=\"" + detail::FormHeaderParameter(section->sectionName()) + "\"");
        if (!section->fileName().empty())
            Append(out, "; filename=\"" + detail::FormHeaderParameter(section->fileName()) + "\"");
        Append(out, "\r\n");
        if (!section->contentType().empty()) Append(out, "Content-Type: " + section->contentType() + "\r\n");
        // The blank line ends the part's headers; what follows is data.
        Append(out, "\r\n");
        out.insert(out.end(), section->sectionData().begin(), section->sectionData().end());
        // This line break belongs to the next boundary line and is not part of the data.
        Append(out, "\r\n");
    }
    // Written even for an empty list, which then yields just the closing line.
    Append(out, "--" + b + "--\r\n");
    return out;
}

std::vector<std::uint8_t> GenerateMultipartBoundary() { return Bytes(detail::RandomFormBoundary()); }

} // namespace Engine
