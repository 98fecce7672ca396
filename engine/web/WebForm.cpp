/*
 * Collects form parts and encodes them on demand as URL-encoded text or multipart. One binary part
 * switches the whole form to multipart. The type and the body are computed separately from the
 * same parts and the same stored seed, so contentType() and data() agree on the boundary as long
 * as no part is added between the two calls.
 */
#include "engine/web/WebForm.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Engine {

namespace {
bool Contains(const std::vector<std::uint8_t>& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

} // namespace

namespace detail {
std::string FormHeaderParameter(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::string RandomFormBoundary() {
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    // The array has 63 elements with its terminator, so the highest index is 61, the letter z.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof alphabet) - 2);
    std::string boundary;
    for (int i = 0; i < 40; ++i) boundary += alphabet[pick(device)];
    return boundary;
}
} // namespace detail

namespace {
using detail::FormHeaderParameter;

// The line-break check keeps a type from adding header lines to its part.
std::string MimeType(const std::string& type) {
    for (char c : type)
        if (c == '\r' || c == '\n') return "application/octet-stream";
    return type.empty() ? "application/octet-stream" : type;
}

void Append(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
} // namespace

WebForm::WebForm() : boundarySeed_(detail::RandomFormBoundary()) {}

void WebForm::AddField(std::string name, std::string value) {
    // The false flag marks a text part, so a form of such parts stays URL-encoded.
    parts_.push_back({std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), "", "", false});
}

void WebForm::AddBinaryData(std::string fieldName, std::vector<std::uint8_t> contents, std::string fileName,
                            std::string mimeType) {
    parts_.push_back({std::move(fieldName), std::move(contents), std::move(fileName), std::move(mimeType), true});
}

bool WebForm::isMultipart() const {
    return std::any_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.binary; });
}

// Starts from the seed on each call, so unchanged parts give the same result. If a part's contents
// hold the 40-character seed, the boundary becomes 80 characters, then 120, until no contents
// match.
std::string WebForm::Boundary() const {
    // The boundary must not occur in any part; lengthen it until it does not.
    std::string boundary = boundarySeed_;
    auto clashes = [&] {
        return std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) { return Contains(p.contents, boundary); });
    };
    while (clashes()) boundary += boundarySeed_;
    return boundary;
}

std::string WebForm::contentType() const {
    return isMultipart() ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

std::string WebForm::EscapeFormText(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and the shift below needs a value
    // from 0 to 255.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // For '&' (0x26) the high half is 2 and the low half 6, giving "%26"; "a b&c" becomes
            // "a+b%26c".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::vector<std::uint8_t> WebForm::data() const {
    std::vector<std::uint8_t> out;
    if (!isMultipart()) {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            // The separator goes before each field except the first.
            if (i) out.push_back('&');
            Append(out, EscapeFormText(parts_[i].name) + "=" +
                            EscapeFormText(std::string(parts_[i].contents.begin(), parts_[i].contents.end())));
        }
        return out;
    }
    // Computed once for the body, since the search runs over the contents of the parts.
    const std::string boundary = Boundary();
    for (const Part& p : parts_) {
        Append(out, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + FormHeaderParameter(p.name) + "\"");
        if (p.binary && !p.fileName.empty()) Append(out, "; filename=\"" + FormHeaderParameter(p.fileName) + "\"");
        Append(out, "\r\n");
        Append(out, p.binary ? "Content-Type: " + MimeType(p.mimeType) + "\r\n" : "Content-Type: text/plain; charset=utf-8\r\n");
        Append(out, "\r\n");
        out.insert(out.end(), p.contents.begin(), p.contents.end());
        Append(out, "\r\n");
    }
    Append(out, "--" + boundary + "--\r\n");
    return out;
}

} // namespace Engine
