/*
 * Gives back paths that the build compiles in as macros.
 */
#include "support/build_paths.h"

namespace mv {

std::string SourceFolder() { return MISTVALE_SOURCE_DIR; }
std::string ContentSourceFolder() { return MISTVALE_CONTENT_DIR; }
std::string ServerBinaryPath() { return MISTVALE_SERVER_BINARY; }

}  // namespace mv
