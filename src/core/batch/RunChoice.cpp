/*
 * Turns the insertion mode and X matching chosen for a run into translated phrases for reports,
 * and into two fields of a row's JSON. ModeName and MatchName give the phrases; RunChoiceLine
 * joins them, adding the matching only where ModeUsesX holds for the mode. AddRunChoice writes the
 * mode's word and the match word, and uses null where no mode was chosen or the mode searches for
 * no X.
 */
#include "batch/RunChoice.h"

#include <QCoreApplication>

namespace lw::batch {

using lw::engine::InsertionMode;

QString ModeName(InsertionMode mode) {
    switch (mode) {
    case InsertionMode::AfterX:
        return QCoreApplication::translate("lw::batch", "after each X");
    case InsertionMode::BeforeX:
        return QCoreApplication::translate("lw::batch", "before each X");
    case InsertionMode::FirstLine:
        return QCoreApplication::translate("lw::batch", "as the first line of each file");
    case InsertionMode::LastLine:
        return QCoreApplication::translate("lw::batch", "as the last line of each file");
    case InsertionMode::AfterLine:
        return QCoreApplication::translate("lw::batch", "after each line holding X");
    case InsertionMode::BeforeLine:
        return QCoreApplication::translate("lw::batch", "before each line holding X");
    }
    // Reached only for a value outside the six listed modes, which gets an empty name.
    return {};
}

QString MatchName(const lw::engine::XMatch& match) {
    if (match.wholeWords)
        return match.exactCase
                   ? QCoreApplication::translate("lw::batch",
                                                 "X as a whole word, in its exact letter case")
                   : QCoreApplication::translate("lw::batch",
                                                 "X as a whole word, in any letter case");
    return match.exactCase
               ? QCoreApplication::translate("lw::batch", "X anywhere, in its exact letter case")
               : QCoreApplication::translate("lw::batch", "X anywhere, in any letter case");
}

QString RunChoiceLine(std::optional<InsertionMode> mode, const lw::engine::XMatch& match) {
    // With no mode chosen there is no heading line at all.
    if (!mode)
        return {};
    if (!lw::engine::ModeUsesX(*mode))
        return QCoreApplication::translate("lw::batch", "Mode: %1.").arg(ModeName(*mode));
    // For AfterX with neither whole words nor exact case this gives "Mode: after each X; X
    // anywhere, in any letter case."
    return QCoreApplication::translate("lw::batch", "Mode: %1; %2.")
        .arg(ModeName(*mode), MatchName(match));
}

void AddRunChoice(QJsonObject& row, std::optional<InsertionMode> mode,
                  const lw::engine::XMatch& match) {
    // kModeWords is indexed by the enum's integer value, so its order has to follow the enum's.
    row.insert(QStringLiteral("mode"),
               mode ? QJsonValue(QLatin1String(lw::engine::kModeWords[int(*mode)]))
                    : QJsonValue(QJsonValue::Null));
    // Null under the same condition on which RunChoiceLine leaves the matching out.
    row.insert(QStringLiteral("match"),
               mode && lw::engine::ModeUsesX(*mode)
                   ? QJsonValue(QLatin1String(lw::engine::MatchWord(match)))
                   : QJsonValue(QJsonValue::Null));
}

} // namespace lw::batch
