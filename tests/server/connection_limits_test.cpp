// The server's front under connections that take more than their share: more connections than
// it has descriptors for, bodies sent whole past the size cap, and many bodies held one byte
// short. It stays idle while it waits, answers what it refuses, and holds a bounded memory.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <sstream>
#include <thread>

#include "server/api/routes.h"
#include "server/support/server_fixture.h"

namespace mv::server::testing {
namespace {

using namespace std::chrono_literals;

/// More than a waiting server spends in a second, far less than a loop that spins.
constexpr double kIdleCpuSeconds = 0.2;

/// A bare client socket on loopback, for connections that misbehave on purpose.
class Socket {
 public:
  explicit Socket(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval timeout{.tv_sec = 10, .tv_usec = 0};
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(Socket&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), connected_(other.connected_) {}
  Socket& operator=(Socket&&) = delete;

  bool Connected() const { return connected_; }

  /// False if the server reset the connection, or stopped reading, before all was sent.
  bool SendAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  /// What the server sent until it closed, or until ten seconds of silence.
  std::string ReadToEnd() {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = recv(fd_, buffer, sizeof buffer, 0)) > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

  /// An answer's head, up to its blank line, or what came before ten seconds of silence.
  std::string ReadHead() {
    std::string text;
    char c = 0;
    while (text.find("\r\n\r\n") == std::string::npos && recv(fd_, &c, 1, 0) == 1) text += c;
    return text;
  }

  /// Whether the server has sent more or ended the connection, without waiting.
  bool HeardMore() {
    char buffer[4096];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    return got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }

  /// What has arrived so far, without waiting.
  std::string ReadWaiting() {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  int fd_;
  bool connected_ = false;
};

/// The status of a raw HTTP reply, 0 for none.
int StatusOf(const std::string& reply) {
  if (!reply.starts_with("HTTP/1.1 ") || reply.size() < 12) return 0;
  return std::stoi(reply.substr(9, 3));
}

std::string Post(std::string_view path, std::size_t length) {
  return "POST " + std::string(path) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

/// An upgrade to the account server's WebSocket.
constexpr std::string_view kUpgrade =
    "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// The head of a client's text frame of `length` bytes, at most 65535, masked by zeros so that
/// its payload goes as it is.
std::string TextFrameHead(std::size_t length) {
  return {
      '\x81', '\xFE', static_cast<char>(length >> 8), static_cast<char>(length & 0xFF), '\0', '\0',
      '\0',   '\0'};
}

int UpgradeStatus(int port) {
  Socket socket(port);
  if (!socket.SendAll(kUpgrade)) return 0;
  return StatusOf(socket.ReadHead());
}

double CpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), {});
  // The fields after the command's name, from the third on: user time is the 14th, system the
  // 15th, in clock ticks.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  const std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
  return static_cast<double>(std::stoll(fields.at(11)) + std::stoll(fields.at(12))) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuSecondsDuringASecond(pid_t pid) {
  const double before = CpuSeconds(pid);
  std::this_thread::sleep_for(1s);
  return CpuSeconds(pid) - before;
}

long ResidentKib(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

int OpenDescriptors(pid_t pid) {
  const std::filesystem::directory_iterator fds("/proc/" + std::to_string(pid) + "/fd");
  return static_cast<int>(std::distance(begin(fds), end(fds)));
}

void LimitDescriptors(pid_t pid, rlim_t most) {
  rlimit limit{};
  ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, nullptr, &limit), 0);
  limit.rlim_cur = most;
  ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
}

/// Lowers this process's descriptor limit, and so that of the servers it starts meanwhile.
class LoweredDescriptorLimit {
 public:
  explicit LoweredDescriptorLimit(rlim_t most) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = most;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~LoweredDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds within) {
  const auto end = std::chrono::steady_clock::now() + within;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

/// Whether, within five seconds, the server has ended all but `most` of `channels`.
bool EventuallyHolding(std::vector<Socket>& channels, int most, int& holding) {
  std::vector<bool> ended(channels.size(), false);
  holding = static_cast<int>(channels.size());
  return Eventually(
      [&] {
        for (std::size_t i = 0; i < channels.size(); ++i) {
          if (!ended[i] && channels[i].HeardMore()) {
            ended[i] = true;
            --holding;
          }
        }
        return holding <= most;
      },
      5s);
}

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

int LoginOn(int port) {
  HttpClient client("127.0.0.1", port);
  return client
      .Post(std::string(api::kLoginWithCustomId.path),
            Json{{"customId", "late"}, {"createAccount", true}}.dump())
      .status;
}

class Connections : public ServerTest {};

TEST_P(Connections, OutOfDescriptorsTheServerWaitsQuietlyAndServesAgain) {
  const Player player = NewPlayer();
  const pid_t pid = Server().Pid();
  LimitDescriptors(pid, static_cast<rlim_t>(OpenDescriptors(pid) + 4));
  std::vector<Socket> waiting;
  for (int i = 0; i < 40; ++i) waiting.emplace_back(Server().Port());
  std::this_thread::sleep_for(300ms);

  EXPECT_LT(CpuSecondsDuringASecond(pid), kIdleCpuSeconds) << "the accept loop spins";
  waiting.clear();
  HttpClient fresh("127.0.0.1", Server().Port());
  EXPECT_EQ(fresh.Post(std::string(api::kInventory.path), "{}", player.ticket).status, 200);
  EXPECT_EQ(Count(Log(), "cannot accept connections"), 1u) << Log();
}

TEST_P(Connections, TheDefaultCapLeavesDescriptorsForTheServersOwnWork) {
  ServerProcess* limited = nullptr;
  {
    const LoweredDescriptorLimit lowered(256);
    limited = &StartServer();
  }
  std::vector<Socket> held;
  for (int i = 0; i < 300; ++i) held.emplace_back(limited->Port());
  std::this_thread::sleep_for(300ms);

  EXPECT_LT(CpuSecondsDuringASecond(limited->Pid()), kIdleCpuSeconds);
  held.clear();
  EXPECT_EQ(LoginOn(limited->Port()), 200);
  const std::string log = Log();
  EXPECT_EQ(Count(log, "cannot accept connections"), 0u) << log;
  EXPECT_EQ(Count(log, "as many as --max-connections allows"), 1u) << log;
}

TEST_P(Connections, PastTheCapANewConnectionWaitsForAFreeOne) {
  ServerProcess& capped = StartServer({"--max-connections", "3"});
  std::vector<Socket> held;
  for (int i = 0; i < 3; ++i) held.emplace_back(capped.Port());
  std::atomic<int> status = -1;
  std::thread late([&] { status = LoginOn(capped.Port()); });

  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(status, -1) << "a connection past the cap was served";
  held.pop_back();
  EXPECT_TRUE(Eventually([&] { return status != -1; }, 5s)) << "a freed place was not taken";
  late.join();
  EXPECT_EQ(status, 200);
}

TEST_P(Connections, ARequestSentWholeBeforeItsReplyIsReadGetsItsRefusal) {
  // Far more than the kernel's buffers on both sides hold, so the server must read it all.
  constexpr std::size_t kHuge = 32 * 1024 * 1024;
  const std::string path(api::kInventory.path);
  std::ostringstream size;
  size << std::hex << kHuge;
  struct Case {
    std::string name;
    std::string request;
    int status;
  };
  const Case cases[] = {
      {"declared too large", Post(path, kHuge) + std::string(kHuge, 'x'), 413},
      {"chunked past the cap",
       "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
           size.str() + "\r\n" + std::string(kHuge, 'x') + "\r\n0\r\n\r\n",
       413},
      {"not HTTP", std::string(kHuge, '\x01'), 400},
  };
  for (const Case& c : cases) {
    Socket socket(Server().Port());
    EXPECT_TRUE(socket.SendAll(c.request)) << c.name << ": reset while sending";
    const std::string reply = socket.ReadToEnd();
    EXPECT_EQ(StatusOf(reply), c.status) << c.name << ": " << reply;
  }
}

TEST_P(Connections, BodiesBeingReadHoldNoMoreMemoryTogetherThanAllowed) {
  constexpr int kHolders = 1500;
  constexpr std::size_t kBody = api::kMostRequestBytes;
  constexpr std::size_t kAllowed = 4 * 1024 * 1024;
  ServerProcess& server = StartServer({"--request-memory", "4"});
  const long before = ResidentKib(server.Pid());

  // Each body one byte short of its declared length, so that none is ever complete.
  const std::string almost = Post(api::kInventory.path, kBody) + std::string(kBody - 1, ' ');
  std::vector<Socket> holders;
  for (int i = 0; i < kHolders; ++i) {
    holders.emplace_back(server.Port());
    ASSERT_TRUE(holders.back().SendAll(almost)) << i;
  }
  int busy = 0;
  const int refusable = kHolders - static_cast<int>(kAllowed / kBody);
  EXPECT_TRUE(Eventually(
      [&] {
        for (Socket& holder : holders) {
          const std::string reply = holder.ReadWaiting();
          if (StatusOf(reply) == 503 && reply.find("\"ServerBusy\"") != std::string::npos) ++busy;
        }
        return busy == refusable;
      },
      5s))
      << busy << " of " << kHolders << " were told that the server is busy";
  const long held = ResidentKib(server.Pid()) - before;
  EXPECT_LT(held, 32 * 1024) << "KiB held by " << kHolders << " bodies";

  holders.clear();
  EXPECT_TRUE(Eventually([&] { return LoginOn(server.Port()) == 200; }, 5s))
      << "the memory of closed connections did not come back";
  EXPECT_EQ(Count(Log(), "as much as --request-memory allows"), 1u) << Log();
}

TEST_P(Connections, MessagesBeingReadOnChannelsShareTheMemoryAllowedForRequests) {
  constexpr int kHolders = 1500;
  constexpr std::size_t kMessage = api::kMostRequestBytes - 16;
  constexpr std::size_t kBody = api::kMostRequestBytes;
  constexpr std::size_t kAllowed = 4 * 1024 * 1024;
  ServerProcess& server = StartServer({"--request-memory", "4"});
  const long before = ResidentKib(server.Pid());

  // Each message one byte short, so that none is ever complete.
  const std::string almost = TextFrameHead(kMessage) + std::string(kMessage - 1, ' ');
  std::vector<Socket> channels;
  for (int i = 0; i < kHolders; ++i) {
    Socket& channel = channels.emplace_back(server.Port());
    ASSERT_TRUE(channel.SendAll(kUpgrade)) << i;
    const int status = StatusOf(channel.ReadHead());
    if (status == 101) {
      channel.SendAll(almost);  // the server may close it before it has all
    } else {
      EXPECT_EQ(status, 503) << i;
    }
  }
  int holding = 0;
  EXPECT_TRUE(EventuallyHolding(channels, static_cast<int>(kAllowed / (kMessage - 1)), holding))
      << holding << " channels hold a message";
  const long held = ResidentKib(server.Pid()) - before;
  EXPECT_LT(held, 32 * 1024) << "KiB held by " << kHolders << " channels";
  channels.clear();

  // Bodies one byte short take all the room; an upgrade meanwhile is told that it is busy. The
  // server notices the closed channels in its own time, and a body that arrives before it has is
  // refused: such a body is sent again until all of them are held.
  const std::string body = Post(api::kInventory.path, kBody) + std::string(kBody - 1, ' ');
  std::list<Socket> bodies;
  EXPECT_TRUE(Eventually(
      [&] {
        bodies.remove_if([](Socket& held) { return held.HeardMore(); });
        while (bodies.size() < kAllowed / kBody) {
          if (!bodies.emplace_back(server.Port()).SendAll(body)) return false;
        }
        return UpgradeStatus(server.Port()) == 503;
      },
      10s));
  bodies.clear();
  EXPECT_TRUE(Eventually([&] { return UpgradeStatus(server.Port()) == 101; }, 5s))
      << "the memory of closed connections did not come back";
}

TEST_P(Connections, ChannelsHoldingMessagesLeaveRoomForRequests) {
  constexpr int kHolders = 200;
  constexpr std::size_t kMessage = api::kMostRequestBytes - 16;
  constexpr std::size_t kChannelsShare = 4 * 1024 * 1024 / 2;
  ServerProcess& server = StartServer({"--request-memory", "4"});

  // A client that answers the server's pings may hold a message begun for as long as it likes.
  const std::string almost = TextFrameHead(kMessage) + std::string(kMessage - 1, ' ');
  std::vector<Socket> channels;
  for (int i = 0; i < kHolders; ++i) {
    Socket& channel = channels.emplace_back(server.Port());
    ASSERT_TRUE(channel.SendAll(kUpgrade)) << i;
    if (StatusOf(channel.ReadHead()) == 101) channel.SendAll(almost);
  }
  // Which channels find room depends on the order the server reads them in; how many can hold a
  // message does not.
  int holding = 0;
  EXPECT_TRUE(
      EventuallyHolding(channels, static_cast<int>(kChannelsShare / (kMessage - 1)), holding))
      << holding << " channels hold a message";
  EXPECT_EQ(LoginOn(server.Port()), 200) << "requests find no room beside the channels";
}

TEST_P(Connections, AChannelWhoseMessageDoesNotArriveWholeInTenSecondsIsClosed) {
  Socket slow(Server().Port());
  ASSERT_TRUE(slow.SendAll(kUpgrade));
  ASSERT_EQ(StatusOf(slow.ReadHead()), 101);
  Socket idle(Server().Port());
  ASSERT_TRUE(idle.SendAll(kUpgrade));
  ASSERT_EQ(StatusOf(idle.ReadHead()), 101);

  const auto begun = std::chrono::steady_clock::now();
  ASSERT_TRUE(slow.SendAll(TextFrameHead(1000) + std::string(10, ' ')));
  std::this_thread::sleep_for(8s);
  EXPECT_FALSE(slow.HeardMore()) << "closed before its deadline";
  EXPECT_TRUE(Eventually([&] { return slow.HeardMore(); }, 5s)) << "a begun message held on";
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  EXPECT_LT(seconds, 12.0);
  EXPECT_FALSE(idle.HeardMore()) << "a channel with no message begun is no reason to close";
}

MISTVALE_ON_BOTH_STORAGES(Connections);

}  // namespace
}  // namespace mv::server::testing