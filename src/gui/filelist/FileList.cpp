#include "filelist/FileList.h"

#include <QTreeWidget>

namespace FileList {

void AddRow(QTreeWidget* list, const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList{path});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    list->addTopLevelItem(item);
}

int RowCount(const QTreeWidget* list) {
    return list->topLevelItemCount();
}

QString RowText(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

void SetRowText(QTreeWidget* list, int row, const QString& text) {
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1))
        item->setText(0, text);
}

void RemoveRow(QTreeWidget* list, int row) {
    delete list->takeTopLevelItem(row - 1);
}

void ClearRows(QTreeWidget* list) {
    list->clear();
}

int SelectedIndex(const QTreeWidget* list) {
    const QTreeWidgetItem* item = list->currentItem();
    return item ? list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

void SelectRow(QTreeWidget* list, int row) {
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1)) {
        list->setCurrentItem(item);
        item->setSelected(true);
    }
}

void EnsureRowVisible(QTreeWidget* list, int row) {
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1))
        list->scrollToItem(item);
}

int HitTest(const QTreeWidget* list, const QPoint& point) {
    const QTreeWidgetItem* item = list->itemAt(point);
    return item ? list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

bool ListHasEntry(const QTreeWidget* list, const QString& text) {
    bool found = false;
    for (int row = 1; row <= RowCount(list); ++row)
        if (RowText(list, row) == text)
            found = true;
    return found;
}

} // namespace FileList
