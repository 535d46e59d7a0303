// The networks of a session with its own server. One knows whether the game is waiting for an
// answer: only then does the session run in real time, so that the game's waits for a reply last
// as long as they would, and between calls it runs as fast as it can. The other, wrapped around
// it, drops, delays, repeats or holds the server's answers on their way back. A delay, and a
// held answer's time-out, last that long on the session's game clock: the game sees them as a
// player would, and the session need not sit through them in real time.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "platform/network.h"
#include "platform/web_socket.h"

namespace mv::playtest {

/// The game time that a session has played, over all the games it ran, readable on any thread.
using GameClock = std::shared_ptr<const std::atomic<Moment>>;

/// Waits for `seconds` of real time. False if `stop` came first.
inline bool SleepReal(float seconds, const std::stop_token& stop) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point until = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                                       std::chrono::duration<float>(seconds));
  while (Steady::now() < until) {
    if (stop.stop_requested()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class CountingNetwork : public Network {
 public:
  explicit CountingNetwork(std::unique_ptr<Network> inner) : inner_(std::move(inner)) {}

  NetworkReachability Reachability() const override { return inner_->Reachability(); }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    std::shared_ptr<HttpCall> call = inner_->Send(std::move(request));
    Track(call);
    return call;
  }
  /// Counts a call that a network wrapped around this one hands the game in place of the one it
  /// sent here, as one that holds the answer back does.
  void Track(const std::shared_ptr<HttpCall>& call) { TrackFrom(call, {}, 0); }
  /// The same, from the moment `from` of `clock` on: before it the game itself waits, and the
  /// session may run as fast as it can.
  void TrackFrom(const std::shared_ptr<HttpCall>& call, GameClock clock, Moment from) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back({call, std::move(clock), from});
  }
  /// Some call that the game still holds has no answer yet, and the session must sit through
  /// the wait in real time.
  bool IsWaiting() {
    const std::scoped_lock lock(mutex_);
    ForgetAnswered();
    return std::ranges::any_of(
        calls_, [](const Tracked& held) { return !held.clock || held.clock->load() >= held.from; });
  }
  /// Some call that the game still holds has no answer yet, a delayed or held one too.
  bool IsAnyOnItsWay() {
    const std::scoped_lock lock(mutex_);
    ForgetAnswered();
    return !calls_.empty();
  }

 private:
  struct Tracked {
    std::weak_ptr<HttpCall> call;
    GameClock clock;
    Moment from = 0;
  };

  void ForgetAnswered() {
    std::erase_if(calls_, [](const Tracked& held) {
      const std::shared_ptr<HttpCall> call = held.call.lock();
      return !call || call->IsDone();
    });
  }

  std::unique_ptr<Network> inner_;
  std::mutex mutex_;
  std::vector<Tracked> calls_;
};

enum class ReplyFault { Pass, Drop, Delay, Repeat, Hold };

/// What becomes of the answer to one request.
struct ReplyRule {
  ReplyFault fault = ReplyFault::Pass;
  /// Of a delay.
  float seconds = 0;
};

/// Chooses a rule for each request as it is sent, and for each message of a socket as it comes.
/// A socket's message is asked about as a request with the method "WS", the socket's address and
/// the message as its body.
using ReplyChooser = std::function<ReplyRule(const HttpRequest&)>;

struct SharedChooser {
  ReplyRule Choose(const HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    return chooser ? chooser(request) : ReplyRule{};
  }

  std::mutex mutex;
  ReplyChooser chooser;
};

/// A WebSocket whose messages from the server are dropped, delayed, repeated or held, in the order
/// they came; what the game sends goes as it is.
class FaultySocket : public WebSocket {
 public:
  FaultySocket(const std::string& url, SocketEvents events, std::shared_ptr<SharedChooser> chooser,
               GameClock clock)
      : url_(url),
        events_(std::move(events)),
        chooser_(std::move(chooser)),
        clock_(std::move(clock)) {
    inner_ = ConnectDeviceWebSocket(url, [this](const SocketEvent& event) { Hear(event); });
  }
  ~FaultySocket() override { Close(); }

