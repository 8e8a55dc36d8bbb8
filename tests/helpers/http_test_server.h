#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server on 127.0.0.1 for the update check tests: it accepts one
/// connection, reads the request up to its empty line, then sends each piece
/// of its script after `pause_ms`, and closes the connection, or keeps it open
/// (saying nothing more) until the server goes away.
class HttpTestServer {
 public:
  struct Script {
    std::vector<std::string> pieces;
    int pause_ms = 0;
    bool hold_open = false;
  };

  explicit HttpTestServer(Script script);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "/files/marlenta.dat") const;

  /// The bytes the client sent, as far as they have arrived.
  std::string Request() const;

 private:
  void Serve();

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string request_;
  std::thread thread_;
};

/// A port on 127.0.0.1 where nothing listens, so a connection is refused.
int ClosedPort();
