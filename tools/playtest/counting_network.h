// The networks of a session with its own server. One knows whether the game is waiting for an
// answer: only then does the session run in real time, so that the game's waits for a reply last
// as long as they would, and between calls it runs as fast as it can. The other, wrapped around
// it, drops, delays, repeats or holds the server's answers on their way back.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/network.h"
#include "platform/web_socket.h"

namespace mv::playtest {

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
  void Track(const std::shared_ptr<HttpCall>& call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(call);
  }
  /// Some call that the game still holds has no answer yet.
  bool IsWaiting() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(calls_, [](const std::weak_ptr<HttpCall>& held) {
      const std::shared_ptr<HttpCall> call = held.lock();
      return !call || call->IsDone();
    });
    return !calls_.empty();
  }

 private:
  std::unique_ptr<Network> inner_;
  std::mutex mutex_;
  std::vector<std::weak_ptr<HttpCall>> calls_;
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
  FaultySocket(const std::string& url, SocketEvents events, std::shared_ptr<SharedChooser> chooser)
      : url_(url), events_(std::move(events)), chooser_(std::move(chooser)) {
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

  /// On the socket's thread.
  void Hear(const SocketEvent& event) {
    ReplyRule rule;
    if (event.kind == SocketEvent::Kind::Message) {
      rule = chooser_->Choose({.method = "WS", .url = url_, .body = event.text});
    }
    if (rule.fault == ReplyFault::Drop || rule.fault == ReplyFault::Hold) return;
    const std::scoped_lock lock(mutex_);
    // Never ahead of what came before it.
    const Clock::time_point due =
        std::max(lastDue_, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<float>(rule.seconds)));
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
        if (!queue_.empty() && queue_.front().first <= Clock::now()) {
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
  std::vector<std::pair<Clock::time_point, SocketEvent>> queue_;
  Clock::time_point lastDue_;
  std::unique_ptr<WebSocket> inner_;
  std::jthread delivering_;
};

/// The session's network, with the answers to some requests dropped, delayed, repeated or held on
/// their way back. The server itself hears every request, and a repeat twice. The account
/// server's WebSocket, opened while it is in place, is under the same chooser.
class FaultyReplies : public Network {
 public:
  explicit FaultyReplies(std::unique_ptr<Network> inner) : inner_(std::move(inner)) {
    SetSocketOpener([chooser = chooser_](const std::string& url, SocketEvents events) {
      return std::make_unique<FaultySocket>(url, std::move(events), chooser);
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
    if (auto* counting = dynamic_cast<CountingNetwork*>(inner_.get())) counting->Track(outer);
    std::shared_ptr<HttpCall> first = SendOn(request);
    const std::scoped_lock lock(mutex_);
    // A thread whose call is answered is at its end, so joining it keeps the game waiting no time.
    std::erase_if(answering_, [](const Answering& answering) { return answering.outer->IsDone(); });
    answering_.push_back(
        {outer, std::jthread([this, outer, first, request, rule](const std::stop_token& stop) {
           Answer(*outer, *first, request, rule, stop);
         })});
    return outer;
  }

 private:
  using Clock = std::chrono::steady_clock;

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

  /// False if `stop` came first.
  static bool Sleep(float seconds, const std::stop_token& stop) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<float>(seconds));
    while (Clock::now() < until) {
      if (stop.stop_requested()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  /// The one way to the network inside, from the game's thread and the answering ones alike.
  std::shared_ptr<HttpCall> SendOn(HttpRequest request) {
    const std::scoped_lock lock(sendMutex_);
    return inner_->Send(std::move(request));
  }

  /// On a thread of its own. Given up, unanswered, when this network goes.
  void Answer(HttpCall& outer, const HttpCall& first, const HttpRequest& request,
              const ReplyRule& rule, const std::stop_token& stop) {
    const HttpResponse gone{.status = 0, .error = "the playtest's network went"};
    if (!AwaitAnswer(first, stop)) return outer.Finish(gone);
    switch (rule.fault) {
      case ReplyFault::Drop:
        return outer.Finish({.status = 0, .error = "the playtest dropped the reply"});
      case ReplyFault::Delay:
        return outer.Finish(Sleep(rule.seconds, stop) ? first.Response() : gone);
      case ReplyFault::Hold:
        // The answer never comes: the call ends as the device's network ends one, at the
        // request's own time-out.
        return outer.Finish(Sleep(static_cast<float>(request.timeoutSeconds), stop)
                                ? HttpResponse{.status = 0, .error = "timed out"}
                                : gone);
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
  std::mutex sendMutex_;
  std::mutex mutex_;
  std::shared_ptr<SharedChooser> chooser_ = std::make_shared<SharedChooser>();
  /// Last, so that they are stopped and joined before anything they use goes.
  std::vector<Answering> answering_;
};

}  // namespace mv::playtest
