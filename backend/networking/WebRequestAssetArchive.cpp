/*
 * Creates asset archive downloads as timed WebRequest wrappers. Each string overload calls the
 * engine factory with the same arguments and wraps the result; each Uri overload converts to the
 * absolute address and forwards to its string twin. The overloads differ only in how the archive
 * is identified: by address alone, or also by checksum, version, hash or cached archive
 * description.
 */
#include "backend/networking/WebRequestAssetArchive.h"

namespace ZEV::Networking {

namespace {
// The returned wrapper disposes the engine request when its last owner lets go, so a caller must
// hold it for as long as the download is needed.
std::shared_ptr<WebRequest> Wrap(std::shared_ptr<Engine::WebRequest> request) {
    return std::make_shared<WebRequest>(std::move(request));
}
} // namespace

std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(std::string url) {
    return Wrap(Engine::WebRequest::GetAssetArchive(std::move(url)));
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(const Engine::Uri& uri) {
    return GetAssetArchive(uri.AbsoluteUri());
}
// A single number after the address is the checksum, not a version: passing 5 here means crc 5.
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(std::string url, std::uint32_t crc) {
    return Wrap(Engine::WebRequest::GetAssetArchive(std::move(url), crc));
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(const Engine::Uri& uri, std::uint32_t crc) {
    return GetAssetArchive(uri.AbsoluteUri(), crc);
}
// Version comes before crc and both have the same type, so the compiler cannot catch swapped
// arguments: 3 then 0 means version 3 with crc 0.
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(std::string url, std::uint32_t version,
                                                                    std::uint32_t crc) {
    return Wrap(Engine::WebRequest::GetAssetArchive(std::move(url), version, crc));
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(const Engine::Uri& uri, std::uint32_t version,
                                                                    std::uint32_t crc) {
    return GetAssetArchive(uri.AbsoluteUri(), version, crc);
}
// Identifies the archive by a hash in place of a version number; the argument's type alone picks
// between the two overloads.
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(std::string url, const Engine::Hash128& hash,
                                                                    std::uint32_t crc) {
    return Wrap(Engine::WebRequest::GetAssetArchive(std::move(url), hash, crc));
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(const Engine::Uri& uri, const Engine::Hash128& hash,
                                                                    std::uint32_t crc) {
    return GetAssetArchive(uri.AbsoluteUri(), hash, crc);
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(std::string url,
                                                                    const Engine::CachedAssetArchive& cachedAssetArchive,
                                                                    std::uint32_t crc) {
    return Wrap(Engine::WebRequest::GetAssetArchive(std::move(url), cachedAssetArchive, crc));
}
std::shared_ptr<WebRequest> WebRequestAssetArchive::GetAssetArchive(const Engine::Uri& uri,
                                                                    const Engine::CachedAssetArchive& cachedAssetArchive,
                                                                    std::uint32_t crc) {
    return GetAssetArchive(uri.AbsoluteUri(), cachedAssetArchive, crc);
}

} // namespace ZEV::Networking
