/*
 * Runs web requests on threads of their own and tells whether a network is up. Send starts a
 * worker and returns an HttpCall at once; the worker sets up a curl transfer, drives it in short
 * polls so that it notices an abort or the end of the network object, and passes the response to
 * Finish. Caller and worker meet in that HttpCall: its done flag is set after the response is
 * stored, so the response may be read only once IsDone is true. The offline network returns calls
 * that have already failed.
 */
#include "platform/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <thread>

namespace mv {
namespace {

/// How soon a request notices that it was given up.
constexpr int kPollMilliseconds = 20;
constexpr std::size_t kMaxBodyBytes = 64 << 20;

std::size_t AppendTo(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // curl treats a return value other than the byte count it passed as a failure, so a body that
  // would exceed 64 MiB ends the transfer with an error.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList HeadersOf(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    // curl copies the string, so the temporary may go after the call.
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  return {list, &curl_slist_free_all};
}

// curl keeps pointers to the headers, the request body and the response without copying them: all
// three must stay in place until the transfer is over.
void Configure(CURL* curl, const HttpRequest& request, const curl_slist* headers,
               HttpResponse& response) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // Keeps curl from using signals for its timeouts, which would not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // or a slow name server holds up quitting
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
  if (request.stallSeconds > 0) {
    // Together these end a transfer that averages less than 1 byte a second over stallSeconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long{request.stallSeconds});
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendTo);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request.method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    // POSTFIELDS makes the transfer a POST and this replaces only the verb, so PUT or DELETE
    // carries its body in the same way.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // With the size given, the body may contain zero bytes; curl would otherwise measure it as a C
    // string.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  }
}

HttpResponse Perform(const HttpRequest& request, const HttpCall& call, std::stop_token quitting) {
  HttpResponse response;
  // Locals are destroyed in reverse order, so the transfer's own handle is gone before this one is
  // cleaned up, as libcurl wants it.
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(),
                                                                        &curl_multi_cleanup);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  const HeaderList headers = HeadersOf(request);
  Configure(curl.get(), request, headers.get(), response);
  curl_multi_add_handle(transfers.get(), curl.get());
  int running = 1;
  // Left when `running` falls to 0 or the request is given up. The poll wakes for traffic or after
  // 20 ms, which bounds how late an abort is noticed while waiting.
  while (!call.IsAborted() && !quitting.stop_requested() &&
         curl_multi_perform(transfers.get(), &running) == CURLM_OK && running) {
    curl_multi_poll(transfers.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }

  const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &running);
  // A finished transfer leaves one message; none means that the loop was left early. An HTTP
  // status such as 404 still counts as CURLE_OK, so `error` stays empty and the status tells.
  if (outcome && outcome->data.result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_header* retry = nullptr;
    // The -1 asks for the last response of a chain of redirects. A date makes atoi return 0, the
    // same as no header.
    if (curl_easy_header(curl.get(), "Retry-After", 0, CURLH_HEADER, -1, &retry) == CURLHE_OK) {
      // Seconds only: a date there is no reason to come back at a given moment.
      response.retryAfterSeconds = std::atoi(retry->value);
    }
  } else {
    response.error = outcome ? curl_easy_strerror(outcome->data.result) : "given up";
  }
  curl_multi_remove_handle(transfers.get(), curl.get());
  return response;
}

class DeviceNetwork : public Network {
 public:
  NetworkReachability Reachability() const override {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool isUp = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
      // An interface may come without an address, and its pointer is then null.
      const int family = at->ifa_addr ? at->ifa_addr->sa_family : AF_UNSPEC;
      // The masked flags equal IFF_RUNNING only if the interface is running and is not the
      // loopback, which would otherwise count as a network.
      isUp |= (family == AF_INET || family == AF_INET6) &&
              (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isUp ? NetworkReachability::LocalArea : NetworkReachability::NotReachable;
  }

  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    // Erasing a worker joins its thread, which is short here because its call is already done. The
    // list has no lock, so calls of Send must not overlap.
    std::erase_if(workers_, [](const Worker& worker) { return worker.call->IsDone(); });
    auto call = std::make_shared<HttpCall>();
    // The request and the call are captured by value, so the worker does not depend on what the
    // caller keeps.
    workers_.push_back({call, std::jthread([request, call](std::stop_token quitting) {
                          call->Finish(Perform(request, *call, quitting));
                        })});
    return call;
  }

 private:
  struct Worker {
    std::shared_ptr<HttpCall> call;
    std::jthread thread;
  };
  // Destroying the network asks each thread in turn to stop and joins it; Perform sees that
  // request between two polls.
  std::vector<Worker> workers_;
};

class OfflineNetwork : public Network {
 public:
  NetworkReachability Reachability() const override { return NetworkReachability::NotReachable; }

  std::shared_ptr<HttpCall> Send(HttpRequest) override {
    auto call = std::make_shared<HttpCall>();
    // Finished before it is returned, so a caller that waits for IsDone goes straight on to the
    // error.
    call->Finish({.error = "offline"});
    return call;
  }
};

}  // namespace

std::unique_ptr<Network> MakeDeviceNetwork() { return std::make_unique<DeviceNetwork>(); }
std::unique_ptr<Network> MakeOfflineNetwork() { return std::make_unique<OfflineNetwork>(); }

}  // namespace mv
