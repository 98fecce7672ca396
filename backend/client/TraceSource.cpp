/*
 * One mutex covers the listener and its call, so a listener must not use the same trace again.
 */
#include "backend/client/TraceSource.h"

namespace VessikClient {

void TraceSource::SetListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void TraceSource::Write(std::string_view line) {
    std::lock_guard lock(mutex_);
    if (listener_) listener_(name_, std::string(line));
}

} // namespace VessikClient