  void Send(std::string text) override { inner_->Send(std::move(text)); }
  void Close() override {
    if (!inner_) return;
    inner_->Close();
    delivering_.request_stop();
    if (delivering_.joinable()) delivering_.join();
    inner_.reset();
  }

 private:
  using Clock = std::chrono::steady_clock;

  /// The game's moment now, or the real one's without a game clock.
  Moment Now() const {
    if (clock_) return clock_->load();
    const auto micro =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch());
    return micro.count() * kMomentsPerSecond / 1'000'000;
  }

  /// On the socket's thread.
  void Hear(const SocketEvent& event) {
    ReplyRule rule;
    if (event.kind == SocketEvent::Kind::Message) {
      rule = chooser_->Choose({.method = "WS", .url = url_, .body = event.text});
    }
    if (rule.fault == ReplyFault::Drop || rule.fault == ReplyFault::Hold) return;
    const std::scoped_lock lock(mutex_);
    // Never ahead of what came before it.
    const Moment due = std::max(lastDue_, Now() + ToMoments(rule.seconds));
    lastDue_ = due;
    for (int copy = rule.fault == ReplyFault::Repeat ? 2 : 1; copy > 0; --copy) {
      queue_.push_back({due, event});
    }
    if (!delivering_.joinable()) {
      delivering_ = std::jthread([this](const std::stop_token& stop) { Deliver(stop); });
    }
  }

  void Deliver(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      std::optional<SocketEvent> next;
      {
        const std::scoped_lock lock(mutex_);
        if (!queue_.empty() && queue_.front().first <= Now()) {
          next = std::move(queue_.front().second);
          queue_.erase(queue_.begin());
        }
      }
      if (next) {
        events_(*next);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
  }

  std::string url_;
  SocketEvents events_;
  std::shared_ptr<SharedChooser> chooser_;
  std::mutex mutex_;
  GameClock clock_;
  std::vector<std::pair<Moment, SocketEvent>> queue_;
  Moment lastDue_ = 0;
  std::unique_ptr<WebSocket> inner_;
  std::jthread delivering_;
};

/// The session's network, with the answers to some requests dropped, delayed, repeated or held on
/// their way back. The server itself hears every request, and a repeat twice. The account
/// server's WebSocket, opened while it is in place, is under the same chooser.
class FaultyReplies : public Network {
 public:
  /// Of a call whose due moment is not known yet.
  static constexpr Moment kNeverDue = std::numeric_limits<Moment>::max();

  /// Delays and holds last on `clock`, in real time without one.
  FaultyReplies(std::unique_ptr<Network> inner, GameClock clock)
      : inner_(std::move(inner)), clock_(std::move(clock)) {
    SetSocketOpener(
        [chooser = chooser_, clock = clock_](const std::string& url, SocketEvents events) {
          return std::make_unique<FaultySocket>(url, std::move(events), chooser, clock);
        });
  }
  ~FaultyReplies() override {
    SetSocketOpener({});
    answering_.clear();
  }

  void SetChooser(ReplyChooser chooser) {
    const std::scoped_lock lock(chooser_->mutex);
    chooser_->chooser = std::move(chooser);
  }
  /// `rule` for each request whose path, before any query, ends in `pathEnd`; every request when
  /// it is empty.
  void Set(ReplyRule rule, std::string pathEnd) {
    SetChooser([rule, pathEnd = std::move(pathEnd)](const HttpRequest& request) {
      const std::string_view path =
          std::string_view(request.url)
              .substr(0, std::min(request.url.size(), request.url.find('?')));
      return path.ends_with(pathEnd) ? rule : ReplyRule{};
    });
  }

