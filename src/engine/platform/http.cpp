/*
 * Fetches over HTTPS with libcurl's multi interface. Http::Get puts a request on the shared
 * client's running list, and the request's constructor either opens a Transfer or leaves it
 * without one. Http::Update then lets the library move data, which reaches TakeHeader and body_
 * through the callbacks, and ends the requests that the library reports as finished; CheckLimits
 * ends those that cannot run or are late. End settles the result and closes the Transfer, but
 * OnDone waits for Update, which first takes the request off the list.
 */
#include "engine/platform/http.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/library.h"

#include <curl/curl.h>

#include <cstdlib>
#include <limits>
#include <utility>

namespace Engine {

namespace {

/// The library, loaded at the first request: most runs ask for nothing, and it and what it needs would add megabytes
/// to every start. It is never unloaded.
struct Curl {
    static const Curl* Load() {
        // LateLibrary has no destructor that unloads, so the pointers found here stay good after
        // this local is gone.
        LateLibrary library("libcurl.so.4", "No network");
        if (!library.loaded()) return nullptr;
        static Curl curl;
        library.Find(curl.global_init, "curl_global_init");
        library.Find(curl.multi_init, "curl_multi_init");
        library.Find(curl.multi_cleanup, "curl_multi_cleanup");
        library.Find(curl.multi_add_handle, "curl_multi_add_handle");
        library.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
        library.Find(curl.multi_poll, "curl_multi_poll");
        library.Find(curl.multi_perform, "curl_multi_perform");
        library.Find(curl.multi_info_read, "curl_multi_info_read");
        library.Find(curl.easy_init, "curl_easy_init");
        library.Find(curl.easy_cleanup, "curl_easy_cleanup");
        library.Find(curl.easy_setopt, "curl_easy_setopt");
        library.Find(curl.easy_getinfo, "curl_easy_getinfo");
        library.Find(curl.easy_strerror, "curl_easy_strerror");
        library.Find(curl.slist_append, "curl_slist_append");
        library.Find(curl.slist_free_all, "curl_slist_free_all");
        // A table with a gap is not handed out, so callers need not test single functions.
        return library.Complete("the network library") ? &curl : nullptr;
    }

    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

/// Made at the first request. The library is started only by the first that it may make: a run that asks for nothing,
/// or only for addresses that cannot be fetched (a store's left empty), never loads it.
struct Client {
    ~Client() {
        // Aborting frees each Transfer, and so its easy handle, before the multi handle it belongs
        // to is cleaned up. A request that someone still holds then outlives the client without
        // touching the library.
        for (const auto& request : running) request->Abort();
        if (curl) curl->multi_cleanup(multi);
    }

    /// False when the library cannot be loaded: then every request fails as though offline.
    bool Start() {
        // Marks the attempt before it is made, so a failed load is not tried again for each
        // request.
        if (std::exchange(started, true)) return curl;
        curl = Curl::Load();
        if (!curl) return false;
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi = curl->multi_init();
        return true;
    }

    const Curl* curl = nullptr;
    bool started = false;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpRequest>> running;
};

/// Why the library would refuse the address, in its own words; empty when it may be fetched. Only HTTPS is fetched.
std::string Refusal(std::string_view url) {
    const std::size_t scheme = url.find("://");
    // Catches an address without "://" and one with nothing before it. The scheme is then compared
    // in lower case, so "HTTPS" passes and "ftp" does not.
    if (scheme == std::string_view::npos || scheme == 0) return "URL using bad/illegal format or missing URL";
    return ToLower(url.substr(0, scheme)) == "https" ? "" : "Unsupported protocol";
}

std::optional<Client> client;
std::string trustedCertificates;
std::chrono::milliseconds frameWait{0};

}

/// The library's side of a request, for as long as it runs.
struct HttpRequest::Transfer {
    Transfer(HttpRequest& request, const HttpOptions& options) {
        for (const auto& [name, value] : options.headers)
            headers = curl.slist_append(headers, fmt::format("{}: {}", name, value).c_str());

        curl.easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
        // Refusal sees the first address alone; this holds redirects to HTTPS as well.
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Otherwise a proxy's reply to CONNECT would reach ReceiveHeader and pass for the server's
        // answer.
        curl.easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
        // Lets Http::Update get from a finished handle back to its request. The bare pointer holds
        // because the request owns this Transfer, whose destructor takes the handle away.
        curl.easy_setopt(easy, CURLOPT_PRIVATE, &request);
        curl.easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        if (!trustedCertificates.empty()) {
            // The library copies the text, so a later TrustOnly may replace it while this transfer
            // runs.
            curl_blob certificates{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_COPY};
            curl.easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
            // Without this the system's certificate folder would still be consulted beside the
            // given text.
            curl.easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        curl.multi_add_handle(multi, easy);
    }

    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes last because the easy handle points into it without a copy.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(headers);
    }

