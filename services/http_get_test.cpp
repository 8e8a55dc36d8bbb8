#include "services/http_get.h"

#include <chrono>

#include <gtest/gtest.h>

#include "tests/helpers/http_test_server.h"

namespace {

// Long enough that a loaded machine does not turn a prompt reply into a
// time-out; the silent-server cases wait out the reply time once each.
constexpr HttpTimeouts kShort{5000, 2000};

std::string Reply(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body;
}

}  // namespace

TEST(ParseHttpAddress, SplitsHostPortAndPath) {
  struct Case {
    const char* url;
    const char* host;
    int port;
    const char* path;
  };

  const Case cases[] = {
      {"http://www.quillorb.example/files/marlenta.dat", "www.quillorb.example", 80,
       "/files/marlenta.dat"},
      {"https://127.0.0.1:8080/a/b?c=d", "127.0.0.1", 8080, "/a/b?c=d"},  // never TLS
      {"example.org:81/v", "example.org", 81, "/v"},
      {"http://host", "host", 80, "/"},
      {"http://host:/x", "host", 80, "/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto address = ParseHttpAddress(c.url);
    ASSERT_TRUE(address);
    EXPECT_EQ(c.host, address->host);
    EXPECT_EQ(c.port, address->port);
    EXPECT_EQ(c.path, address->path);
  }
  for (const char* bad : {"", "http://", "http://:80/x", "http://h:0/", "http://h:65536/",
                          "http://h:8x/", "http://h/a b", "http://h/a\r\nX-Injected: 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseHttpAddress(bad));
  }
}

TEST(ReplyFirstThree, TakesTheTrimmedStartOfTheBody) {
  struct Case {
    std::string reply;
    const char* expected;
  };

  const Case cases[] = {
      {Reply("321"), "321"},
      {Reply("321\r\n"), "321"},
      {Reply("  0320  "), "032"},
      {Reply("3.3"), "3.3"},
      {Reply("32\r\n\r\n1"), "32"},  // the body ends at the next empty line
      {Reply(""), ""},
      {Reply("   "), ""},
      {"HTTP/1.0 404 Not Found\r\n\r\n<html>", "<ht"},  // the status is never examined
      {"321 no empty line\r\n", ""},
      {std::string("HTTP/1.0 200 OK\r\n\r\n3\0"
                   "21",
                   24),
       "3"},  // a zero byte ends the text
      {std::string("\r\n\r\n") + "321", "321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(c.expected, ReplyFirstThree(c.reply));
  }
}

TEST(HttpGetFirstThree, SendsExactlyTheRequestAndReadsAReplyInPieces) {
  HttpTestServer server({{"HTTP/1.0 200 OK\r", "\n\r\n", "3", "21\r\n"}, 30});
  EXPECT_EQ("321", HttpGetFirstThree(server.Url("/files/marlenta.dat"), "Marlenta 3.2", kShort));
  EXPECT_EQ(
      "GET /files/marlenta.dat HTTP/1.0\r\n"
      "Host: 127.0.0.1\r\n"
      "Accept: */*\r\n"
      "User-Agent: Marlenta 3.2\r\n"
      "Connection: close\r\n\r\n",
      server.Request());
}

TEST(HttpGetFirstThree, ReadsNoMoreThanTheBuffer) {
  const std::string header = "HTTP/1.0 200 OK\r\nX-Pad: ";
  // A body that starts within the 2048 bytes is read even when more follows.
  const std::string near_end = header + std::string(2000 - header.size(), 'p') + "\r\n\r\n321";
  HttpTestServer fits({{near_end + std::string(5000, 'x')}});
  EXPECT_EQ("321", HttpGetFirstThree(fits.Url(), "t", kShort));
  // One that starts beyond them is never seen.
  HttpTestServer beyond({{header + std::string(2100, 'p') + "\r\n\r\n321"}});
  EXPECT_EQ("", HttpGetFirstThree(beyond.Url(), "t", kShort));
}

TEST(HttpGetFirstThree, EveryFailureIsAnEmptyText) {
  HttpTestServer silent({{}, 0, true});
  EXPECT_EQ("", HttpGetFirstThree(silent.Url(), "t", kShort));
  HttpTestServer closes_at_once(HttpTestServer::Script{});
  EXPECT_EQ("", HttpGetFirstThree(closes_at_once.Url(), "t", kShort));
  EXPECT_EQ("", HttpGetFirstThree("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "t",
                                  kShort));
}

TEST(HttpGetFirstThree, AServerThatStallsAfterItsFirstBytesEndsAtTheTimeOut) {
  // The reply starts, then the server neither sends more nor closes: reading
  // stops when the reply time is up and what arrived is used.
  HttpTestServer stalls({{Reply("321")}, 0, true});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ("321", HttpGetFirstThree(stalls.Url(), "t", kShort));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(HttpGetFirstThree, ASlowAnswerWithinTheDefaultTimeOutCounts) {
  HttpTestServer slow({{Reply("321")}, 1500});
  EXPECT_EQ("321", HttpGetFirstThree(slow.Url(), "t"));
}
