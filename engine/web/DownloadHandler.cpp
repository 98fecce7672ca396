/*
 * Passes response bytes on to the overridable receive steps, refuses them once disposed, and runs
 * the completion step at most once.
 */
#include "engine/web/DownloadHandler.h"

namespace Engine {

namespace {
// A length header is a claim of the server: reserving it unchecked would let a peer make us allocate
// whatever it names.
constexpr std::uint64_t kMaxReserve = 16u << 20;
} // namespace

// The shared static empty vector lets handlers that keep nothing return a reference that stays
// valid.
const std::vector<std::uint8_t>& DownloadHandler::data() const {
    static const std::vector<std::uint8_t> none;
    return none;
}

std::string DownloadHandler::text() const {
    const auto& bytes = data();
    // The bytes EF BB BF 68 69 have the mark, so skip is 3 and the text is "hi".
    std::size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

void DownloadHandler::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    ReleaseData();
}

bool DownloadHandler::ReceiveData(const std::uint8_t*, std::size_t) { return true; }

void DownloadHandler::ReceiveContentLengthHeader(std::uint64_t) {}

bool DownloadHandler::Receive(const std::uint8_t* data, std::size_t length) {
    if (disposed_) return false;
    return ReceiveData(data, length);
}

void DownloadHandler::Complete() {
    if (done_) return;
    // Set before CompleteContent so that a nested call returns at once.
    done_ = true;
    CompleteContent();
}

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t length) {
    buffer_.insert(buffer_.end(), data, data + length);
    return true;
}

void DownloadHandlerBuffer::ReceiveContentLengthHeader(std::uint64_t contentLength) {
    // A larger announced body is still accepted; the buffer just grows as the bytes arrive.
    if (contentLength <= kMaxReserve) buffer_.reserve(static_cast<std::size_t>(contentLength));
}

void DownloadHandlerBuffer::ReleaseData() {
    buffer_.clear();
    // clear() alone keeps the capacity.
    buffer_.shrink_to_fit();
}

} // namespace Engine
