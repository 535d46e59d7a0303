/*
 * Gives each living object a slot and a generation, by which a handle tells its own object from a
 * later one in the same slot. Destroying an object raises the slot's generation and frees the slot
 * for reuse.
 */
#include "engine/core/ref.h"

namespace mv {
namespace {

struct Table {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::string TypeNameIn(std::string_view signature) {
  const std::size_t start = signature.rfind("T = ");
  if (start == std::string_view::npos) return "object";
  signature.remove_prefix(start + 4);
  return std::string(signature.substr(0, signature.find(']')));
}

}  // namespace

Referable::Referable() {
  Table& table = TheTable();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(table.generations.size());
    // Generations start at 1, because 0 marks a handle to nothing.
    table.generations.push_back(1);
    // Growing the vector may move its array, so the pointer that handles read through is set
    // again.
    Handle::generations = table.generations.data();
  }
  handle_.slot = table.freeSlots.back();
  handle_.generation = table.generations[handle_.slot];
  table.freeSlots.pop_back();
}

Referable::~Referable() {
  Table& table = TheTable();
  ++table.generations[handle_.slot];
  table.freeSlots.push_back(handle_.slot);
}

std::size_t Referable::LiveCount() {
  return TheTable().generations.size() - TheTable().freeSlots.size();
}

NullRefError::NullRefError(const char* where)
    : std::logic_error("use of a missing or destroyed " + TypeNameIn(where)) {}

}  // namespace mv
