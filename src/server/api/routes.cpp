/*
 * Builds a function's route from its name and finds a route's function again, both by the prefix
 * `kFunctionRoutes`.
 */
#include "server/api/routes.h"

namespace mv::api {

std::string FunctionPath(std::string_view name) {
  std::string path(kFunctionRoutes);
  path += name;
  return path;
}

const FunctionInfo* FunctionAt(std::string_view path) {
  if (!path.starts_with(kFunctionRoutes)) return nullptr;
  return FunctionNamed(path.substr(kFunctionRoutes.size()));
}

}  // namespace mv::api
