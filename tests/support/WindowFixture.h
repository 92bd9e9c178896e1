#pragma once

// A main window on the offscreen platform with its surroundings replaced:
// settings in a temporary folder, a temporary program folder, scripted
// dialogs, a fixed home-page draw and a recording URL opener.

#include "ScriptedDialogs.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "ui_Form1.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class WindowFixture {
public:
    WindowFixture() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QDir(root.path()).mkpath(QStringLiteral("program/Samples"));
        QDir(root.path()).mkpath(QStringLiteral("Desktop"));
    }

    static void clearSettings() {
        QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
        settings.clear();
        settings.sync();
    }
    static QVariant stored(const QString& key) {
        QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
        return settings.value(key);
    }
    static void store(const QString& key, const QString& value) {
        QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
        settings.setValue(key, value);
        settings.sync();
    }

    // The texts of the file list's rows, top to bottom.
    static QStringList rows(QTreeWidget* list) {
        QStringList texts;
        for (int i = 1; i <= FileList::RowCount(list); ++i)
            texts << FileList::RowText(list, i);
        return texts;
    }

    QString programFolder() const {
        return QDir::toNativeSeparators(root.filePath(QStringLiteral("program")));
    }
    QString desktop() const {
        return QDir::toNativeSeparators(root.filePath(QStringLiteral("Desktop")));
    }
    QString path(const QString& relative) const { return root.filePath(relative); }

    Form1Environment environment() {
        Form1Environment env;
        env.programFolder = programFolder();
        env.dialogs = &dialogs;
        env.drawHomePageNumber = [this] { return draw; };
        env.openUrl = [this](const QUrl& url) { opened << url; };
        env.desktopFolder = [this] { return desktopAvailable ? desktop() : QString(); };
        return env;
    }

    // A fresh window that has run its start-up.
    Form1& start() {
        form.reset();
        form = std::make_unique<Form1>(environment());
        form->Form_Load();
        return *form;
    }
    Ui::Form1& ui() { return form->ui(); }

    QTemporaryDir settingsDir;
    QTemporaryDir root;
    ScriptedDialogs dialogs;
    int draw = 1;
    bool desktopAvailable = true;
    QList<QUrl> opened;
    std::unique_ptr<Form1> form;
};
