#include "local/server/LoopbackServer.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <httplib.h>

namespace glisk {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t THREAD_COUNT = 4;
// Used for both reading and writing on a connection.
constexpr int PATIENCE_SECONDS = 15;

} // namespace

/// The library waits for its open connections when it stops. This knows them, and so can cut them.
class LoopbackServer::Listener final : public httplib::Server
{
public:
    ~Listener() override
    {
        // There is no thread when binding failed, since the constructor then throws before
        // start(). Otherwise the order matters: stop() ends the accepting, cutting the connections
        // wakes workers blocked on them, and only then can join() return promptly.
        if (!m_thread.joinable())
            return;
        stop();
        cutConnections();
        m_thread.join();
    }

    void start()
    {
        // The flag covers a listen that ends at once; without it the loop below could spin
        // forever.
        m_thread = std::thread([this] {
            listen_after_bind();
            m_hasEnded = true;
        });
        // Until then stop() would do nothing.
        while (!is_running() && !m_hasEnded)
            std::this_thread::yield();
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        if (enter(socket)) {
            httplib::detail::process_client_socket(socket, PATIENCE_SECONDS, 0, PATIENCE_SECONDS, 0,
                                                   [this](httplib::Stream& stream) {
                                                       bool closed = false;
                                                       // The first `true` asks for the connection to be
                                                       // closed, so each connection carries one request.
                                                       return process_request(stream, true, closed, nullptr);
                                                   });
        }
        // Erasing and closing under one lock keeps cutConnections() from shutting down a
        // descriptor number that has been closed and given to something else.
        const std::scoped_lock lock(m_mutex);
        m_sockets.erase(socket);
        return ::close(socket) == 0;
    }

    bool enter(socket_t socket)
    {
        // The socket is inserted even while stopping, as the caller erases and closes it either
        // way. Since flag and set share the lock, a socket is either in the set when the cut comes
        // or sees the flag here.
        const std::scoped_lock lock(m_mutex);
        m_sockets.insert(socket);
        return !m_isStopping;
    }

    void cutConnections()
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
        // Only a shutdown: the worker still owns the descriptor and closes it.
        for (const socket_t socket : m_sockets)
            ::shutdown(socket, SHUT_RDWR);
    }

    std::thread m_thread;
    std::atomic<bool> m_hasEnded = false;
    std::mutex m_mutex;
    std::set<socket_t> m_sockets;
    bool m_isStopping = false;
};

LoopbackServer::LoopbackServer(std::size_t maxBodyBytes, Handler handler)
    : m_listener(std::make_unique<Listener>())
{
    const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& response) {
        try {
            // ANY_PATH demands a leading slash, so substr(1) is valid even for "/", which gives an
            // empty path. The body is a view into the request and must not be kept after the
            // handler returns.
            const Reply reply = handler({request.method == "POST", request.path.substr(1),
                                         request.get_param_value("access_token"), request.body});
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        } catch (const std::exception& error) {
            Log::warning("The local game server failed: {}", error.what());
            response.status = 500;
        }
    };
    // The length is bounded because the library matches by recursion.
    constexpr const char* ANY_PATH = "/.{0,200}";
    m_listener->Get(ANY_PATH, serve);
    m_listener->Post(ANY_PATH, serve);
    m_listener->set_payload_max_length(maxBodyBytes);
    m_listener->set_tcp_nodelay(true);
    // The default options would let another program share the port.
    m_listener->set_socket_options([](socket_t) {});
    m_listener->new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };

    // Binding here, not on the thread, lets a failure reach the caller as an exception.
    const int port = m_listener->bind_to_any_port(HOST);
    if (port < 0)
        throw Error("the local game server cannot listen on {}", HOST);
    m_address = fmt::format("http://{}:{}/", HOST, port);
    m_listener->start();
    Log::trace("LoopbackServer: listening on {}", m_address);
}

LoopbackServer::~LoopbackServer() = default;

} // namespace glisk
