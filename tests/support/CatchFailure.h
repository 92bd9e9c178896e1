#pragma once

// The one way the tests catch a failure: runs code and tells whether it
// threw an lw::report::Failure, and which. Anything else it throws fails the test.

#include "report/ErrorReport.h"

struct Caught {
    bool thrown = false;
    int code = 0; // 0 when nothing was thrown
    QString description;
};

template <class Body> Caught CatchFailure(Body&& body) {
    try {
        body();
    } catch (const lw::report::Failure& failure) {
        return {true, failure.code(), failure.description()};
    }
    return {};
}
