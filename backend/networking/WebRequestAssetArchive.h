#pragma once
// Requests whose download is a packed asset archive (the engine keeps its bytes; a non-zero CRC is
// checked; version, hash and cached-record forms cache nothing headless).
#include <cstdint>
#include <memory>
#include <string>

#include "backend/networking/WebRequest.h"
#include "engine/web/DownloadHandlerAssetArchive.h"

namespace ZEV::Networking {

class WebRequestAssetArchive {
public:
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url);
    static std::shared_ptr<WebRequest> GetAssetArchive(const Engine::Uri& uri);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(const Engine::Uri& uri, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, std::uint32_t version, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(const Engine::Uri& uri, std::uint32_t version, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, const Engine::Hash128& hash, std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(const Engine::Uri& uri, const Engine::Hash128& hash,
                                                       std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(std::string url, const Engine::CachedAssetArchive& cachedAssetArchive,
                                                       std::uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetArchive(const Engine::Uri& uri,
                                                       const Engine::CachedAssetArchive& cachedAssetArchive,
                                                       std::uint32_t crc);
};

} // namespace ZEV::Networking
