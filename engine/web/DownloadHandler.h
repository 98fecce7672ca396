#pragma once
// Where a web request puts the response body. The base class discards what it receives;
// DownloadHandlerBuffer keeps it in memory. Subclasses override the receive steps.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class DownloadHandler {
public:
    DownloadHandler() = default;
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    // The body received so far (empty for handlers that keep nothing).
    virtual const std::vector<std::uint8_t>& data() const;
    // The body as UTF-8 text, without a leading byte order mark.
    std::string text() const;
    bool isDone() const { return done_; }
    // Set when the handler refused the data.
    const std::optional<std::string>& error() const { return error_; }

    // Releases the received data; a disposed handler refuses further data.
    void Dispose();
    bool isDisposed() const { return disposed_; }

protected:
    // Returns false to stop the transfer, which then ends with a data-processing error.
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t length);
    virtual void ReceiveContentLengthHeader(std::uint64_t contentLength);
    virtual void CompleteContent() {}
    virtual void ReleaseData() {}
    void SetError(std::string error) { error_ = std::move(error); }

private:
    friend class WebRequest;
    bool Receive(const std::uint8_t* data, std::size_t length);
    void Complete();

    bool done_ = false;
    bool disposed_ = false;
    std::optional<std::string> error_;
};

// Keeps the body in memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    const std::vector<std::uint8_t>& data() const override { return buffer_; }

protected:
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    void ReceiveContentLengthHeader(std::uint64_t contentLength) override;
    void ReleaseData() override;

private:
    std::vector<std::uint8_t> buffer_;
};

} // namespace Engine
