// The error number a file step fails with, for tests of the steps.
#pragma once

#include "platform/Failure.h"

namespace ehoardy::test {

// The error number `step` fails with; 0 when it works.
template <typename Step>
int failureOf(Step step) {
    try {
        step();
    } catch (const platform::StepFailure& failure) {
        return failure.errorNumber;
    }
    return 0;
}

}  // namespace ehoardy::test
