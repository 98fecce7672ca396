#pragma once
// Keeps the body and, when the request completes, gives it as an opaque asset archive. A non-zero CRC
// is checked against the body's CRC-32 and a mismatch is a data-processing error. The version, hash
// and cached-record forms behave as the CRC form: nothing is cached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/web/DownloadHandler.h"

namespace Engine {

struct Hash128 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

struct CachedAssetArchive {
    std::string name;
    Hash128 hash;
};

class AssetArchive : public Object {
public:
    AssetArchive() = default;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    ENGINE_DECLARE_FIELDS(AssetArchive)

private:
    friend class DownloadHandlerAssetArchive;
    std::vector<std::uint8_t> bytes_;
};

// CRC-32 (IEEE 802.3, as zip and PNG use).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t length);

class DownloadHandlerAssetArchive : public DownloadHandlerBuffer {
public:
    // The archive is named `name` (the address's last path segment when empty).
    DownloadHandlerAssetArchive(std::string name, std::uint32_t crc) : name_(std::move(name)), crc_(crc) {}
    Ref<AssetArchive> archive() const { return archive_; }

protected:
    void CompleteContent() override;

private:
    std::string name_;
    std::uint32_t crc_;
    Ref<AssetArchive> archive_;
};

} // namespace Engine
