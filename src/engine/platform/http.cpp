#include "engine/platform/http.h"

#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

#include <curl/curl.h>

#include <cstdlib>
#include <limits>

namespace Engine {

namespace {

/// Made at the first request: a run that asks for nothing never starts the library.
struct Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Client() {
        for (const auto& request : running) request->Abort();
        curl_multi_cleanup(multi);
    }

    CURLM* multi;
    std::vector<std::shared_ptr<HttpRequest>> running;
};

std::optional<Client> client;
std::string trustedCertificates;
std::chrono::milliseconds frameWait{0};

}

/// The library's side of a request, for as long as it runs.
struct HttpRequest::Transfer {
    Transfer(HttpRequest& request, const HttpOptions& options) {
        for (const auto& [name, value] : options.headers)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());

        curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        if (!trustedCertificates.empty()) {
            curl_blob certificates{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* request) {
        static_cast<HttpRequest*>(request)->TakeHeader({bytes, count});
        return count;
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* request) {
        static_cast<HttpRequest*>(request)->body_.append(bytes, count);
        return count;
    }

    CURLM* multi = client->multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

HttpRequest::HttpRequest(std::string url, const HttpOptions& options)
    : url_(std::move(url)), deadline(options.timeout > 0 ? Time::exact(Clock::Real) + options.timeout
                                                         : std::numeric_limits<double>::infinity()) {
    if (Device::isOnline()) transfer = std::make_unique<Transfer>(*this, options);
}

HttpRequest::~HttpRequest() = default;

Wait HttpRequest::finished() const {
    return Until([request = shared_from_this()] { return request->isDone(); });
}

float HttpRequest::progress() const {
    if (isDone_ && !isNetworkError()) return 1;
    const double length = std::strtod(Header("Content-Length").c_str(), nullptr);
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
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &code);
        status_ = int(code);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
}

void HttpRequest::CheckLimits() {
    const bool answered = status_ >= 200 && status_ / 100 != 3;
    if (!transfer) End("No network connection");
    if (!answered && Time::HasReached(deadline, Clock::Real)) End("Request timeout");
}

void HttpRequest::End(std::string error) {
    if (std::exchange(isDone_, true)) return;
    networkError = std::move(error);
    transfer.reset();
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, const HttpOptions& options) {
    if (!client) client.emplace();
    return client->running.emplace_back(new HttpRequest(std::move(url), options));
}

void Http::Update() {
    if (!client || client->running.empty()) return;
    std::erase_if(client->running, [](const auto& request) { return request.use_count() == 1 && !request->OnDone; });

    int count = 0;
    if (frameWait.count() > 0) curl_multi_poll(client->multi, nullptr, 0, int(frameWait.count()), nullptr);
    curl_multi_perform(client->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client->multi, &count)) {
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        request->End(message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
    }

    // Over a copy, since a listener may start the next request.
    for (const auto& request : std::vector(client->running)) {
        request->CheckLimits();
        if (!request->isDone()) continue;
        std::erase(client->running, request);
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
