/*
 * Checks that destroying the loopback server does not wait for a client that has connected but
 * sent nothing. It uses raw sockets, as the test needs a connection without any request on it.
 */
#include "local/server/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

namespace glisk {
namespace {

TEST(LoopbackServerTest, StopsAtOnceDespiteAnIdleConnection)
{
    auto server =
        std::make_unique<LoopbackServer>(100, [](const auto&) { return LoopbackServer::Reply{200}; });
    // The port is whatever follows the last colon of the address.
    const int port = std::stoi(server->address().substr(server->address().rfind(':') + 1));
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const auto connectTo = [&] {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return client;
    };
    // Connections are taken in order, so an answer on the second shows that the first is being waited on.
    const int idle = connectTo();
    const int busy = connectTo();
    char answer = 0;
    ASSERT_EQ(::write(busy, "GET / HTTP/1.1\r\n\r\n", 18), 18);
    ASSERT_EQ(::read(busy, &answer, 1), 1);

    const auto start = std::chrono::steady_clock::now();
    // Destroying the server is the step being timed. Both clients stay open until afterwards,
    // since closing the idle one would end the very wait under test.
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ::close(idle);
    ::close(busy);
}

} // namespace
} // namespace glisk
