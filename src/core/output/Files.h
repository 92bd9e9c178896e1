#pragma once

// The file layer under a run: the listed file opened once for reading, the
// output folder held open, and the one new file per row that takes the
// output name in a single step. Every failure is a report::Failure that
// names the path and the system's own reason.

#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/OutputFolder.h"
#include "output/SourceFile.h"
