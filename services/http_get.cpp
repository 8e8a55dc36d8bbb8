/*
 * Implements the update check's fetch: ParseHttpAddress splits the URL, HttpRequest builds the
 * HTTP/1.0 GET, HttpGetFirstThree sends it over a TcpConnection and reads into one fixed buffer,
 * and ReplyFirstThree takes the body's first three characters. Each step signals failure with
 * nullopt or an empty text, which HttpGetFirstThree passes on as an empty result.
 */
#include "services/http_get.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/tcp_connection.h"

namespace {

// Refuses space, control characters and DEL, so a URL such as "h/a\r\nX-Injected: 1" cannot add
// header lines to the request.
bool BreaksARequestLine(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f;
}

std::optional<int> ReadPort(std::string_view digits) {
  // An empty port, both with no colon and in "host:/x", means 80.
  if (digits.empty())
    return 80;
  // More than five digits is refused before summing, so the int cannot overflow; "65536" passes
  // here and fails the range test.
  if (digits.size() > 5)
    return std::nullopt;
  int port = 0;
  for (char c : digits) {
    if (c < '0' || c > '9')
      return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

std::string_view TrimBlanks(std::string_view text) {
  // Only spaces are trimmed; a tab or line break at the body's ends is kept.
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<HttpAddress> ParseHttpAddress(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), BreaksARequestLine))
    return std::nullopt;
  // Only the first "://" counts and the scheme is never checked, so "https" still goes over plain
  // TCP.
  if (const auto scheme_end = url.find("://"); scheme_end != std::string_view::npos)
    url.remove_prefix(scheme_end + 3);
  const std::size_t slash = url.find('/');
  const std::string_view authority = url.substr(0, slash);
  const std::string_view path = slash == std::string_view::npos ? "" : url.substr(slash + 1);
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  const std::optional<int> port =
      ReadPort(colon == std::string_view::npos ? "" : authority.substr(colon + 1));
  if (host.empty() || !port)
    return std::nullopt;
  return HttpAddress{std::string(host), *port, "/" + std::string(path)};
}

std::string HttpRequest(const HttpAddress& address, std::string_view user_agent) {
  std::string request = "GET " + address.path + " HTTP/1.0\r\n";
  request += "Host: " + address.host + "\r\n";
  request += "Accept: */*\r\n";
  request += "User-Agent: " + std::string(user_agent) + "\r\n";
  request += "Connection: close\r\n\r\n";
  return request;
}

std::string ReplyFirstThree(std::string_view reply) {
  // Anything after a zero byte is ignored, so a body of "3", a zero byte and "21" gives "3".
  reply = reply.substr(0, reply.find('\0'));
  const std::size_t start = reply.find("\r\n\r\n");
  if (start == std::string_view::npos)
    return "";
  std::string_view body = reply.substr(start + 4);
  // The body ends at a second empty line if one follows: "32\r\n\r\n1" gives "32".
  body = TrimBlanks(body.substr(0, body.find("\r\n\r\n")));
  return std::string(body.substr(0, 3));
}

std::string HttpGetFirstThree(std::string_view url, std::string_view user_agent,
                              const HttpTimeouts& timeouts, const std::atomic<bool>* cancel) {
  using SteadyClock = std::chrono::steady_clock;
  const std::optional<HttpAddress> address = ParseHttpAddress(url);
  if (!address)
    return "";
  TcpConnection connection;
  if (!connection.Connect(address->host, address->port, timeouts.connect_ms, cancel))
    return "";
  if (!connection.SendAll(HttpRequest(*address, user_agent), timeouts.reply_ms))
    return "";
  // The reply deadline counts from after the request was sent, so connecting does not use up
  // reply_ms.
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeouts.reply_ms);
  std::array<char, kReplyBufferBytes> buffer{};
  std::size_t used = 0;
  // Stops once the buffer is full: bytes past kReplyBufferBytes are never read, so a body starting
  // beyond them is lost.
  while (used < buffer.size()) {
    if (cancel && cancel->load())
      return "";
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
            .count();
    if (left <= 0)
      break;
    std::size_t got = 0;
    // Each read waits at most 20 ms or the time left, whichever is less, so cancel is checked at
    // least that often.
    const auto status = connection.Read(buffer.data() + used, buffer.size() - used,
                                        static_cast<int>(std::min<long long>(left, 20)), &got);
    // kNothingYet keeps polling; any other status, such as the server closing or a failed read,
    // ends reading with what arrived.
    if (status == TcpConnection::ReadStatus::kData)
      used += got;
    else if (status != TcpConnection::ReadStatus::kNothingYet)
      break;
  }
  connection.Close();
  return ReplyFirstThree(std::string_view(buffer.data(), used));
}
