/*
 * Writes one prefixed line to standard error, adding the line break itself.
 */
#include "platform/complaint.h"

#include <cstdio>

namespace frostrow {

void ComplainOnStandardError(const std::string& line) {
    std::fprintf(stderr, "frostrow: %s\n", line.c_str());
}

}  // namespace frostrow
