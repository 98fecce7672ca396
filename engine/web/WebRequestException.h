#pragma once
// The failure of awaiting a web request that ended in a connection, protocol or data-processing error.
// It carries the request, so the caller can read the response code, error, headers and body.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Exceptions.h"

namespace Engine {

class WebRequest;
enum class WebRequestResult;

class WebRequestException : public Exception {
public:
    explicit WebRequestException(std::shared_ptr<WebRequest> request);

    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }
    WebRequestResult result() const;
    std::int64_t responseCode() const;
    const std::optional<std::string>& error() const;
    // The body received with the error answer, when the request kept it.
    std::string text() const;

private:
    std::shared_ptr<WebRequest> request_;
};

} // namespace Engine
