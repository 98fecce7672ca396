#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Descriptor;
}

namespace Tarsk::Messages::Detail {

// Re-encodes what a reader gets out of `bytes` before their first fault: every record that was read
// whole and, for a message record that breaks off inside, the record with what was read of it (its
// length rewritten to match). A string, packed list or unknown record that breaks off is left out.
// Returns true when the bytes hold no fault at all.
bool ReadablePrefix(const google::protobuf::Descriptor& type, std::string_view bytes, std::string& prefix);

} // namespace Tarsk::Messages::Detail
