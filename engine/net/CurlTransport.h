#pragma once
// HTTP over libcurl's multi interface: every transfer advances a step at each Poll and never
// blocks the frame. Certificates are checked, against the request's CA file when it names one;
// redirects are followed.

#include <chrono>
#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlTransport final : public HttpTransport {
public:
    static constexpr std::chrono::milliseconds DefaultSafetyLimit{120'000};

    // The safety limit ends a transfer that has run this long in all (connecting included).
    explicit CurlTransport(std::chrono::milliseconds safetyLimit = DefaultSafetyLimit);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(HttpRequestHandle request) override;
    void Poll() override;
    std::size_t ActiveCount() const override { return transfers.size(); }

private:
    struct Transfer;

    void DropAborted();
    void FinishCompleted();
    void Remove(Transfer* transfer);

    std::chrono::milliseconds safetyLimit;
    void* multi = nullptr;  // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
