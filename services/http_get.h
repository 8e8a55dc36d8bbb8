#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The update check's own HTTP/1.0 client: one GET over a plain TCP
// connection, one fixed-size reply buffer, and only the first three
// characters of the body matter. The status line is never examined, so a
// server's error page is read like any other body.

struct HttpAddress {
  std::string host;
  int port = 80;
  std::string path;  // starts with "/"
};

/// Splits `url`: anything up to "://" (the scheme) is ignored, since the
/// request always goes over plain TCP; the host runs to ":" or "/"; the port
/// is the explicit one or 80; the path is "/" followed by everything after the
/// host's "/". Nothing when the host is empty, the port is not a number from
/// 1 to 65535, or the address holds a blank or control character (which would
/// end a request line early).
std::optional<HttpAddress> ParseHttpAddress(std::string_view url);

/// The exact request bytes: the GET line, Host, Accept, User-Agent and
/// "Connection: close", each ended by CR LF, and the empty line.
std::string HttpRequest(const HttpAddress& address, std::string_view user_agent);

/// The reply is read into one buffer of this size; what comes after is never read.
inline constexpr std::size_t kReplyBufferBytes = 2048;

/// The first three characters of the body of `reply`: the reply is cut at its
/// first zero byte, the body runs from the first empty line (CR LF CR LF) to
/// the next one or the end, and blanks are removed from both of its ends.
/// Empty when the reply has no empty line.
std::string ReplyFirstThree(std::string_view reply);

struct HttpTimeouts {
  int connect_ms = 10000;  // for the connection attempt to each address
  int reply_ms = 10000;    // from the moment the request was sent
};

/// GETs `url` and returns the first three characters of the body, or an
/// empty text on any failure. The reply is polled every 20 ms; nothing within
/// `reply_ms` of sending the request is a failure. Reading stops when the
/// server closes the connection, a read fails, the buffer is full or
/// `reply_ms` has passed, whichever comes first; what arrived by then is
/// used. `*cancel` turning true ends the request within 20 ms, as a failure.
std::string HttpGetFirstThree(std::string_view url, std::string_view user_agent,
                              const HttpTimeouts& timeouts = {},
                              const std::atomic<bool>* cancel = nullptr);
