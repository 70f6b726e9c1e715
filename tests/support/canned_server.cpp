/*
 * Listens on loopback and answers from a thread of its own, one connection per reply, until the
 * replies run out or the destructor stops it.
 */
#include "support/canned_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

namespace frostrow {

CannedServer::CannedServer(std::vector<std::string> replies) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname reads back for
    // url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size), 0);
    listen(listener, 4);
    getsockname(listener, generic, &size);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    thread = std::thread([this, replies = std::move(replies)] {
        for (const std::string& reply : replies) {
            const int client = accept(listener, nullptr, nullptr);
            std::array<char, 4096> request{};
            recv(client, request.data(), request.size(), 0);
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    });
}

CannedServer::~CannedServer() {
    // Wakes a thread still waiting in accept, as join could otherwise wait forever. The descriptor
    // is closed only when the thread is done with it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

}  // namespace frostrow
