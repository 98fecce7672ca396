#include "messages/MessagesReflection.h"

#include "messages/MessagesFwd.h"
#include "messages/messages.pb.h"

const google::protobuf::FileDescriptor* MessagesReflection::Descriptor() {
    // Going through a generated type makes sure the file is registered and its descriptors assigned.
    return LoginRequest::descriptor()->file();
}
