/*
 * Runs HTTP requests on one libcurl multi handle. Start sets up an easy handle for a request and
 * adds it to the multi. Each Poll first drops requests that are already done, then lets libcurl
 * move data, then passes finished results to Complete or Fail. A Transfer keeps the buffers,
 * headers and request together while libcurl points into it, and Remove takes a running one apart.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr long MaxRedirects = 10;

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// libcurl calls this for each chunk of the reply body. Returning a count other than the bytes
// received makes it fail the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    static_cast<std::string*>(userData)->append(data, size * count);
    return size * count;
}

void SetPostBody(CURL* easy, const std::string& body) {
    // The size must be set first, because COPYPOSTFIELDS copies that many bytes at once; otherwise
    // the body would end at its first zero byte. The copy lets Start pass the temporary from
    // EncodeForm.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

}  // namespace

struct CurlTransport::Transfer {
    HttpRequestHandle request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;  // must outlive the transfer
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlTransport::CurlTransport(std::chrono::milliseconds safetyLimit) : safetyLimit(safetyLimit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    while (!transfers.empty()) Remove(transfers.back().get());
    // The multi handle goes only after its easy handles have been removed, and the global cleanup
    // comes last.
    curl_multi_cleanup(Multi(multi));
    curl_global_cleanup();
}

void CurlTransport::Start(HttpRequestHandle request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!multi || !transfer->easy) {
        if (transfer->easy) curl_easy_cleanup(transfer->easy);
        request->Fail("Could not create a network transfer");
        return;
    }
    CURL* easy = transfer->easy;
    // def refers into the request, which the parameter keeps alive until it is moved into the
    // transfer at the end.
    const HttpRequestDef& def = request->Def();
    curl_easy_setopt(easy, CURLOPT_URL, def.url.c_str());
    // Lets FinishCompleted get from an easy handle back to its Transfer. The address stays valid
    // when the vector grows, as each Transfer has its own heap allocation.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "forge-shops");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(safetyLimit.count()));
    if (!def.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, def.caFile.c_str());
    if (def.method == HttpMethod::PostForm) SetPostBody(easy, EncodeForm(def.form));
    if (def.method == HttpMethod::Post) {
        SetPostBody(easy, def.body);
        transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + def.contentType).c_str());
    }
    for (const auto& [name, value] : def.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (curl_multi_add_handle(Multi(multi), easy) != CURLM_OK) {
        // The transfer is not in the vector yet, and its destructor frees neither the easy handle
        // nor the headers, so both are released here.
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        request->Fail("Could not start a network transfer");
        return;
    }
    transfer->request = std::move(request);
    transfers.push_back(std::move(transfer));
}

void CurlTransport::Poll() {
    if (transfers.empty()) return;
    DropAborted();
    int running = 0;
    curl_multi_perform(Multi(multi), &running);
    FinishCompleted();
}

void CurlTransport::DropAborted() {
    // Collected first because Remove erases from transfers, which would invalidate the iterators
    // of the loop.
    std::vector<Transfer*> aborted;
    for (auto& transfer : transfers)
        if (transfer->request->IsDone()) aborted.push_back(transfer.get());
    for (Transfer* transfer : aborted) Remove(transfer);
}

void CurlTransport::FinishCompleted() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* transfer = reinterpret_cast<Transfer*>(owner);
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->request->Complete(status, std::move(transfer->body));
        } else {
            // The buffer starts out zeroed, so an empty first character means libcurl left no
            // detailed text and the general one for the code is used.
            const char* text = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(message->data.result);
            transfer->request->Fail(text);
        }
        // Must follow the last use of message, whose data does not survive removal of the handle.
        Remove(transfer);
    }
}

void CurlTransport::Remove(Transfer* transfer) {
    // The handle leaves the multi before its cleanup, and the headers are freed once nothing
    // points at them. Erasing the entry destroys the Transfer, so the pointer is dead afterwards.
    curl_multi_remove_handle(Multi(multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    std::erase_if(transfers, [transfer](const auto& owned) { return owned.get() == transfer; });
}

}  // namespace engine
