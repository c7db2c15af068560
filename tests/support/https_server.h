#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTPS server on the loopback address, with a certificate made for the occasion. From then on the engine
/// trusts it and nobody else, and frames wait a moment for running requests, so a stepped clock does not outrun it.
///
///     HttpsServer server;
///     server.Serve("/texts.json", {.body = "{}"});
///     server.ServeInTurn("/package", {{.status = 500}, {.body = bytes}});
class HttpsServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Says nothing at all until Release().
        bool silent = false;
        /// Sends this much of the body, and the rest at Release().
        std::optional<std::size_t> stallAfter;
        /// Sends this much of the body and hangs up.
        std::optional<std::size_t> breakAfter;
        /// Sends the body in chunks, whatever length the headers announce.
        bool chunked = false;
    };

    struct Request {
        /// The path with its query, as it was sent.
        std::string target;
        std::map<std::string, std::string> headers;
    };

    HttpsServer();
    ~HttpsServer();

    /// "https://127.0.0.1:port", followed by the path.
    std::string Url(const std::string& path = "") const;

    /// A request is matched by its path and query, else by its path alone, else answered 404.
    void Serve(const std::string& target, Reply reply) { ServeInTurn(target, {std::move(reply)}); }
    /// The last reply repeats.
    void ServeInTurn(const std::string& target, std::vector<Reply> replies);
    /// Lets the silent and stalled replies go on, now and from now on.
    void Release();

    /// Every request so far, oldest first.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}
