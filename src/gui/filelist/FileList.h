#pragma once

// The file list is the rows of `ListView1`; these are its operations, with
// rows numbered from 1 as the rest of the program counts them.

#include <QString>

class QPoint;
class QTreeWidget;

namespace FileList {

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

} // namespace FileList
