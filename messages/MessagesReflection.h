#pragma once

namespace google::protobuf {
class FileDescriptor;
}

// Holder of messages.proto's description, as protoc's own reflection holders are: no instances, one
// accessor. The description is built on first use (from any thread) and never changes afterwards.
class MessagesReflection {
public:
    MessagesReflection() = delete;

    static const google::protobuf::FileDescriptor* Descriptor();
};
