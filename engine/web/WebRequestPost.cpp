// The POST factories of WebRequest for a text body, form fields and multipart sections.
#include "engine/base/Exceptions.h"
#include "engine/web/MultipartFormSection.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace Engine {

namespace {
// The content type travels on the upload handler, so it is set before the handler is handed to the
// request. The answer is collected in a plain buffer.
std::shared_ptr<WebRequest> PostBytes(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
    auto upload = std::make_shared<UploadHandlerRaw>(std::move(body));
    upload->SetContentType(std::move(contentType));
    return WebRequest::Create(std::move(url), "POST", std::make_shared<DownloadHandlerBuffer>(), std::move(upload));
}
} // namespace

// The text is passed on as given; unlike the form-field overload, nothing is escaped here.
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view postData) {
    return Post(std::move(url), postData, "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const OrderedMap<std::string, std::string>& formFields) {
    std::string body;
    // Name and value are escaped apart, before the separators go in, so the added '&' and '=' stay
    // literal: a=1 and b=2 become "a=1&b=2". Every field adds at least '=', so a non-empty body
    // reliably means that a field came before. No fields give an empty body.
    for (const auto& [name, value] : formFields) {
        if (!body.empty()) body += '&';
        body += WebForm::EscapeFormText(name);
        body += '=';
        body += WebForm::EscapeFormText(value);
    }
    return Post(std::move(url), body, "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const MultipartFormSections& sections) {
    return Post(std::move(url), sections, GenerateMultipartBoundary());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const MultipartFormSections& sections,
                                             std::vector<std::uint8_t> boundary) {
    // The boundary goes into the Content-Type header and delimits the parts (RFC 2046: 1 to 70
    // characters); a line break or NUL would change the header.
    if (boundary.empty() || boundary.size() > 70)
        throw ArgumentException("The multipart boundary must be 1 to 70 bytes long.");
    // Refuses control bytes, DEL and everything above 0x7E, so a carriage return (0x0D) throws
    // before any body is built.
    for (std::uint8_t c : boundary)
        if (c < 0x20 || c > 0x7E) throw ArgumentException("The multipart boundary must be printable ASCII.");
    // The body and the header must use the same boundary bytes, or the receiver cannot split the
    // parts.
    auto body = SerializeMultipartSections(sections, boundary);
    std::string contentType = "multipart/form-data; boundary=";
    // The length is passed because the vector has no terminating NUL.
    contentType.append(reinterpret_cast<const char*>(boundary.data()), boundary.size());
    return PostBytes(std::move(url), std::move(body), std::move(contentType));
}

} // namespace Engine
