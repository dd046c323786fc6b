#pragma once
// One HTTP request in flight. The caller keeps the handle and reads the outcome after the
// frame's `Http::Poll()`; transports fill it in through `Complete` and `Fail`.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"

namespace engine {

enum class HttpMethod { Get, PostForm, Post };

enum class HttpResult {
    InProgress,
    Success,       // a reply with a status below 400
    NetworkError,  // no reply: refused, unresolved, certificate rejected, safety limit reached
    HttpError,     // a reply with status 400 or above; its status and body are kept
    FileError,     // the reply arrived but could not be written to the download file
    Aborted,       // the caller gave up
};

// Form fields in the order they are sent.
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;
// Extra request headers (name, value), in the order they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestDef {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFormFields form;                 // PostForm only
    std::filesystem::path downloadFile;  // empty: the body stays in memory only
    std::string body;                    // Post only, sent as `contentType`
    std::string contentType = "application/json";
    HttpHeaders headers;
    std::filesystem::path caFile;  // empty: the system's certificate authorities
};

class HttpRequest {
public:
    explicit HttpRequest(HttpRequestDef def) : def(std::move(def)) {}

    const HttpRequestDef& Def() const { return def; }
    HttpResult Result() const { return result; }
    bool IsDone() const { return result != HttpResult::InProgress; }
    bool Succeeded() const { return result == HttpResult::Success; }
    bool IsNetworkError() const { return result == HttpResult::NetworkError; }
    bool IsHttpError() const { return result == HttpResult::HttpError; }
    long StatusCode() const { return statusCode; }  // 0 until a reply arrived
    const std::string& Body() const { return body; }
    Bytes BodyBytes() const { return Bytes(body.begin(), body.end()); }
    const std::string& Error() const { return error; }  // empty on success

    // Ends the request at once; the transport drops its transfer at its next poll.
    void Abort();

    // For transports. Both do nothing once the request is done (for example aborted).
    void Complete(long status, std::string replyBody);
    void Fail(std::string errorText);

private:
    HttpRequestDef def;
    HttpResult result = HttpResult::InProgress;
    long statusCode = 0;
    std::string body;
    std::string error;
};

using HttpRequestHandle = std::shared_ptr<HttpRequest>;

// application/x-www-form-urlencoded body of the fields, in order.
std::string EncodeForm(const HttpFormFields& fields);

}  // namespace engine
