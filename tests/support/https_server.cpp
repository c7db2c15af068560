/*
 * Runs a TLS server on a thread of its own and answers GET requests from replies queued by target.
 * The constructor binds a port, starts the thread, waits until the server runs and then makes the
 * engine trust its certificate. A request goes through NextReply, which records it and picks the
 * reply under the mutex, and then through Answer, which holds no lock and may block on the
 * released flag. Release sets that flag for good, and the destructor does so before it stops the
 * server and joins the thread.
 */
#include "support/https_server.h"

#include "engine/platform/http.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Testing {

namespace {

using namespace std::chrono_literals;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A key and a self-signed certificate for 127.0.0.1, shared by all the servers of a test.
struct Identity {
    Identity() {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        // Valid from an hour ago until a day from now, so a small step back of the clock does not
        // make it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
        X509_set_issuer_name(x509, name);
        X509_set_pubkey(x509, key.get());
        // For an address in the URL, clients compare the subject alternative name, so the common
        // name alone would not do.
        const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                            X509_EXTENSION_free);
        X509_add_ext(x509, address.get(), -1);
        // The signature covers the fields set above, so it has to come last.
        X509_sign(x509, key.get(), EVP_sha256());
    }

    std::string pem() const {
        const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(memory.get(), &text);
        // The text still belongs to the BIO, so it is copied into the string before the BIO is
        // freed.
        return {text, std::size_t(length)};
    }

    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate{X509_new(), X509_free};
};

const Identity& TheIdentity() {
    static const Identity identity;
    return identity;
}

}

struct HttpsServer::State {
    Reply NextReply(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // Recorded before the lookup, so requests answered 404 are listed too.
        requests.push_back({request.target, {request.headers.begin(), request.headers.end()}});

        auto found = replies.find(request.target);
        // "/texts.json?v=2" is looked up whole first, then as "/texts.json".
        if (found == replies.end()) found = replies.find(request.path);
        if (found == replies.end()) return {.status = 404};
        Reply reply = found->second.front();
        // With 500 and 200 queued, the first request gets 500 and all later ones 200, since the
        // last reply is never removed.
        if (found->second.size() > 1) found->second.pop_front();
        return reply;
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        if (reply.silent) released.wait(false);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.body.empty()) return;

        // The reply is captured by value because the server calls this after Answer has returned.
        const auto send = [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
            // For a body of 10 bytes, stallAfter 4 sends 4, waits for Release and sends the other
            // 6; breakAfter 4 sends 4 and returns false, which drops the connection. With neither,
            // the first write sends everything. Neither number may exceed the body's size, or the
            // subtraction below wraps around.
            const std::size_t first = reply.stallAfter.value_or(reply.breakAfter.value_or(reply.body.size()));
            sink.write(reply.body.data(), first);
            if (reply.stallAfter) released.wait(false);
            return !reply.breakAfter && sink.write(reply.body.data() + first, reply.body.size() - first);
        };
        if (reply.chunked)
            response.set_chunked_content_provider("application/octet-stream",
                                                  [send](std::size_t offset, httplib::DataSink& sink) {
                                                      if (!send(offset, 0, sink)) return false;
                                                      sink.done();
                                                      return true;
                                                  });
        else
            response.set_content_provider(reply.body.size(), "application/octet-stream", send);
    }

    httplib::SSLServer server{TheIdentity().certificate.get(), TheIdentity().key.get()};
    int port = 0;
    std::thread thread;
    std::atomic<bool> released = false;

    std::mutex mutex;
    std::map<std::string, std::deque<Reply>> replies;
    std::vector<Request> requests;
};

HttpsServer::HttpsServer() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(state->NextReply(request), response);
    });
    // An idle connection would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    state->server.set_tcp_nodelay(true);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();

    // This and the two calls below change the whole process, and the destructor does not undo
    // them.
    setenv("no_proxy", "*", 1);
    Engine::Http::TrustOnly(TheIdentity().pem());
    Engine::Http::SetFrameWait(2ms);
}

HttpsServer::~HttpsServer() {
    // A handler still waiting on the flag would keep the join from ending.
    Release();
    state->server.stop();
    state->thread.join();
}

std::string HttpsServer::Url(const std::string& path) const {
    return fmt::format("https://127.0.0.1:{}{}", state->port, path);
}

void HttpsServer::ServeInTurn(const std::string& target, std::vector<Reply> replies) {
    const std::scoped_lock lock(state->mutex);
    // Replaces what was left of an earlier queue. At least one reply is needed, as NextReply reads
    // the front unchecked.
    state->replies[target].assign(replies.begin(), replies.end());
}

void HttpsServer::Release() {
    state->released = true;
    state->released.notify_all();
}

std::vector<HttpsServer::Request> HttpsServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}
