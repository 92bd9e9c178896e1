/*
 * Builds the file list's context menu from a ListMenuState snapshot, runs it modally at the given
 * point and returns the chosen entry with its checked state. Each action is paired with its Choice
 * in one ordered list, so the answer is found by matching the action that exec returns.
 */
#include "app/ListMenu.h"

#include "app/UndoOffer.h"

#include <QCoreApplication>
#include <QMenu>

namespace lw::app {

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks below, so the marked texts find their
// translations when the menu is shown.
QString Text(const char* source) {
    return QCoreApplication::translate("lw::app::Form1", source);
}

} // namespace

ListMenuAnswer ExecListMenu(QWidget* parent, const QPoint& global, const ListMenuState& state) {
    using Choice = ListMenuAnswer::Choice;
    QMenu menu(parent);
    const auto add = [&](const QString& text, bool enabled) {
        QAction* action = menu.addAction(text);
        action->setEnabled(enabled);
        return action;
    };
    const auto addChoice = [&](const char* text, bool checked, bool enabled) {
        QAction* action = add(Text(text), enabled);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    // Separators sit in the list with Choice::None so that the positions match the menu's order.
    const QList<std::pair<QAction*, Choice>> actions{
        {add(Text(QT_TRANSLATE_NOOP("lw::app::Form1", "Preview Changes")), state.previewChanges),
         Choice::PreviewChanges},
        {add(Text(QT_TRANSLATE_NOOP("lw::app::Form1", "Preview Whole Run")), state.previewWholeRun),
         Choice::PreviewWholeRun},
        {add(UndoMenuText(state.lastRun), state.undo && state.lastRun), Choice::Undo},
        {menu.addSeparator(), Choice::None},
        {addChoice(QT_TRANSLATE_NOOP("lw::app::Form1", "Write Each Result Beside Its File"),
                   state.besideItsFile, state.choicesMayChange),
         Choice::BesideItsFile},
        // Beside its file, a result has no output folder to keep them in.
        {addChoice(QT_TRANSLATE_NOOP("lw::app::Form1", "Keep Sub-Folders"), state.keepSubFolders,
                   state.choicesMayChange && !state.besideItsFile),
         Choice::KeepSubFolders},
        {menu.addSeparator(), Choice::None},
        {addChoice(QT_TRANSLATE_NOOP("lw::app::Form1", "Only Where Missing"),
                   state.onlyWhereMissing, true),
         Choice::OnlyWhereMissing},
        {addChoice(QT_TRANSLATE_NOOP("lw::app::Form1", "First Line Above Everything"),
                   state.aboveEverything, true),
         Choice::AboveEverything},
    };
    // Index 2 is the Undo entry in the list above; reordering the entries moves the shortcut to
    // another action.
    actions[2].first->setShortcut(QKeySequence::Undo);
    const QAction* chosen = menu.exec(global);
    // A checkable action has already been toggled when exec returns it, so isChecked gives the new
    // state.
    for (const auto& [action, choice] : actions)
        if (chosen && action == chosen)
            return {choice, action->isChecked()};
    // Closing the menu without choosing gives Choice::None.
    return {};
}

} // namespace lw::app
