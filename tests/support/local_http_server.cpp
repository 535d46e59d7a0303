/*
 * Answers HTTP requests on a thread of its own, one connection at a time, until that thread is
 * asked to stop. Start binds and listens before it launches the thread, so a client can connect as
 * soon as it returns. Serve records each request under the mutex that readers of the list also
 * take, then answers with the status set at that moment.
 */
#include "support/local_http_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace mv {

void LocalHttpServer::Start() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  // Connections of an earlier run may linger on the port, and without this option they could make
  // a restart's bind fail.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) || listen(listener, 8) ||
      getsockname(listener, generic, &size)) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  // Port 0 lets the system choose a free one, which getsockname has written into the address.
  // Keeping it here makes the next Start bind the same port.
  port_ = ntohs(address.sin_port);
  thread_ = std::jthread([this, listener](std::stop_token stop) { Serve(listener, stop); });
}

void LocalHttpServer::Serve(int listener, std::stop_token stop) {
  std::vector<int> leftWaiting;
  while (!stop.stop_requested()) {
    pollfd incoming{listener, POLLIN};
    // The wait ends after 5 ms without a client, so that the loop gets to see a stop request.
    if (poll(&incoming, 1, 5) <= 0) continue;
    const int client = accept(listener, nullptr, nullptr);
    const std::string request = ReadRequest(client);
    if (!request.empty()) {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
      ++requestCount;
    }
    if (status == 0) {
      // Left open, the socket keeps the client waiting for an answer instead of seeing the
      // connection close.
      leftWaiting.push_back(client);
      continue;
    }
    const std::string answer =
        fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: 5\r\nConnection: close\r\n\r\n{}",
                    status.load(), request.starts_with("HEAD") ? "" : "hello");
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }
  for (const int client : leftWaiting) close(client);
  close(listener);
}

// Up to the end of the headers and then as much body as they announce, for as long as it keeps
// coming: a client may send the body apart from the headers.
std::string LocalHttpServer::ReadRequest(int client) {
  std::string request;
  char buffer[4096];
  for (;;) {
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd != std::string::npos) {
      std::size_t length = 0;
      // The comparison rules out both a missing header and a match inside the body.
      if (const std::size_t at = request.find("Content-Length: "); at < headersEnd)
        length = std::stoul(request.substr(at + 16));
      // The 4 is the blank line's own length: with headersEnd at 60 and a length of 5, the request
      // is whole at 69 bytes.
      if (request.size() >= headersEnd + 4 + length) return request;
    }
    pollfd readable{client, POLLIN};
    if (poll(&readable, 1, 500) <= 0) return request;
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return request;
    request.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace mv