    // The library passes 1 as the unnamed size, so `count` is the number of bytes. Returning any
    // other number would make it break off the transfer.
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* request) {
        static_cast<HttpRequest*>(request)->TakeHeader({bytes, count});
        return count;
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* request) {
        static_cast<HttpRequest*>(request)->body_.append(bytes, count);
        return count;
    }

    // Members are initialised in this order, and `easy` needs `curl`, so keep `curl` first.
    // Client::Start must have succeeded before a Transfer is made.
    const Curl& curl = *client->curl;
    CURLM* multi = client->multi;
    CURL* easy = curl.easy_init();
    curl_slist* headers = nullptr;
};

HttpRequest::HttpRequest(std::string url, const HttpOptions& options)
    : url_(std::move(url)), deadline(options.timeout > 0 ? Time::exact(Clock::Real) + options.timeout
                                                         : std::numeric_limits<double>::infinity()) {
    // A request left without a transfer is not ended here but by CheckLimits in a later Update,
    // which gives the caller time to attach OnDone.
    if (!Device::isOnline()) return;
    refusal = Refusal(url_);
    if (refusal.empty() && client->Start()) transfer = std::make_unique<Transfer>(*this, options);
}

// Defined here, where Transfer is complete, since the unique_ptr must be able to delete it.
HttpRequest::~HttpRequest() = default;

Wait HttpRequest::finished() const {
    // The captured pointer keeps the request alive, and also keeps Update from dropping it as
    // unheld while a routine waits.
    return Until([request = shared_from_this()] { return request->isDone(); });
}

float HttpRequest::progress() const {
    if (isDone_ && !isNetworkError()) return 1;
    const double length = std::strtod(Header("Content-Length").c_str(), nullptr);
    // 50 bytes of 200 give 0.25. The cap just below 1 keeps 1 for a finished answer even if all
    // bytes are in or more came than announced. A missing header parses as 0, so the length is
    // unknown.
    return length > 0 ? std::min(float(double(body_.size()) / length), std::nextafter(1.f, 0.f)) : 0;
}

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? "" : found->second;
}

std::string HttpRequest::error() const {
    return isHttpError() ? fmt::format("HTTP {}", status_) : networkError;
}

void HttpRequest::TakeHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // After a redirect, only the last answer counts.
        headers.clear();
        long code = 0;
        transfer->curl.easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &code);
        status_ = int(code);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case, which is what Header looks up; a repeated header keeps
        // its last value. Lines without a colon, such as the blank one that ends the headers, are
        // passed over.
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
}

void HttpRequest::CheckLimits() {
    // Once a real answer has begun the deadline no longer applies. A 100 or a 302 is only a step
    // on the way, so the clock keeps running.
    const bool answered = status_ >= 200 && status_ / 100 != 3;
    // A request that has already ended has no transfer either; End ignores the second call, so the
    // first reason stands.
    if (!transfer) End(refusal.empty() ? "No network connection" : refusal);
    if (!answered && Time::HasReached(deadline, Clock::Real)) End("Request timeout");
}

void HttpRequest::End(std::string error) {
    if (std::exchange(isDone_, true)) return;
    networkError = std::move(error);
    transfer.reset();
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, const HttpOptions& options) {
    if (!client) client.emplace();
    // The constructor is private, which rules out make_shared.
    return client->running.emplace_back(new HttpRequest(std::move(url), options));
}

void Http::Update() {
    if (!client || client->running.empty()) return;
    // A count of 1 means that the list alone holds the request. Erasing it destroys its Transfer
    // too, which stops the download.
    std::erase_if(client->running, [](const auto& request) { return request.use_count() == 1 && !request->OnDone; });

    if (const Curl* curl = client->curl) {
        int count = 0;
        if (frameWait.count() > 0) curl->multi_poll(client->multi, nullptr, 0, int(frameWait.count()), nullptr);
        curl->multi_perform(client->multi, &count);
        while (const CURLMsg* message = curl->multi_info_read(client->multi, &count)) {
            HttpRequest* request = nullptr;
            curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // End frees the easy handle and the message with it, so nothing of `message` may be
            // read after this call. An empty error means success.
            request->End(message->data.result == CURLE_OK ? "" : curl->easy_strerror(message->data.result));
        }
    }

    // Over a copy, since a listener may start the next request.
    for (const auto& request : std::vector(client->running)) {
        request->CheckLimits();
        if (!request->isDone()) continue;
        // Off the list before the listener runs; the copy being looped over keeps the request
        // alive meanwhile.
        std::erase(client->running, request);
        // The listeners are moved out first, so they cannot be raised twice, and whatever they
        // captured is released afterwards, even a pointer to this very request.
        std::exchange(request->OnDone, {}).RaiseGuarded(*request);
    }
}

void Http::TrustOnly(std::string certificates) {
    trustedCertificates = std::move(certificates);
}

void Http::SetFrameWait(std::chrono::milliseconds wait) {
    frameWait = wait;
}

}
