/*
 * Sends web requests to a loopback server and checks what the download handlers make of the bytes:
 * textures, audio clips and archives, or an error and no object. Test bodies are written as hex
 * strings, which travel in the request's URL and come back from the server as the response body.
 * Each test builds a request, runs it to completion through the shared helper, then reads the
 * result from the request and the decoded object from the handler. The last test loads bytes into
 * a texture directly, without a request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/testing/TestImages.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/web/DownloadHandlerAssetArchive.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/WebRequest.h"

using namespace Engine;
using Engine::Testing::LoopbackHttpServer;
using Engine::Testing::StepUntil;

namespace {

// A 2 x 3 PNG header: signature and IHDR (8-bit RGBA), no pixel data, so it does not decode.
const std::string kPng = "89504e470d0a1a0a"
                         "0000000d49484452"
                         "00000002"
                         "00000003"
                         "0806000000"
                         "00000000";
// A 640 x 480 JPEG header: SOI, an APP0 segment, then SOF0, without the picture.
const std::string kJpeg = "ffd8"
                          "ffe000104a46494600010100000100010000"
                          "ffc0001108"
                          "01e0"
                          "0280"
                          "03012200021101031101";
// A mono 16-bit PCM WAV at 44,100 Hz; its 88,200 data bytes are padding added by the server.
const std::string kWavHeader = "52494646"
                               "6c580100"
                               "57415645"
                               "666d7420"
                               "10000000"
                               "0100"
                               "0100"
                               "44ac0000"
                               "88580100"
                               "0200"
                               "1000"
                               "64617461"
                               "88580100";

// Two lower-case digits per byte, high half first: 0x1f becomes "1f". Bytes below turns such a
// string back.
std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    // Reads whole pairs, so a single digit left at the end is ignored: "abc" gives one byte, 0xab.
    // An empty string gives no bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// One server serves the whole suite: it is created before the first test and deleted after the
// last, so building a URL is valid only between the two.
class DownloadDecodingTest : public Testing::EngineTest {
protected:
    static void SetUpTestSuite() { http = new LoopbackHttpServer(); }
    static void TearDownTestSuite() {
        delete http;
        http = nullptr;
    }
    // The pad count asks the server to append that many bytes, which keeps long bodies out of the
    // URL.
    static std::string Hex(const std::string& data, int pad = 0) {
        return http->Url("/hex?data=" + data + "&pad=" + std::to_string(pad));
    }
    // Steps the engine until the request is done, whatever its result, so failing requests go
    // through here too and the caller checks the outcome. The cast yields null when the request
    // carries a handler of another type.
    template <class H> static std::shared_ptr<H> Run(const std::shared_ptr<WebRequest>& request) {
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
        return std::dynamic_pointer_cast<H>(request->downloadHandler());
    }
    static inline LoopbackHttpServer* http = nullptr;
};

TEST_F(DownloadDecodingTest, PicturesGiveTexturesOfTheirSize) {
    struct Case {
        const char* name;
        std::string body;
        int width, height;
    };
    // The last row lies exactly on the size limit and must still load; the next test has its
    // counterpart at 4097.
    const Case cases[] = {{"png", ToHex(Testing::EncodePng(2, 3)), 2, 3},
                          {"jpeg", ToHex(Testing::EncodeJpeg(64, 48)), 64, 48},
                          {"png at the limit", ToHex(Testing::EncodePng(4096, 1)), 4096, 1}};
    for (const auto& c : cases) {
        auto request = WebRequest::GetTexture(Hex(c.body));
        auto handler = Run<DownloadHandlerTexture>(request);
        // Stops the test here with the request's error text, since the lines below use the
        // texture.
        ASSERT_EQ(request->result(), WebRequestResult::Success) << c.name << ": " << request->error().value_or("");
        ASSERT_TRUE(handler->texture()) << c.name;
        EXPECT_EQ(handler->texture()->width(), c.width) << c.name;
        EXPECT_EQ(handler->texture()->height(), c.height) << c.name;
    }
    // 40 hex digits are 20 bytes: 8 of signature, 8 of chunk length and type, and the width. The
    // header ends before the height, which gives the truncation error and not a failed pixel
    // decode.
    auto truncated = WebRequest::GetTexture(Hex(kPng.substr(0, 40)));
    auto handler = Run<DownloadHandlerTexture>(truncated);
    EXPECT_EQ(truncated->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(truncated->error(), "Failed to decode the texture: PNG data is truncated");
    EXPECT_FALSE(handler->texture());
}

TEST_F(DownloadDecodingTest, PicturesThatDoNotDecodeOrAreTooLargeGiveNoTexture) {
    const std::string png = ToHex(Testing::EncodePng(8, 8));
    const std::string jpeg = ToHex(Testing::EncodeJpeg(32, 32));
    struct Case {
        const char* name;
        std::string body;
        std::string error;
    };
    // Covers a header with nothing behind it, real pictures cut short, and whole pictures one
    // pixel over the limit. Taking 40 digits off the PNG removes 20 bytes, more than the 12 of its
    // closing chunk, so the cut reaches the image data.
    const Case cases[] = {
        {"png header without pixels", kPng, "PNG"},
        {"jpeg header without picture", kJpeg, "JPEG"},
        {"png cut in its image data", png.substr(0, png.size() - 40), "PNG"},
        {"jpeg cut in its scan", jpeg.substr(0, jpeg.size() / 2), "JPEG"},
        {"png wider than 4096", ToHex(Testing::EncodePng(4097, 1)), "larger than 4096 x 4096"},
        {"jpeg higher than 4096", ToHex(Testing::EncodeJpeg(1, 4097, 10)), "larger than 4096 x 4096"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::GetTexture(Hex(c.body));
        auto handler = Run<DownloadHandlerTexture>(request);
        EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError) << c.name;
        // Matches part of the message: enough to tell which check refused the picture, without
        // fixing the decoder's wording.
        EXPECT_THAT(request->error().value_or(""), ::testing::HasSubstr(c.error)) << c.name;
        EXPECT_FALSE(handler->texture()) << c.name;
    }
}

TEST_F(DownloadDecodingTest, WavBodiesGiveClipsAndOtherTypesFail) {
    auto wav = WebRequest::GetAudio(Hex(kWavHeader, 88200), AudioType::Wav);
    auto clip = Run<DownloadHandlerAudioClip>(wav)->audioClip();
    ASSERT_EQ(wav->result(), WebRequestResult::Success);
    // 88,200 bytes at 2 bytes per mono sample are 44,100 samples, which last one second at 44,100
    // Hz.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);

    auto mpeg = WebRequest::GetAudio(Hex("fffb9064"), AudioType::Mpeg);
    EXPECT_FALSE(Run<DownloadHandlerAudioClip>(mpeg)->audioClip());
    EXPECT_EQ(mpeg->result(), WebRequestResult::DataProcessingError);
    // The requested type alone names the cause; the message says nothing about the body.
    EXPECT_EQ(mpeg->error(), "audio type MPEG is not decoded");
}

TEST_F(DownloadDecodingTest, ArchivesAreCheckedAgainstTheirCrc) {
    const auto body = Bytes("0102030405");
    const std::uint32_t crc = Crc32(body.data(), body.size());
    // The standard check value of CRC-32 over these nine digits. It ties the function to that
    // variant, which the comparison below cannot do, as it uses the same function for the expected
    // sum.
    EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>("123456789"), 9), 0xCBF43926u);

    auto good = WebRequest::GetAssetArchive(Hex("0102030405"), 1u, crc);
    auto archive = Run<DownloadHandlerAssetArchive>(good)->archive();
    ASSERT_TRUE(archive);
    // With no name given, the archive takes the last part of the URL's path, without the query.
    EXPECT_EQ(archive->name(), "hex");
    EXPECT_EQ(archive->bytes(), body);

    auto cached =
        WebRequest::GetAssetArchive(Hex("0102030405"), CachedAssetArchive{"prey_bear", {1, 2}}, crc);
    // A name passed with the request takes precedence over the one from the URL.
    EXPECT_EQ(Run<DownloadHandlerAssetArchive>(cached)->archive()->name(), "prey_bear");

    // Flipping one bit makes a checksum that is certain to differ from the right one for the same
    // body.
    auto bad = WebRequest::GetAssetArchive(Hex("0102030405"), crc ^ 1u);
    EXPECT_FALSE(Run<DownloadHandlerAssetArchive>(bad)->archive());
    EXPECT_EQ(bad->result(), WebRequestResult::DataProcessingError);
}

TEST_F(DownloadDecodingTest, LoadImageTakesOnlyPictures) {
    auto texture = Object::Create<Texture2D>(4, 4);
    const std::string text = "not a picture";
    // A refused load must leave the texture as it was, so the width is still 4 afterwards.
    EXPECT_FALSE(texture->LoadImage({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_EQ(texture->width(), 4);
    // The header alone is enough here: the call succeeds and the size comes from it, 0x0280 = 640
    // by 0x01e0 = 480. The download handler refuses the same bytes in the test above, so the two
    // paths differ in what they accept.
    EXPECT_TRUE(texture->LoadImage(Bytes(kJpeg)));
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 480);
}

} // namespace
