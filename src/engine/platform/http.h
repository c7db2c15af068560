#pragma once

#include "engine/core/event.h"
#include "engine/routine/wait.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace Engine {

struct HttpOptions {
    std::map<std::string, std::string> headers;
    /// Seconds of real time in which the server must begin to answer; 0 for no limit. A long download may take longer.
    float timeout = 0;
};

/// One GET, made by Http::Get. It changes only between frames, so it can be polled, awaited or listened to.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    ~HttpRequest();

    /// Raised once, however the request ends, and never inside Get or Abort.
    Event<const HttpRequest&> OnDone;

    const std::string& url() const { return url_; }
    bool isDone() const { return isDone_; }
    /// For a routine: `co_await request->finished()`.
    Wait finished() const;
    /// From 0 to 1. Exactly 1 only once the whole answer is here; 0 while its length is unknown.
    float progress() const;

    /// The status code; 0 until the server answers.
    int status() const { return status_; }
    /// A header of the answer, in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The bytes that have come so far.
    const std::string& body() const { return body_; }

    /// No whole answer came: no network, a bad certificate, a broken connection, the time-out or an abort.
    bool isNetworkError() const { return !networkError.empty(); }
    /// A whole answer came, with a status of 400 or above.
    bool isHttpError() const { return isDone_ && !isNetworkError() && status_ >= 400; }
    bool failed() const { return isNetworkError() || isHttpError(); }
    /// Empty unless the request failed.
    std::string error() const;

    void Abort() { End("Request aborted"); }

private:
    friend class Http;
    struct Transfer;

    HttpRequest(std::string url, const HttpOptions& options);
    void TakeHeader(std::string_view line);
    void CheckLimits();
    void End(std::string error);

    std::string url_;
    double deadline;
    std::unique_ptr<Transfer> transfer;
    bool isDone_ = false;
    int status_ = 0;
    std::map<std::string, std::string> headers;
    std::string body_;
    std::string networkError;
    /// Why the address cannot be fetched at all.
    std::string refusal;
};

/// HTTPS, with certificates verified. Any other scheme fails, after a redirect too.
class Http {
public:
    /// A request that nobody holds or listens to any more is dropped.
    static std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options = {});

    /// Moves the requests on without blocking. Called once a frame.
    static void Update();

    /// Trusts the authorities in this PEM text in place of the system's.
    static void TrustOnly(std::string certificates);
    /// Lets each frame wait this long for a request that is running. A stepped clock needs it, or every time-out would
    /// pass before a server could answer.
    static void SetFrameWait(std::chrono::milliseconds wait);
};

}
