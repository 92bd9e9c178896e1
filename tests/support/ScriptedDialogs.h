/*
 * Implements the window's dialog interface without showing anything. Each call appends its
 * arguments to public lists, and each call that needs an answer takes the next one from the
 * matching queue, falling back to false, an empty string or an empty list once that queue is
 * empty. Tests fill the queues before they act and read the lists afterwards. The onMessage and
 * onQuestion callbacks let a test act at the moment a message or question appears. Calls chain, so
 * a message with a choice is recorded as a choice, a detail and a message.
 */
#pragma once

// Answers the window's dialogs from a script and records what was shown.

#include "app/Dialogs.h"

#include <QQueue>
#include <QStringList>

#include <functional>

class ScriptedDialogs : public lw::app::Dialogs {
public:
    void showErrorReport(const lw::report::Report& report) override {
        reports << lw::report::ErrorReportText(report);
    }
    void showTooManyFiles() override { tooManyFiles << lw::report::TooManyFilesText(); }
    void message(const QString& text) override {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    void messageWithDetails(const QString& text, const QString& details) override {
        this->details << details;
        // Goes through message(), so a detailed message also counts among messages and fires
        // onMessage.
        message(text);
    }
    bool messageWithChoice(const QString& text, const QString& details,
                           const QString& choice) override {
        choices << choice;
        messageWithDetails(text, details);
        return choiceAnswers.isEmpty() ? false : choiceAnswers.dequeue();
    }
    bool askYesNo(const QString& text) override {
        questions << text;
        if (onQuestion)
            onQuestion(text);
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QString inputText(const QString& prompt, const QString& defaultText) override {
        inputPrompts << prompt;
        inputDefaults << defaultText;
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    QStringList openFileNames(const QString& title, const QString& filter,
                              const QString& startFolder) override {
        openTitles << title;
        openFilters << filter;
        openStarts << startFolder;
        return openAnswers.isEmpty() ? QStringList() : openAnswers.dequeue();
    }
    QString existingFolder(const QString& caption, const QString& startFolder) override {
        folderCaptions << caption;
        folderStarts << startFolder;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }

    // Shows the first file, then presses Next `previewNexts` times.
    void
    previewChanges(int count, int start,
                   const std::function<std::optional<lw::app::FilePreview>(int)>& fileAt) override {
        previewFileAt = fileAt;
        // Asks for indexes from start up to previewNexts more, stopping short of count: start 2,
        // count 4 and previewNexts 5 ask for 2 and 3 only.
        for (int i = start; i < count && i <= start + previewNexts; ++i)
            if (const std::optional<lw::app::FilePreview> preview = fileAt(i))
                previews << *preview;
        // Cleared so that previewFileAt is set only for the length of this call.
        previewFileAt = nullptr;
    }

    void about(const QString& text, const QString& link) override {
        abouts << text;
        aboutLinks << link;
    }

    QStringList reports, tooManyFiles, messages, questions;
    QStringList abouts, aboutLinks;
    QList<lw::app::FilePreview> previews;
    // While the preview is open: its files, as Next and Previous ask for them.
    std::function<std::optional<lw::app::FilePreview>(int)> previewFileAt;
    int previewNexts = 0;
    // The details of every message that had some, in order.
    QStringList details;
    QStringList inputPrompts, inputDefaults, openTitles, openFilters, openStarts, folderCaptions,
        folderStarts;
    QQueue<bool> yesNoAnswers;
    // The extra button of every message that had one, and the answers: true
    // presses it.
    QStringList choices;
    QQueue<bool> choiceAnswers;
    QQueue<QString> inputAnswers;
    QQueue<QStringList> openAnswers;
    QQueue<QString> folderAnswers;
    std::function<void(const QString&)> onMessage;
    std::function<void(const QString&)> onQuestion;
};
