/*
 * Ends the run successfully after a closing console message.
 */
#include "io/io.h"

#include <cstdio>
#include <cstdlib>

namespace tv::io {

void normal_stop() {
    std::fputs("Stop - Program terminated.\n", stdout);
    // Exiting flushes stdout, so the message needs no explicit flush.
    std::exit(0);
}

}  // namespace tv::io
