#pragma once
// Form fields for a POST body: URL-encoded while it holds only text fields, multipart once it holds
// binary data.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class WebForm {
public:
    WebForm();

    void AddField(std::string name, std::string value);
    // An empty file name sends the part without one; an empty type sends "application/octet-stream".
    void AddBinaryData(std::string fieldName, std::vector<std::uint8_t> contents, std::string fileName = "",
                       std::string mimeType = "");

    bool isMultipart() const;
    // "application/x-www-form-urlencoded" or "multipart/form-data; boundary=...".
    std::string contentType() const;
    std::vector<std::uint8_t> data() const;

    // Percent-encodes every byte but the unreserved ones; a blank becomes "+".
    static std::string EscapeFormText(const std::string& text);

private:
    struct Part {
        std::string name;
        std::vector<std::uint8_t> contents;
        std::string fileName;
        std::string mimeType;
        bool binary = false;
    };
    std::string Boundary() const;

    std::vector<Part> parts_;
    std::string boundarySeed_;
};

namespace detail {
// Quotes and line breaks in a part's name or file name would end its header early: percent-encoded.
std::string FormHeaderParameter(const std::string& text);
// 40 random letters and digits.
std::string RandomFormBoundary();
} // namespace detail

} // namespace Engine
