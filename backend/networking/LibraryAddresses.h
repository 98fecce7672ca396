#pragma once
// Server addresses of the shared library's clients are deployment settings, read from the text
// resource "settings/LibraryClientAddresses" (a JSON object of strings): the cross-promotion
// endpoints ("crosspromoDevelopmentUrl", "crosspromoProductionUrl"), the test components' tracking
// server ("datapileTestTrackingUrl") and test link ("crosspromoTestLink"). The shipped file holds
// placeholders. A missing resource, file or member reads as "" with a warning.
#include <string>

namespace ZEV::Networking {

class LibraryAddresses {
public:
    static std::string Get(const std::string& name);
};

} // namespace ZEV::Networking
