// libFuzzer harness for the handling of an update server's reply: the input
// is what the server sends. It goes through a real loopback connection into
// the program's HTTP client (so the buffer, the time-out loop and the close
// are exercised), and, for speed, also straight into the reply reading and
// the version judgement.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "services/http_get.h"
#include "services/update_check.h"

#include <netinet/in.h>

namespace {

int Listener(int* port) {
  static int fd = -1;
  static int bound_port = 0;
  if (fd < 0) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 8) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      std::abort();
    bound_port = ntohs(address.sin_port);
  }
  *port = bound_port;
  return fd;
}

void CheckFirstThree(const std::string& first_three) {
  if (first_three.size() > 3)
    std::abort();
  const UpdateResult r = JudgeVersion(first_three, 320);
  if ((r.outcome == UpdateOutcome::kFailed) != (r.newest_version == 0))
    std::abort();
  if (r.outcome == UpdateOutcome::kNewer && r.newest_version <= 320)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  CheckFirstThree(ReplyFirstThree(reply));
  if (size == 0 || data[0] % 4 != 0)  // the socket path is slow: a quarter of the inputs
    return 0;
  int port = 0;
  const int listener = Listener(&port);
  std::thread server([&] {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0)
      return;
    std::string request;
    char chunk[512];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = recv(client, chunk, sizeof chunk, 0);
      if (n <= 0)
        break;
      request.append(chunk, static_cast<std::size_t>(n));
    }
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  });
  const std::string first_three =
      HttpGetFirstThree("http://127.0.0.1:" + std::to_string(port) + "/files/marlenta.dat",
                        "Marlenta 3.2", HttpTimeouts{1000, 1000});
  server.join();
  CheckFirstThree(first_three);
  // Within the buffer, the client must read what the direct reading reads.
  if (reply.size() <= kReplyBufferBytes && first_three != ReplyFirstThree(reply))
    std::abort();
  return 0;
}
