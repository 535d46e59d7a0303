// Reading and writing must take time in proportion to the text: a hostile file, or a save that
// has grown, may hold tens of thousands of items where the game's own hold dozens. Each benchmark
// times the same work on n and on 10n items in one run; "many_over_few" near 10 is linear, near
// 100 quadratic.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <map>

#include "engine/content/json.h"

namespace mv {
namespace {

constexpr int kFew = 2'000;
constexpr int kMany = 10 * kFew;

struct Empty {
  void Fields(JsonFields&) {}
};

struct Bag {
  std::vector<Empty> records;
  std::map<std::string, int> counts;
  int known = 0;
  void Fields(JsonFields& field) {
    field("records", records);
    field("counts", counts);
    field("known", known);
  }
};

std::string Joined(int count, const std::function<std::string(int)>& item) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + item(i);
  return text;
}

std::string RecordsInAList(int count) {
  return "{\"records\":[" + Joined(count, [](int) { return "{}"; }) + "]}";
}

std::string KeysNoRecordHas(int count) {
  return "{" + Joined(count, [](int i) { return fmt::format("\"unknown{}\":0", i); }) + "}";
}

std::string EntriesOfAMap(int count) {
  return "{\"counts\":{" + Joined(count, [](int i) { return fmt::format("\"k{}\":1", i); }) + "}}";
}

template <class Work>
double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// `prepare(n)` makes what is needed for n items, untimed, and gives the work to time.
template <class Prepare>
void TenTimesAsMany(benchmark::State& state, Prepare prepare) {
  const auto few = prepare(kFew);
  const auto many = prepare(kMany);
  double fewSeconds = 0, manySeconds = 0;
  for (auto _ : state) {
    fewSeconds += Seconds(few);
    manySeconds += Seconds(many);
  }
  state.counters["many_over_few"] = manySeconds / fewSeconds;
}

auto Reading(std::string (*document)(int)) {
  return [document](int count) {
    return [text = document(count)] { benchmark::DoNotOptimize(FromJson<Bag>(text)); };
  };
}

auto WritingAMap(int count) {
  return [bag = FromJson<Bag>(EntriesOfAMap(count))] { benchmark::DoNotOptimize(ToJson(bag)); };
}

BENCHMARK_CAPTURE(TenTimesAsMany, ReadingRecordsInAList, Reading(RecordsInAList))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenTimesAsMany, ReadingKeysNoRecordHas, Reading(KeysNoRecordHas))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenTimesAsMany, ReadingEntriesOfAMap, Reading(EntriesOfAMap))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenTimesAsMany, WritingAMap, WritingAMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
