#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

/// One TCP client connection over IPv4, closed when its owner goes away.
/// Every call waits at most the time it is given, so a silent or slow peer
/// never holds the caller longer than that.
class TcpConnection {
 public:
  TcpConnection() = default;
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  TcpConnection(TcpConnection&& other) noexcept;
  TcpConnection& operator=(TcpConnection&& other) noexcept;

  /// Resolves `host` through the system resolver (IPv4 addresses only) and
  /// connects to `port`, waiting at most `timeout_ms` for each address tried
  /// and stopping as soon as `*cancel` turns true. False on any failure. The
  /// resolver itself cannot be interrupted; it waits as long as the system's
  /// resolver configuration lets it.
  bool Connect(const std::string& host, int port, int timeout_ms,
               const std::atomic<bool>* cancel = nullptr);

  bool connected() const { return fd_ >= 0; }

  /// Sends every byte, waiting at most `timeout_ms` in all; false when the
  /// peer is gone or the time ran out. Never raises SIGPIPE.
  bool SendAll(std::string_view bytes, int timeout_ms);

  enum class ReadStatus { kData, kNothingYet, kClosed, kFailed };

  /// Waits at most `wait_ms` for bytes and reads up to `room` of them into
  /// `buffer`; `*got` holds the count when the answer is kData. kClosed means
  /// the peer closed its side and everything it sent has been read.
  ReadStatus Read(char* buffer, std::size_t room, int wait_ms, std::size_t* got);

  void Close();

 private:
  int fd_ = -1;
};
