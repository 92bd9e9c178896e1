#pragma once

// The file list is the rows of `ListView1`; these are its operations, with
// rows numbered from 1 as the rest of the program counts them.

#include <QString>
#include <QStringList>

class QPoint;
class QTreeWidget;

namespace lw::filelist {

void AddRow(QTreeWidget* list, const QString& path);
int RowCount(const QTreeWidget* list);
QString RowText(const QTreeWidget* list, int row);
void SetRowText(QTreeWidget* list, int row, const QString& text);
void RemoveRow(QTreeWidget* list, int row);
void ClearRows(QTreeWidget* list);
// Position of the current row, or 0 when there is none.
int SelectedIndex(const QTreeWidget* list);
void SelectRow(QTreeWidget* list, int row);
void EnsureRowVisible(QTreeWidget* list, int row);
// The row under a point of the list's viewport, or 0.
int HitTest(const QTreeWidget* list, const QPoint& point);
// Exact, case-sensitive; every row is visited.
bool ListHasEntry(const QTreeWidget* list, const QString& text);

// How the list shows a row, which never changes the row's text: elided in
// the middle, so that the file name stays in view, with the whole path as the
// row's tool tip, and control characters (a line break, a tab) as visible
// symbols in both.
void ShowRowsAsPaths(QTreeWidget* list);
// The list's one column reaches the right edge of the list, however wide the
// list becomes; dragged wider than the list it reveals long paths.
void KeepColumnAcrossView(QTreeWidget* list);
// The path with each control character or line or paragraph separator
// replaced by a visible symbol.
QString ShownText(const QString& path);

// Every row's text, top to bottom.
QStringList RowTexts(QTreeWidget* list);

} // namespace lw::filelist
