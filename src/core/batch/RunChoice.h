#pragma once

// What a run was asked to do, as its reports name it: the mode and, for the
// modes that search for X, how X is matched.

#include "engine/Match.h"
#include "engine/Modes.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lw::batch {

// "after each line holding X", "as the first line of each file", ...
QString ModeName(lw::engine::InsertionMode mode);
// "X as a whole word, in any letter case", ...
QString MatchName(const lw::engine::XMatch& match);
// The line that heads a run's details and a file's preview: the mode, and
// for the modes with X the matching.
QString RunChoiceLine(std::optional<lw::engine::InsertionMode> mode,
                      const lw::engine::XMatch& match);
// Adds "mode" (its --mode word) and "match" ("text", "word", "case" or
// "word+case"; null where the mode searches for no X) to a row's JSON.
void AddRunChoice(QJsonObject& row, std::optional<lw::engine::InsertionMode> mode,
                  const lw::engine::XMatch& match);

} // namespace lw::batch
