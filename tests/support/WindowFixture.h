#pragma once

// A main window on the offscreen platform with its surroundings replaced:
// settings in a temporary folder, a temporary program folder, desktop and
// home folder, scripted dialogs, a fixed home-page draw and a recording URL
// opener.

#include "ScriptedDialogs.h"
#include "app/ExactTextEdit.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "journal/Journal.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The window's controls, found by their designer names.
struct Controls {
    explicit Controls(QWidget& form) {
        const auto find = [&]<class T>(T*& into, const char* name) {
            into = form.findChild<T*>(QLatin1String(name));
            if (!into)
                qFatal("no control %s", name);
        };
        find(ListView1, "ListView1");
        find(Combo1, "Combo1");
        find(Text1, "Text1");
        find(Text2, "Text2");
        find(Text3, "Text3");
        find(ProgressBar1, "ProgressBar1");
        QPushButton** buttons[] = {&PushButton1, &PushButton2, &PushButton3, &PushButton4,
                                   &PushButton5, &PushButton6, &PushButton7, &PushButton8};
        for (int i = 0; i < 8; ++i)
            find(*buttons[i], qPrintable(QStringLiteral("PushButton%1").arg(i + 1)));
        QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4};
        for (int i = 0; i < 4; ++i)
            find(*frames[i], qPrintable(QStringLiteral("Frame%1").arg(i + 1)));
    }

    QTreeWidget* ListView1;
    QComboBox* Combo1;
    lw::app::ExactTextEdit* Text1;
    lw::app::ExactTextEdit* Text2;
    QLineEdit* Text3;
    QProgressBar* ProgressBar1;
    QPushButton *PushButton1, *PushButton2, *PushButton3, *PushButton4, *PushButton5, *PushButton6,
        *PushButton7, *PushButton8;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
};

class WindowFixture {
public:
    WindowFixture() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QDir(root.path()).mkpath(QStringLiteral("program/Samples"));
        QDir(root.path()).mkpath(QStringLiteral("Desktop"));
        QDir(root.path()).mkpath(QStringLiteral("home"));
        desktopFolder = desktop();
        // The runs' undo journal too.
        lw::journal::SetJournalFolder(root.filePath(QStringLiteral("journal")));
    }
    ~WindowFixture() { lw::journal::SetJournalFolder(QString()); }

    static void clearSettings() {
        QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
        settings.clear();
        settings.sync();
    }
    static QString storeFileName() {
        return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft")).fileName();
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
    static QStringList rows(QTreeWidget* list) { return lw::filelist::RowTexts(list); }

    QString programFolder() const {
        return QDir::toNativeSeparators(root.filePath(QStringLiteral("program")));
    }
    QString desktop() const {
        return QDir::toNativeSeparators(root.filePath(QStringLiteral("Desktop")));
    }
    QString home() const { return QDir::toNativeSeparators(root.filePath(QStringLiteral("home"))); }
    QString path(const QString& relative) const { return root.filePath(relative); }

    lw::app::Form1Environment environment() {
        lw::app::Form1Environment env;
        env.programFolder = programFolder();
        env.dialogs = &dialogs;
        env.drawHomePageNumber = [this] { return draw; };
        env.openUrl = [this](const QUrl& url) { opened << url; };
        env.desktopFolder = [this] { return desktopFolder; };
        env.homeFolder = [this] { return home(); };
        env.homePage = homePage;
        env.scanCounted = [this](qint64 files) {
            if (scanCounted)
                scanCounted(files);
        };
        env.runFileBegun = [this](int row) {
            if (runFileBegun)
                runFileBegun(row);
        };
        return env;
    }

    // A fresh window that has run its start-up.
    lw::app::Form1& start() {
        controls.reset();
        form.reset();
        form = std::make_unique<lw::app::Form1>(environment());
        form->Form_Load();
        controls = std::make_unique<Controls>(*form);
        return *form;
    }
    Controls& ui() { return *controls; }

    QTemporaryDir settingsDir;
    QTemporaryDir root;
    ScriptedDialogs dialogs;
    int draw = 1;
    QString desktopFolder; // the Desktop folder of the temporary root
    QString homePage;      // none, as in a build that names none
    QList<QUrl> opened;
    // Called on a folder scan's worker thread with each count.
    std::function<void(qint64)> scanCounted;
    // Called on a run's worker thread as each row's file is begun.
    std::function<void(int)> runFileBegun;
    std::unique_ptr<lw::app::Form1> form;
    std::unique_ptr<Controls> controls;
};
