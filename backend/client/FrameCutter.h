#pragma once
// Cuts the received byte stream into frames. One input buffer of MAX_LENGTH bytes, allocated once,
// and the count of valid bytes at its start. A read fills the free space after them; then every
// complete frame is taken and the remainder moved to the start once, so a backlog of small frames
// costs one move per read rather than one per frame. The largest frame is as large as the buffer, so
// a full buffer always starts with a complete frame. Not thread-safe: its owner locks around it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "backend/client/FrameCodec.h"

namespace VessikClient {

class FrameCutter {
public:
    FrameCutter();

    // Where the next read stores its bytes, and how many it may store.
    std::uint8_t* ReadTarget() { return buffer_.get() + offset_; }
    std::size_t ReadCapacity() const { return Capacity - offset_; }

    // Counts n freshly read bytes, then hands every complete frame to onFrame in stream order. A
    // malformed header throws FormatException (the caller drops the connection).
    template <class OnFrame>
    void Commit(std::size_t n, OnFrame&& onFrame) {
        offset_ += n;
        std::size_t start = 0;
        std::size_t read = 0;
        while (FrameCodec::CanDecode(buffer_.get() + start, offset_ - start)) {
            auto frame = FrameCodec::Decode(buffer_.get() + start, offset_ - start, read);
            start += read;
            onFrame(std::move(*frame));
            if (offset_ < start) return; // onFrame reset the buffer
        }
        Compact(start);
    }

    // Counts n freshly read bytes without cutting them (the upgrade response is read this way).
    void Append(std::size_t n) { offset_ += n; }
    // Drops the first n buffered bytes and moves the rest to the start.
    void Discard(std::size_t n) { Compact(n); }
    // Discards whatever is buffered (a new or dropped connection).
    void Reset() { offset_ = 0; }
    std::size_t Buffered() const { return offset_; }
    const std::uint8_t* Data() const { return buffer_.get(); }

    static constexpr std::size_t Capacity = FrameCodec::MAX_LENGTH;

private:
    void Compact(std::size_t consumed);

    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t offset_ = 0;
};

} // namespace VessikClient
