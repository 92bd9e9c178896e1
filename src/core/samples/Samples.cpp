/*
 * Scrambles text against a repeating key and keeps the scrambled list of sample file paths in the
 * settings store. Text becomes codes through the platform functions, is walked with ScrambleCode
 * or UnscrambleCode, and becomes text again; RecordSamplesAtStart takes the record through
 * TakeSampleSnapshot, and SnapshotPaths reads it back.
 */
#include "samples/Samples.h"
#include "samples/SamplesPlatform.h"

#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lw::samples {

void FailInvalid(const QString& why) {
    throw lw::report::Failure(
        lw::report::kErrInvalidArgument,
        QCoreApplication::translate("lw::samples", "Invalid procedure call or argument (%1)")
            .arg(why));
}

namespace {

void CheckLength(qsizetype codes) {
    if (codes > kMaxScrambleLength)
        throw lw::report::Failure(lw::report::kErrOverflow,
                                  QCoreApplication::translate("lw::samples", "Overflow"));
}

// The walk itself: key position K from the first key code, wrapping round.
QByteArray Walk(const QByteArray& codes, const QByteArray& key, int (*step)(int, int)) {
    // Checked before anything is allocated, so a text of more than 32767 codes throws code 6 and
    // yields nothing.
    CheckLength(codes.size());
    QByteArray out(codes.size(), Qt::Uninitialized);
    // An empty text returns before the key is read, so only a non-empty text needs a non-empty
    // key.
    if (codes.isEmpty())
        return out;
    Q_ASSERT(!key.isEmpty());
    qsizetype k = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int a = static_cast<unsigned char>(codes[i]);
        const int b = static_cast<unsigned char>(key[k]);
        // The key index wraps: with key "ab" and three codes the walk uses a, b, a.
        if (++k == key.size())
            k = 0;
        out[i] = char(step(a, b));
    }
    return out;
}

} // namespace

int ScrambleCode(int a, int b) {
    const int v = a + b;
    // For codes 1 to 255 the result stays in 1 to 255: 200 and 100 give 300, which is stored as
    // 45.
    return v > 255 ? v - 255 : v;
}

int UnscrambleCode(int a, int b) {
    const int v = a - b;
    // The inverse of ScrambleCode for the same key code: 45 and 100 give -55, which becomes 200
    // again.
    return v < 1 ? v + 255 : v;
}

QString ScrambleText(const QString& text, const QString& key) {
    return StoredText(Walk(PlainCodes(text), PlainCodes(key), ScrambleCode));
}

QString UnscrambleText(const QString& text, const QString& key) {
    return PlainText(Walk(StoredCodes(text), PlainCodes(key), UnscrambleCode));
}

QString SamplesFolder(const QString& programFolder) {
    const QChar sep = lw::paths::Separator();
    // A program at a drive root already ends in the separator.
    if (programFolder.endsWith(sep))
        return programFolder + QStringLiteral("Samples");
    return programFolder + sep + QStringLiteral("Samples");
}

QString DataFolder(const QString& executableFolder) {
    if (QFileInfo(SamplesFolder(executableFolder)).isDir())
        return executableFolder;
    // Cleaned, so that the recorded sample paths name no "..".
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(executableFolder) +
                                                    QStringLiteral("/../share/lineweft")));
}

void TakeSampleSnapshot(const QString& programFolder) {
    const QString folder = SamplesFolder(programFolder);
    const lw::folders::FileNameArray names =
        lw::folders::GetFilesInFolder(folder, QStringLiteral("*.*"));
    const QChar sep = lw::paths::Separator();
    QString plain;
    for (int i = 1; i <= names.upperBound(); ++i)
        plain += folder + sep + names[i] + QLatin1Char('|');
    // Drops the trailing separator, so files a and b in folder F give "F/a|F/b"; an empty folder
    // leaves an empty text.
    if (!plain.isEmpty())
        plain.chop(1);
    lw::settings::WriteSetting(lw::settings::kKeySnapshot, ScrambleText(plain, kSampleKey));
}

QStringList SnapshotPaths() {
    // A never-written record reads as the text of the Boolean false, which
    // unscrambles to a piece that names no file.
    const QString plain = UnscrambleText(
        lw::settings::ReadSetting(lw::settings::kKeySnapshot, QStringLiteral("false")), kSampleKey);
    if (plain.isEmpty())
        return {};
    return plain.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool RecordSamplesAtStart(const QString& programFolder, lw::report::Guard& guard) {
    bool firstRun = false;
    guard.step(110, [&] {
        // A store that cannot be read is reported under step 110 and leaves firstRun false, so no
        // record is taken.
        firstRun = lw::settings::ReadSetting(lw::settings::kKeySnapshot, QString()).isEmpty();
    });
    if (firstRun && !guard.step(110, [&] { TakeSampleSnapshot(programFolder); }))
        return false;
    // Taken again whenever the record still reads empty, as after an empty Samples folder; a
    // failure here is reported, but the routine still answers true.
    guard.step(126, [&] {
        if (lw::settings::ReadSetting(lw::settings::kKeySnapshot, QString()).isEmpty())
            TakeSampleSnapshot(programFolder);
    });
    return true;
}

} // namespace lw::samples
