/*
 * Runs HTTP downloads through curl's multi interface without blocking: Get starts a transfer, and
 * each Poll advances those under way and hands the finished ones to their callbacks. A request
 * that cannot be started stays in the list as finished, so its callback too runs from Poll and not
 * inside Get. Curl keeps raw pointers to the transfers, so they live in a list, whose elements do
 * not move.
 */
#include "platform/curl_http.h"

#include <algorithm>

#include <fmt/format.h>

namespace frostrow {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

}  // namespace

// Members die in reverse order, transfers before multi, and an easy handle must leave its multi
// before it is cleaned up.
CurlHttp::~CurlHttp() {
    for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi.get(), transfer.handle.get());
}

void CurlHttp::Get(HttpRequest request, std::function<void(HttpResponse)> done) {
    Transfer& transfer =
        transfers.emplace_back(Transfer{.maxBytes = request.maxBytes, .done = std::move(done)});
    if (Start(transfer, request)) return;
    transfer.response.error = "the request cannot be made";
    transfer.finished = true;
}

bool CurlHttp::Start(Transfer& transfer, const HttpRequest& request) {
    transfer.handle.reset(curl_easy_init());
    if (!multi) multi.reset(curl_multi_init());
    const auto set = [&transfer](CURLoption option, auto value) {
        return curl_easy_setopt(transfer.handle.get(), option, value) == CURLE_OK;
    };
    // To curl, no time at all means no limit.
    const long milliseconds = std::max(1L, std::lround(request.timeoutSeconds * 1000));
    // The chain stops at the first option that fails, so a handle joins the multi only when fully
    // set up.
    return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_TIMEOUT_MS, milliseconds) &&
           set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Receive) &&
           set(CURLOPT_WRITEDATA, &transfer) &&
           curl_multi_add_handle(multi.get(), transfer.handle.get()) == CURLM_OK;
}

std::size_t CurlHttp::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    Transfer& receiver = *static_cast<Transfer*>(transfer);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body stays within maxBytes: with a limit of 100 and 90
    // held, a chunk of 20 ends the transfer with CURLE_WRITE_ERROR, which Finish words as an
    // answer that is too long.
    if (receiver.response.body.size() + bytes > receiver.maxBytes) return CURL_WRITEFUNC_ERROR;
    receiver.response.body.append(data, bytes);
    return bytes;
}

void CurlHttp::Poll() {
    if (transfers.empty()) return;
    int left = 0;
    curl_multi_perform(multi.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }

    // A callback may start another request, which must wait for a later frame.
    std::list<Transfer> finished;
    // The iterator steps on before the splice, because a spliced node belongs to the other list.
    for (auto next = transfers.begin(); next != transfers.end();) {
        const auto transfer = next++;
        if (transfer->finished) finished.splice(finished.end(), transfers, transfer);
    }
    for (Transfer& transfer : finished) transfer.done(std::move(transfer.response));
}

void CurlHttp::Finish(CURL* handle, CURLcode result) {
    Transfer& transfer =
        *std::ranges::find(transfers, handle, [](const Transfer& t) { return t.handle.get(); });
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Removing the handle invalidates curl's message, which is why the result came in by value.
    curl_multi_remove_handle(multi.get(), handle);
    transfer.finished = true;

    if (result == CURLE_WRITE_ERROR) {
        transfer.response = {.error = fmt::format("the answer is longer than {} bytes", transfer.maxBytes)};
    } else if (result != CURLE_OK) {
        transfer.response = {.error = curl_easy_strerror(result)};
    } else if (status / 100 != 2) {
        // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and has its
        // body replaced by this error.
        transfer.response = {.error = fmt::format("the server answered with status {}", status)};
    }
}

}  // namespace frostrow
