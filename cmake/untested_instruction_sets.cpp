// Prints the instruction sets that Highway would build kernels for, but that this processor lacks.
#include <cstdio>

#include <hwy/targets.h>

int main() {
    std::printf("%lld", static_cast<long long>(HWY_TARGETS & ~hwy::SupportedTargets()));
}
