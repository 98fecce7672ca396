/*
 * Parses an address once through a libcurl URL handle and copies its parts into strings, so a
 * finished Uri holds no libcurl resource. The constructor and TryCreate share Parse and differ
 * only in how they report failure: an exception or an empty optional. EscapeDataString is
 * independent of parsing.
 */
#include "engine/base/Uri.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Copies the string libcurl allocated and releases it with curl_free, as its API requires. A part
// that is absent gives nullopt, which lets callers pick their own default.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}
} // namespace

bool Uri::Parse(std::string_view text, Uri& out) {
    // The parser takes a C string: an embedded NUL would silently cut the address.
    if (text.find('\0') != std::string_view::npos) return false;
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u) return false;
    std::string input(text);
    // The flag also admits schemes libcurl cannot transfer. Every return of false comes before the
    // first write to out.
    if (curl_url_set(u.get(), CURLUPART_URL, input.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return false;

    out.original_ = std::move(input);
    out.absolute_ = Part(u.get(), CURLUPART_URL).value_or("");
    out.scheme_ = Part(u.get(), CURLUPART_SCHEME).value_or("");
    out.host_ = Part(u.get(), CURLUPART_HOST).value_or("");
    auto user = Part(u.get(), CURLUPART_USER);
    auto password = Part(u.get(), CURLUPART_PASSWORD);
    // "user" and "secret" become "user:secret"; without a password the colon is left out too.
    out.userInfo_ = user ? *user + (password ? ":" + *password : "") : "";
    // With this flag a port is reported only when it is written and differs from the default.
    out.defaultPort_ = !Part(u.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
    // Here the scheme's default is filled in: an https address without a port gives 443, while
    // defaultPort_ stays true.
    auto port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    out.port_ = port ? std::stoi(*port) : -1;
    out.path_ = Part(u.get(), CURLUPART_PATH).value_or("/");
    auto query = Part(u.get(), CURLUPART_QUERY);
    out.query_ = query ? "?" + *query : "";
    auto fragment = Part(u.get(), CURLUPART_FRAGMENT);
    out.fragment_ = fragment ? "#" + *fragment : "";
    return true;
}

Uri::Uri(std::string_view text) {
    if (!Parse(text, *this)) throw FormatException("Invalid URI: The format of the URI could not be determined.");
}

std::optional<Uri> Uri::TryCreate(std::string_view text) {
    Uri uri;
    if (!Parse(text, uri)) return std::nullopt;
    return uri;
}

std::string Uri::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned: as a negative char, c >> 4 would index before the table. A space
    // becomes %20, and the two bytes of "é" become %C3%A9.
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace Engine
