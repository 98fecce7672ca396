#pragma once
// Sections of a multipart/form-data body, for WebRequest::Post with a list of sections: a data section
// (a named field with bytes or text) and a file section (bytes with a file name). A section name or
// file name is written in its part header with quotes and line breaks percent-encoded, so it cannot end
// the header early.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IMultipartFormSection {
public:
    virtual ~IMultipartFormSection() = default;
    // The field name; empty sends the part without one.
    virtual const std::string& sectionName() const = 0;
    virtual const std::vector<std::uint8_t>& sectionData() const = 0;
    // Empty sends the part without a file name.
    virtual const std::string& fileName() const = 0;
    // Empty sends the part without a Content-Type line.
    virtual const std::string& contentType() const = 0;
};

class MultipartFormDataSection : public IMultipartFormSection {
public:
    // Text is sent as "text/plain; charset=utf-8" unless another type is given; bytes as
    // "application/octet-stream".
    MultipartFormDataSection(std::string name, std::string_view text, std::string contentType = "");
    MultipartFormDataSection(std::string name, std::vector<std::uint8_t> data, std::string contentType = "");
    explicit MultipartFormDataSection(std::string_view text);

    const std::string& sectionName() const override { return name_; }
    const std::vector<std::uint8_t>& sectionData() const override { return data_; }
    const std::string& fileName() const override { return fileName_; }
    const std::string& contentType() const override { return contentType_; }

private:
    std::string name_;
    std::vector<std::uint8_t> data_;
    std::string fileName_;
    std::string contentType_;
};

class MultipartFormFileSection : public IMultipartFormSection {
public:
    // An empty file name is sent as "file.dat"; an empty type as "application/octet-stream" for bytes
    // and "text/plain; charset=utf-8" for text.
    MultipartFormFileSection(std::string name, std::vector<std::uint8_t> data, std::string fileName = "",
                             std::string contentType = "");
    MultipartFormFileSection(std::string name, std::string_view text, std::string fileName = "");
    MultipartFormFileSection(std::vector<std::uint8_t> data, std::string fileName = "");

    const std::string& sectionName() const override { return name_; }
    const std::vector<std::uint8_t>& sectionData() const override { return data_; }
    const std::string& fileName() const override { return fileName_; }
    const std::string& contentType() const override { return contentType_; }

private:
    std::string name_;
    std::vector<std::uint8_t> data_;
    std::string fileName_;
    std::string contentType_;
};

using MultipartFormSections = std::vector<std::shared_ptr<IMultipartFormSection>>;

// The body of the sections with the boundary: each part "--boundary", its header lines and data, then
// the closing "--boundary--".
std::vector<std::uint8_t> SerializeMultipartSections(const MultipartFormSections& sections,
                                                     const std::vector<std::uint8_t>& boundary);
// 40 random letters and digits.
std::vector<std::uint8_t> GenerateMultipartBoundary();

} // namespace Engine
