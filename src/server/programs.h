// What `mistvale-server` does: serve, change a database as its administrator, or measure itself.
// Each returns the process's exit status.
#pragma once

#include "server/command_line.h"

namespace mv::server {

int Serve(const ServeOptions& options);
int Administer(const AdminOptions& options);
int Bench(const BenchOptions& options);

}  // namespace mv::server
