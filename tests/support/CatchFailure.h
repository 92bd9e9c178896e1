#pragma once

// Runs code and tells whether it threw an lw::Failure, and which.

#include "report/ErrorReport.h"

struct Caught {
    bool thrown = false;
    int code = 0;
    QString description;
};

template <class Body> Caught CatchFailure(Body&& body) {
    try {
        body();
    } catch (const lw::Failure& failure) {
        return {true, failure.code(), failure.description()};
    }
    return {};
}
