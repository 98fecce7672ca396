// The download factories of WebRequest and their decoding handlers.
#include <array>
#include <cstdio>

#include "engine/audio/WavHeader.h"
#include "engine/render/ImageDecoder.h"
#include "engine/web/DownloadHandlerAssetArchive.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/WebRequest.h"

namespace Engine {

namespace {
// The last path segment of an address, without query or fragment.
std::string LastSegment(const std::string& url) {
    // The query and fragment go first because they may hold slashes of their own:
    // "a/hit.wav?x=1/2" gives "hit.wav", not "2". When neither mark occurs, find_first_of returns
    // npos and substr keeps the whole string.
    std::string path = url.substr(0, url.find_first_of("?#"));
    auto slash = path.rfind('/');
    // An address ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

// Table-driven CRC-32 in the bit-reversed form, one byte per step. Zero bytes of input give 0,
// since the starting value and the final inversion cancel out.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t length) {
    // Built once, on the first call; C++ makes the initialisation of a local static happen once
    // even when threads race to it.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // Each entry is the effect of pushing one byte through eight single-bit steps. For i =
            // 128 seven plain shifts leave 1, and the eighth gives 0xEDB88320.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string AudioTypeName(AudioType type) {
    switch (type) {
    case AudioType::Unknown:
        return "UNKNOWN";
    case AudioType::Aiff:
        return "AIFF";
    case AudioType::It:
        return "IT";
    case AudioType::Mod:
        return "MOD";
    case AudioType::Mpeg:
        return "MPEG";
    case AudioType::OggVorbis:
        return "OGGVORBIS";
    case AudioType::S3m:
        return "S3M";
    case AudioType::Wav:
        return "WAV";
    case AudioType::Xm:
        return "XM";
    }
    // Reached by a value that matches no enumerator, so the caller gets a name in every case.
    return "UNKNOWN";
}

void DownloadHandlerTexture::CompleteContent() {
    // The whole picture is decoded (it is untrusted data); the texture record keeps its size.
    DecodedImage image;
    std::string error;
    // On failure the method ends before texture_ is assigned, so the decoder's message is the
    // outcome.
    if (!ImageDecoder::Decode(data(), image, &error)) return SetError("Failed to decode the texture: " + error);
    texture_ = Object::Create<Texture2D>(image.width, image.height);
}

void DownloadHandlerAudioClip::CompleteContent() {
    // The type is the one the caller gave, not one detected from the data; everything but WAV ends
    // here before the body is read.
    if (type_ != AudioType::Wav) return SetError("audio type " + AudioTypeName(type_) + " is not decoded");
    WavHeader header;
    std::string error;
    if (!WavHeader::Read(data(), header, &error))
        return SetError("Failed to decode the audio clip: " + error);
    clip_ = AudioClip::Create(LastSegment(url_), header.samples, header.channels, header.frequency);
}

void DownloadHandlerAssetArchive::CompleteContent() {
    const auto& body = data();
    // An expected checksum of 0 turns the comparison off.
    if (crc_ != 0) {
        const std::uint32_t actual = Crc32(body.data(), body.size());
        if (actual != crc_) {
            // The longest message is 57 characters plus the terminator, as each %08X prints
            // exactly eight digits.
            char text[96];
            std::snprintf(text, sizeof text, "CRC mismatch: expected %08X, the archive has %08X", crc_,
                          actual);
            return SetError(text);
        }
    }
    // Created only after the checksum has passed, so a mismatch leaves archive_ untouched.
    archive_ = Object::Create<AssetArchive>();
    archive_->SetName(name_);
    archive_->bytes_ = body;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, bool nonReadable) {
    auto handler = std::make_shared<DownloadHandlerTexture>(!nonReadable);
    return Create(std::move(url), "GET", std::move(handler));
}

std::shared_ptr<WebRequest> WebRequest::GetAudio(std::string url, AudioType type) {
    // The handler is given url while it is still intact; the next line moves it away.
    auto handler = std::make_shared<DownloadHandlerAudioClip>(url, type);
    return Create(std::move(url), "GET", std::move(handler));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetArchive(std::string url, std::uint32_t crc) {
    // LastSegment has to read url before the move below empties it.
    auto handler = std::make_shared<DownloadHandlerAssetArchive>(LastSegment(url), crc);
    return Create(std::move(url), "GET", std::move(handler));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetArchive(std::string url, std::uint32_t, std::uint32_t crc) {
    return GetAssetArchive(std::move(url), crc);
}

std::shared_ptr<WebRequest> WebRequest::GetAssetArchive(std::string url, const Hash128&, std::uint32_t crc) {
    return GetAssetArchive(std::move(url), crc);
}

std::shared_ptr<WebRequest> WebRequest::GetAssetArchive(std::string url, const CachedAssetArchive& cached,
                                                        std::uint32_t crc) {
    // A name from the cache record wins; the address supplies one only when that name is empty.
    auto handler = std::make_shared<DownloadHandlerAssetArchive>(
        cached.name.empty() ? LastSegment(url) : cached.name, crc);
    return Create(std::move(url), "GET", std::move(handler));
}

} // namespace Engine
