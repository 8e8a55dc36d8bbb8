/*
 * Serves one scripted HTTP exchange on loopback for a test. The constructor binds a listener to a
 * port the kernel picks and starts a thread running Serve. Serve accepts a single client, gathers
 * its request under mutex_ until the blank line, then sends the script's pieces with pauses and
 * either closes or holds the connection. The destructor sets stop_ and joins before closing the
 * listener; the 20 ms poll and 5 ms sleep loops notice stop_ quickly. Request may be called from
 * the test thread while the server thread is still appending.
 */
#include "tests/helpers/http_test_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

// The zeroed address has port 0, so bind takes a free port, which getsockname reads back; on any
// failure the socket is closed, -1 returned and *port left as it was.
int ListenOnLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 4) != 0
      || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0)
      close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

// Waits until `fd` is readable or `stop` turns true; true when readable.
bool WaitReadable(int fd, const std::atomic<bool>& stop) {
  // Short poll slices instead of a blocking wait let the destructor's stop_ end the wait within
  // about 20 ms.
  while (!stop) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) > 0)
      return true;
  }
  return false;
}

}  // namespace

HttpTestServer::HttpTestServer(Script script) : script_(std::move(script)) {
  listener_ = ListenOnLoopback(&port_);
  // No thread starts when listening failed; port_ then stays 0.
  if (listener_ >= 0)
    thread_ = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
  // stop_ must be set before join, or Serve could wait forever for a client or for hold_open.
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listener_ >= 0)
    close(listener_);
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string HttpTestServer::Request() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return request_;
}

void HttpTestServer::Serve() {
  if (!WaitReadable(listener_, stop_))
    return;
  // Only this one connection is accepted; any later client stays in the backlog unanswered.
  const int client = accept(listener_, nullptr, nullptr);
  if (client < 0)
    return;
  char chunk[512];
  for (;;) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      // The end of the headers is checked before waiting again, so a request that arrived in one
      // chunk is not waited on further.
      if (request_.find("\r\n\r\n") != std::string::npos)
        break;
    }
    if (!WaitReadable(client, stop_))
      break;
    const ssize_t n = recv(client, chunk, sizeof chunk, 0);
    if (n <= 0)
      break;
    const std::lock_guard<std::mutex> lock(mutex_);
    request_.append(chunk, static_cast<std::size_t>(n));
  }
  for (const std::string& piece : script_.pieces) {
    // The pause comes before every piece, the first included, in 5 ms steps so stopping cuts it
    // short.
    for (int waited = 0; waited < script_.pause_ms && !stop_; waited += 5)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // MSG_NOSIGNAL keeps a client that already hung up from raising SIGPIPE in the test process;
    // the send result is not checked.
    send(client, piece.data(), piece.size(), MSG_NOSIGNAL);
  }
  if (script_.hold_open)
    while (!stop_)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  close(client);
}

// Listening and then closing leaves a port that was just free with nothing on it; 0 when no socket
// could be opened.
int ClosedPort() {
  int port = 0;
  const int fd = ListenOnLoopback(&port);
  if (fd >= 0)
    close(fd);
  return port;
}
