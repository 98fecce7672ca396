#pragma once
// The body a web request sends. UploadHandlerRaw sends bytes given up front.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UploadHandler {
public:
    virtual ~UploadHandler() = default;
    UploadHandler(const UploadHandler&) = delete;
    UploadHandler& operator=(const UploadHandler&) = delete;

    const std::vector<std::uint8_t>& data() const { return data_; }
    // Sent as the request's Content-Type unless the request sets that header itself.
    const std::string& contentType() const { return contentType_; }
    void SetContentType(std::string type) { contentType_ = std::move(type); }
    // The share of the body handed to the connection so far, 0 to 1.
    float progress() const { return progress_; }

    void Dispose();
    bool isDisposed() const { return disposed_; }

protected:
    explicit UploadHandler(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

private:
    friend class WebRequest;
    std::vector<std::uint8_t> data_;
    std::string contentType_ = "application/octet-stream";
    float progress_ = 0;
    bool disposed_ = false;
};

class UploadHandlerRaw : public UploadHandler {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data) : UploadHandler(std::move(data)) {}
    explicit UploadHandlerRaw(std::string_view text) : UploadHandler(std::vector<std::uint8_t>(text.begin(), text.end())) {}
};

} // namespace Engine
