/*
 * A TCP client over IPv4 in which every call has a time limit. Connect resolves the host, then
 * tries each address in turn through ConnectOne, which starts a non-blocking connect and waits for
 * it with WaitFor. SendAll loops over send with one deadline for the whole buffer. Read makes a
 * single poll and recv. WaitFor polls in slices of at most 20 ms, which lets a cancel flag stop a
 * connect quickly.
 */
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>

#include "platform/tcp_connection.h"

#include <netinet/in.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

struct AddrInfoFree {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// Past deadlines clamp to 0, so poll is never given a negative, endless timeout.
int MsLeft(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

// Waits for `events` on `fd` in short slices so that a cancel request is seen
// within 20 ms; true when the socket became ready before the deadline.
bool WaitFor(int fd, short events, SteadyClock::time_point deadline,
             const std::atomic<bool>* cancel) {
  for (;;) {
    if (cancel && cancel->load())
      return false;
    const int left = MsLeft(deadline);
    pollfd p{fd, events, 0};
    const int ready = poll(&p, 1, std::min(left, 20));
    if (ready > 0)
      return true;
    if (ready < 0 && errno != EINTR)
      return false;
    // One poll with a zero timeout runs after the deadline before this gives up, so a socket that
    // is ready just then still counts.
    if (left == 0)
      return false;
  }
}

int ConnectOne(const addrinfo& address, int timeout_ms, const std::atomic<bool>* cancel) {
  // SOCK_NONBLOCK makes connect return EINPROGRESS at once instead of blocking past the timeout.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  // Each address gets its own full timeout, so three addresses may take up to three times
  // timeout_ms.
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  if (connect(fd, address.ai_addr, address.ai_addrlen) == 0)
    return fd;
  int error = errno;
  if (error == EINPROGRESS && WaitFor(fd, POLLOUT, deadline, cancel)) {
    socklen_t size = sizeof error;
    // Writability only means the attempt finished; SO_ERROR tells whether it succeeded.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
      return fd;
  }
  close(fd);
  return -1;
}

}  // namespace

TcpConnection::~TcpConnection() {
  Close();
}

// Leaving -1 behind keeps the moved-from destructor from closing the socket.
TcpConnection::TcpConnection(TcpConnection&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept {
  if (this != &other) {
    // The self-check keeps a self-move from closing the socket it would then keep.
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void TcpConnection::Close() {
  if (fd_ >= 0)
    close(fd_);
  fd_ = -1;
}

bool TcpConnection::Connect(const std::string& host, int port, int timeout_ms,
                            const std::atomic<bool>* cancel) {
  Close();
  // Ports outside 1 to 65535 fail here without a lookup.
  if (host.empty() || port <= 0 || port > 65535)
    return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV treats the port string as a number, with no service-name lookup.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
    return false;
  // The list is freed on every return below.
  const std::unique_ptr<addrinfo, AddrInfoFree> list(found);
  // The loop ends at the first address that connects.
  for (const addrinfo* a = list.get(); a && fd_ < 0; a = a->ai_next) {
    if (cancel && cancel->load())
      return false;
    fd_ = ConnectOne(*a, timeout_ms, cancel);
  }
  return fd_ >= 0;
}

bool TcpConnection::SendAll(std::string_view bytes, int timeout_ms) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  while (fd_ >= 0 && !bytes.empty()) {
    // MSG_NOSIGNAL makes a closed peer fail with EPIPE instead of raising SIGPIPE.
    const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Every wait shares the one deadline, so timeout_ms bounds the whole send, not each part of
      // it.
      if (!WaitFor(fd_, POLLOUT, deadline, nullptr))
        return false;
    } else {
      return false;
    }
  }
  return fd_ >= 0;
}

TcpConnection::ReadStatus TcpConnection::Read(char* buffer, std::size_t room, int wait_ms,
                                              std::size_t* got) {
  *got = 0;
  if (fd_ < 0 || room == 0)
    return ReadStatus::kFailed;
  pollfd p{fd_, POLLIN, 0};
  // A negative wait_ms becomes 0: a check that does not wait.
  const int ready = poll(&p, 1, std::max(0, wait_ms));
  // An interrupted poll counts as no data yet, so the caller simply asks again.
  if (ready == 0 || (ready < 0 && errno == EINTR))
    return ReadStatus::kNothingYet;
  if (ready < 0)
    return ReadStatus::kFailed;
  // poll also wakes on hang-up or error; recv then returns 0 or fails, which gives kClosed or
  // kFailed.
  const ssize_t n = recv(fd_, buffer, room, 0);
  if (n > 0) {
    *got = static_cast<std::size_t>(n);
    return ReadStatus::kData;
  }
  if (n == 0)
    return ReadStatus::kClosed;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
    return ReadStatus::kNothingYet;
  return ReadStatus::kFailed;
}
