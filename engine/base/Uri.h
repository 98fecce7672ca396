#pragma once
// A parsed absolute address (scheme, user info, host, port, path, query, fragment), as web requests
// take and report it. Parsing and normalisation are libcurl's URL parser, so a Uri reads exactly as the
// transfer will use it.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Uri {
public:
    // Throws FormatException for a text that is not an absolute address.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryCreate(std::string_view text);
    // The text with every byte but ASCII letters, digits, '-', '_' and '~' percent-escaped, so that it
    // stays one query value or path step of an address.
    static std::string EscapeDataString(std::string_view text);

    const std::string& OriginalString() const { return original_; }
    // The normalised address.
    const std::string& AbsoluteUri() const { return absolute_; }
    // Lower case, without the colon.
    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    const std::string& Host() const { return host_; }
    // The scheme's default port when the address names none; -1 when the scheme has no default.
    int Port() const { return port_; }
    bool IsDefaultPort() const { return defaultPort_; }
    // "/" for an address without a path.
    const std::string& AbsolutePath() const { return path_; }
    // With its leading "?", empty when there is none.
    const std::string& Query() const { return query_; }
    // With its leading "#", empty when there is none.
    const std::string& Fragment() const { return fragment_; }
    std::string PathAndQuery() const { return path_ + query_; }

    friend bool operator==(const Uri& a, const Uri& b) { return a.absolute_ == b.absolute_; }

private:
    Uri() = default;
    static bool Parse(std::string_view text, Uri& out);

    std::string original_;
    std::string absolute_;
    std::string scheme_;
    std::string userInfo_;
    std::string host_;
    int port_ = -1;
    bool defaultPort_ = true;
    std::string path_;
    std::string query_;
    std::string fragment_;
};

} // namespace Engine
