#include <cstdio>

#include "server/programs.h"

namespace mv::server {

int Bench(const BenchOptions&, const char*) {
  std::fprintf(stderr, "mistvale-server bench: not yet\n");
  return 1;
}

}  // namespace mv::server
