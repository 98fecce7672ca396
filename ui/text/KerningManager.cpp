/*
 * Hands out kerning tables by asset name, parsing an asset on its first request and returning the
 * shared table after that.
 */
#include "ui/text/KerningManager.h"

#include "engine/base/Debug.h"

namespace ZEV::Common {

std::shared_ptr<KerningTable> KerningManager::GetKerningTable(const Engine::Ref<Engine::TextAsset>& XMLFile,
                                                              Platform platform, Compression compression) {
    // Checked first, since both the lookup and the insertion read the asset's name.
    if (!XMLFile) {
        Engine::Debug::LogWarning("XML File empty !");
        return nullptr;
    }
    auto it = nameToKerningTable.find(XMLFile->name());
    if (it != nameToKerningTable.end()) return it->second;
    return AddKerningTable(XMLFile, platform, compression);
}

std::shared_ptr<KerningTable> KerningManager::AddKerningTable(const Engine::Ref<Engine::TextAsset>& XMLFile,
                                                              Platform platform, Compression compression) {
    auto table = std::make_shared<KerningTable>(XMLFile, platform, compression);
    // Stored even if the constructor only logged a warning about the data, so such an asset is not
    // parsed again on the next request.
    nameToKerningTable[XMLFile->name()] = table;
    return table;
}

} // namespace ZEV::Common
