/*
 * Checks the frame codec, the cutter that rebuilds frames from a byte stream, and the HTTP text
 * classes. A frame is a 12-byte big-endian header followed by its payload, and the header's first
 * word holds the total length above a 12-bit code. The cutter tests build their stream with
 * FrameCodec::Encode, so a codec failure can surface there too. Each test creates its own objects
 * and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "backend/client/FrameCodec.h"
#include "backend/client/FrameCutter.h"
#include "backend/client/HttpRequest.h"
#include "backend/client/HttpResponse.h"
#include "engine/base/Exceptions.h"

using namespace VessikClient;

namespace {

// The cast to unsigned lets words with the top bit set, such as 0xFFFFF001, compare equal to the
// unsigned constants in the tests.
std::uint32_t FirstWord(const Bytes& bytes) { return static_cast<std::uint32_t>(FrameCodec::GetBytes(bytes.data(), 0)); }

// Builds a bare header around any first word, so a test can declare a total that disagrees with
// the bytes present. The other two words stay zero.
Bytes Header(std::uint32_t firstWord) {
    Bytes bytes(12, 0);
    FrameCodec::PutBytes(bytes.data(), 0, static_cast<std::int32_t>(firstWord));
    return bytes;
}

} // namespace

TEST(FrameCodec, EncodesTheHeaderBigEndianWithTheTotalInTheUpperBits) {
    // 12 header bytes and 1 payload byte make 13, or 0xD; shifted left by 12 and joined with code
    // 5 that is 0x0000D005.
    EXPECT_EQ(FrameCodec::Encode(Frame(5, 7, 3, {0xAA})),
              (Bytes{0x00, 0x00, 0xD0, 0x05, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x03, 0xAA}));

    const Bytes empty = FrameCodec::Encode(Frame(9, 0, 0, {}));
    EXPECT_EQ(empty.size(), 12u);
    EXPECT_EQ(FirstWord(empty), 0x0000C000u | 9u);

    // 1048563 + 12 = 1048575 = 0xFFFFF, the largest total that fits in 20 bits. One more payload
    // byte would need a 21st.
    const Bytes largest = FrameCodec::Encode(Frame(1, 0, 0, Bytes(1048563, 0x5A)));
    EXPECT_EQ(largest.size(), 1048575u);
    EXPECT_EQ(FirstWord(largest), 0xFFFFF000u | 1u);
    try {
        FrameCodec::Encode(Frame(1, 0, 0, Bytes(1048564)));
        // Reached only if Encode accepts the payload. FAIL returns from the test instead of
        // throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "frame payload too long");
    }

    // 4096 is the first code that needs a 13th bit and would spill into the length; -1 would
    // overwrite the length entirely.
    for (int code : {4096, -1}) EXPECT_THROW(FrameCodec::Encode(Frame(code, 0, 0, {})), Engine::ArgumentOutOfRangeException);
}

TEST(FrameCodec, DecodesWhatItEncodes) {
    struct Row {
        std::int32_t sequenceNo, requestNo;
        std::size_t payload;
    };
    // The rows cover negative and extreme numbers in both fields, an empty payload, and a total of
    // 600000, which sets the top bit of the first word.
    for (const Row row : {Row{-1, INT32_MIN, 0}, Row{INT32_MIN, -1, 3}, Row{7, 3, 600000 - 12}}) {
        Bytes payload(row.payload);
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31);
        const Frame frame(4095, row.sequenceNo, row.requestNo, payload);
        const Bytes bytes = FrameCodec::Encode(frame);
        ASSERT_TRUE(FrameCodec::CanDecode(bytes.data(), bytes.size()));
        EXPECT_FALSE(FrameCodec::CanDecode(bytes.data(), bytes.size() - 1));
        // Starts at a value no row can produce, so the check on read below proves that Decode
        // wrote it.
        std::size_t read = 99;
        const auto decoded = FrameCodec::Decode(bytes.data(), bytes.size(), read);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, frame);
        EXPECT_EQ(read, bytes.size());
    }
    // A total with the top bit set reads as a large length, not a negative one.
    const Bytes big = Header(0x927C0000u | 3u);
    // Only 12 bytes are present against a declared 600000. A total misread as negative would be
    // below 12 and could pass this check.
    EXPECT_FALSE(FrameCodec::CanDecode(big.data(), big.size()));
    Bytes whole = big;
    whole.resize(600000);
    std::size_t read = 0;
    EXPECT_EQ(FrameCodec::Decode(whole.data(), whole.size(), read)->code, 3);
    EXPECT_EQ(read, 600000u);
}

TEST(FrameCodec, ShortOrMalformedInput) {
    const Bytes frame = FrameCodec::Encode(Frame(5, 7, 3, {0xAA}));
    std::size_t read = 99;
    EXPECT_FALSE(FrameCodec::CanDecode(frame.data(), 11));
    EXPECT_FALSE(FrameCodec::Decode(frame.data(), 11, read));
    EXPECT_EQ(read, 0u);
    // Fewer bytes than the declared total: no frame, nothing read past the buffer.
    EXPECT_FALSE(FrameCodec::Decode(frame.data(), 12, read));
    EXPECT_EQ(read, 0u);
    for (std::uint32_t total : {0u, 11u}) {
        // A total counts the header itself, so anything under 12 is impossible. That is an error,
        // unlike a short buffer, which just yields no frame.
        const Bytes bad = Header(total << 12);
        EXPECT_THROW(FrameCodec::Decode(bad.data(), bad.size(), read), Engine::FormatException) << total;
    }
}

TEST(FrameCutter, CutsAStreamIntoWholeFramesWhateverTheReadSizes) {
    const std::vector<Frame> frames = {Frame(1, 1, 0, {}), Frame(2, 2, 5, {0x42}), Frame(3, 3, 0, Bytes(300, 0x17))};
    Bytes stream;
    for (const auto& frame : frames) {
        const Bytes bytes = FrameCodec::Encode(frame);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    // Offset of the third frame: the first is 12 bytes with no payload, the second 12 + 1. The
    // third adds 312, so the stream is 337 bytes long.
    const std::size_t third = 12 + 13;
    struct Split {
        const char* name;
        std::vector<std::size_t> reads;
    };
    std::vector<std::size_t> byteByByte(stream.size(), 1);
    // The second split reads 5, 132 and 200 bytes: it stops inside the first header, then at 137 =
    // 25 + 12 + 100, which is 100 bytes into the third payload.
    const std::vector<Split> splits = {
        {"one read", {stream.size()}},
        {"inside the first header and the third payload", {5, third + 12 + 100 - 5, stream.size() - third - 112}},
        {"byte by byte", byteByByte},
        {"two frames and 5 bytes", {third + 5}},
    };
    for (const auto& split : splits) {
        FrameCutter cutter;
        std::vector<Frame> out;
        std::vector<std::size_t> frameCountAfterRead;
        std::size_t at = 0;
        for (std::size_t n : split.reads) {
            ASSERT_LE(n, cutter.ReadCapacity());
            // The target is asked for again on every pass, because bytes left from earlier reads
            // must stay in front of the new ones.
            std::memcpy(cutter.ReadTarget(), stream.data() + at, n);
            at += n;
            cutter.Commit(n, [&](Frame frame) { out.push_back(std::move(frame)); });
            frameCountAfterRead.push_back(out.size());
        }
        // Only the last split stops early, at byte 30 of 337, with two frames complete.
        const std::size_t expected = at == stream.size() ? 3 : 2;
        ASSERT_EQ(out.size(), expected) << split.name;
        for (std::size_t i = 0; i < expected; ++i) EXPECT_EQ(out[i], frames[i]) << split.name;
        // A single Commit must hand over every complete frame it holds, not one frame per read.
        if (std::string(split.name) == "one read") {
            EXPECT_EQ(frameCountAfterRead, (std::vector<std::size_t>{3}));
        }
        if (at != stream.size()) {
            ASSERT_EQ(cutter.Buffered(), 5u);
            EXPECT_EQ(std::memcmp(cutter.Data(), stream.data() + third, 5), 0);
            // A reconnection discards the partial frame.
            cutter.Reset();
            EXPECT_EQ(cutter.Buffered(), 0u);
            EXPECT_EQ(cutter.ReadCapacity(), FrameCutter::Capacity);
        } else {
            EXPECT_EQ(cutter.Buffered(), 0u);
        }
    }
}

TEST(FrameCutter, AMalformedHeaderFailsTheRead) {
    FrameCutter cutter;
    // Declares a total of 5, less than the header's own 12 bytes.
    const Bytes bad = Header(5u << 12);
    std::memcpy(cutter.ReadTarget(), bad.data(), bad.size());
    EXPECT_THROW(cutter.Commit(bad.size(), [](Frame) {}), Engine::FormatException);
}

TEST(Http, RequestText) {
    HttpRequest request("get", "/");
    request.setHeader("host", "Game-Server");
    request.setHeader("Connection", "Upgrade");
    // The method is upper-cased, while header names and values are lower-cased; headers keep the
    // order in which they were set.
    EXPECT_EQ(request.FormatString(), "GET / HTTP/1.1\r\nhost: game-server\r\nconnection: upgrade\r\n\r\n");
    // Names match without regard to case, and setting one again replaces its value in place rather
    // than adding a line.
    request.setHeader("HOST", "other");
    EXPECT_EQ(request.FormatString(), "GET / HTTP/1.1\r\nhost: other\r\nconnection: upgrade\r\n\r\n");
    const Bytes bytes = request.FormatBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), request.FormatString());
}

TEST(Http, HeaderLinesCannotBeInjected) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL. Without it the fourth case would shrink to "a" and no
    // longer test a forbidden character.
    for (const std::string& bad : {"a\rb"s, "a\nb"s, "a\r\nx: y"s, "a\0b"s, "\n"s}) {
        HttpRequest request("GET", "/");
        EXPECT_THROW(request.setHeader("vessik-session", bad), Engine::ArgumentException);
        EXPECT_THROW(request.setHeader(bad, "value"), Engine::ArgumentException);
        // A rejected call must leave the request unchanged.
        EXPECT_TRUE(request.headers().empty());
    }
    HttpRequest request("GET", "/");
    request.setHeader("x-tab", "a\tb: c");
    EXPECT_EQ(request.FormatString(), "GET / HTTP/1.1\r\nx-tab: a\tb: c\r\n\r\n");
}

TEST(Http, ResponseParsing) {
    const auto upgrade = HttpResponse::Parse("HTTP/1.1 101 Switching Protocols\r\nUpgrade: Vessik\r\n\r\n");
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->ResponseLine(), "HTTP/1.1 101 Switching Protocols");
    // Lookup ignores case and the value comes back lower-cased, though the response line keeps its
    // original case.
    EXPECT_EQ(upgrade->getHeader("upgrade"), "vessik");
    EXPECT_EQ(upgrade->getHeader("Upgrade"), "vessik");
    EXPECT_THROW(upgrade->getHeader("session"), Engine::KeyNotFoundException);

    for (const char* none : {"HTTP/1.1 200 OK\r\nno colon here\r\n", "  \r\n \t", "", "HTTX/1.1 200 OK\r\n",
                             "200 OK HTTP/1.1\r\na: b\r\n"})
        EXPECT_FALSE(HttpResponse::Parse(none)) << none;

    // Bare LF line ends and a missing final blank line are accepted. Of two headers with the same
    // name, the later wins.
    const auto split = HttpResponse::Parse("HTTP/1.1 200 OK\na: b: c\nA: first\na: second\n");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->getHeader("a"), "second");
    // Only the first colon separates name from value.
    const auto colon = HttpResponse::Parse("HTTP/1.1 200 OK\nx: b: c\n");
    EXPECT_EQ(colon->getHeader("x"), "b: c");
}
