#pragma once

#include <gtest/gtest.h>
#include <hwy/targets.h>

namespace kv::test {

/// Runs the check once for each instruction set that this processor has.
template <typename Check>
void onEveryTarget(Check check) {
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        check();
    }
    hwy::SetSupportedTargetsForTest(0);
}

}  // namespace kv::test
