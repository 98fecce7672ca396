#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/TextAsset.h"
#include "ui/text/KerningTable.h"

namespace ZEV::Common {

// Builds each kerning table once and keeps it for the rest of the process, by the name of its data
// asset alone: a second asset of the same name gets the first one's table, whatever its platform or
// format.
class KerningManager {
public:
    // None, with the warning "XML File empty !", when there is no asset.
    std::shared_ptr<KerningTable> GetKerningTable(const Engine::Ref<Engine::TextAsset>& XMLFile,
                                                  Platform platform, Compression compression);

private:
    std::shared_ptr<KerningTable> AddKerningTable(const Engine::Ref<Engine::TextAsset>& XMLFile,
                                                  Platform platform, Compression compression);

    std::unordered_map<std::string, std::shared_ptr<KerningTable>> nameToKerningTable;
};

} // namespace ZEV::Common
