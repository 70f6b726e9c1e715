#pragma once

#include <list>

#include <curl/curl.h>

#include "engine/ports/http.h"
#include "platform/handle.h"

namespace frostrow {

// Requests run side by side, and advance a little with every frame.
class CurlHttp final : public Http {
public:
    ~CurlHttp() override;

    void Get(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void Poll() override;

private:
    struct Transfer {
        Handle<CURL, curl_easy_cleanup> handle;
        std::size_t maxBytes = 0;
        std::function<void(HttpResponse)> done;
        HttpResponse response;
        bool finished = false;
    };

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);
    bool Start(Transfer& transfer, const HttpRequest& request);
    void Finish(CURL* handle, CURLcode result);

    // Made for the first request, since starting the library takes time and most runs make none.
    Handle<CURLM, curl_multi_cleanup> multi;
    std::list<Transfer> transfers;
};

}  // namespace frostrow