  NetworkReachability Reachability() const override { return inner_->Reachability(); }

  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    const ReplyRule rule = chooser_->Choose(request);
    if (rule.fault == ReplyFault::Pass) return SendOn(std::move(request));
    auto outer = std::make_shared<HttpCall>();
    // A wait on the game clock is the game's to sit through: the request itself, counted by the
    // network inside, keeps the session in real time, and the answer from its due moment on.
    const bool waitsOnTheGame =
        clock_ && (rule.fault == ReplyFault::Delay || rule.fault == ReplyFault::Hold);
    // Counted from the start: between the inner answer and its due moment's count, a still
    // screen must not look like one with no call on its way.
    if (auto* counting = Counting()) {
      counting->TrackFrom(outer, waitsOnTheGame ? clock_ : GameClock{},
                          waitsOnTheGame ? kNeverDue : 0);
    }
    std::shared_ptr<HttpCall> first = SendOn(request);
    const std::scoped_lock lock(mutex_);
    // A thread whose call is answered is at its end, so joining it keeps the game waiting no time.
    std::erase_if(answering_, [](const Answering& answering) { return answering.outer->IsDone(); });
    answering_.push_back(
        {outer, std::jthread([this, outer, first, request, rule](const std::stop_token& stop) {
           Answer(outer, *first, request, rule, stop);
         })});
    return outer;
  }

 private:
  struct Answering {
    std::shared_ptr<HttpCall> outer;
    std::jthread thread;
  };

  /// Until `call` is answered: false if `stop` came first.
  static bool AwaitAnswer(const HttpCall& call, const std::stop_token& stop) {
    while (!call.IsDone()) {
      if (stop.stop_requested()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  CountingNetwork* Counting() const { return dynamic_cast<CountingNetwork*>(inner_.get()); }

  /// Waits `seconds` before `call` is answered. On the game clock the session runs on meanwhile,
  /// and waits in real time for the answer once it is due, so that it comes on time however late
  /// this thread wakes. False if `stop` came first.
  bool Sleep(const std::shared_ptr<HttpCall>& call, float seconds, const std::stop_token& stop) {
    if (!clock_) return SleepReal(seconds, stop);
    const Moment due = clock_->load() + ToMoments(seconds);
    if (CountingNetwork* counting = Counting()) counting->TrackFrom(call, clock_, due);
    while (clock_->load() < due) {
      if (stop.stop_requested()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  /// The one way to the network inside, from the game's thread and the answering ones alike.
  std::shared_ptr<HttpCall> SendOn(HttpRequest request) {
    const std::scoped_lock lock(sendMutex_);
    return inner_->Send(std::move(request));
  }

  /// On a thread of its own. Given up, unanswered, when this network goes.
  void Answer(const std::shared_ptr<HttpCall>& outerCall, const HttpCall& first,
              const HttpRequest& request, const ReplyRule& rule, const std::stop_token& stop) {
    HttpCall& outer = *outerCall;
    const HttpResponse gone{.status = 0, .error = "the playtest's network went"};
    if (!AwaitAnswer(first, stop)) return outer.Finish(gone);
    switch (rule.fault) {
      case ReplyFault::Drop:
        return outer.Finish({.status = 0, .error = "the playtest dropped the reply"});
      case ReplyFault::Delay:
        return outer.Finish(Sleep(outerCall, rule.seconds, stop) ? first.Response() : gone);
      case ReplyFault::Hold: {
        // The answer never comes: the call ends as the device's network ends one, at the
        // request's own time-out, or sooner where a stall ends it.
        const int seconds = request.stallSeconds > 0
                                ? std::min(request.stallSeconds, request.timeoutSeconds)
                                : request.timeoutSeconds;
        return outer.Finish(Sleep(outerCall, static_cast<float>(seconds), stop)
                                ? HttpResponse{.status = 0, .error = "timed out"}
                                : gone);
      }
      case ReplyFault::Repeat: {
        // The second copy goes once the first is answered, as a resend would.
        const std::shared_ptr<HttpCall> second = SendOn(request);
        return outer.Finish(AwaitAnswer(*second, stop) ? second->Response() : gone);
      }
      case ReplyFault::Pass:
        return outer.Finish(first.Response());
    }
  }

  std::unique_ptr<Network> inner_;
  GameClock clock_;
  std::mutex sendMutex_;
  std::mutex mutex_;
  std::shared_ptr<SharedChooser> chooser_ = std::make_shared<SharedChooser>();
  /// Last, so that they are stopped and joined before anything they use goes.
  std::vector<Answering> answering_;
};

}  // namespace mv::playtest
