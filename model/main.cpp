// MAIN: the fixed order of one run of the model.
#include "io/io.h"
#include "state.h"

int main() {
    tv::io::normal_stop();
}
