/*
 * Treats a single-column QTreeWidget as a flat list of path rows numbered from 1. Each accessor
 * turns the 1-based row into Qt's 0-based top-level index, and returns an empty string or 0 when
 * there is no item there. Display is kept apart from the stored text: ShowRowsAsPaths installs a
 * delegate that passes both the painted text and the tool tip through ShownText, so control
 * characters become visible symbols while the item's own text stays as it was.
 * KeepColumnAcrossView attaches a helper object, owned by the list, which refits the column
 * whenever the viewport or the header section changes size.
 */
#include "filelist/FileList.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>

namespace lw::filelist {

namespace {

class PathDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override {
        return ShownText(value.toString());
    }

    // Only tool-tip events on a valid index are handled here; every other help event goes to the
    // base class. Returning true tells the view the event was handled, so the base class shows no
    // plain tip in place of this one.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Always rich text, escaped: a name that looks like markup would
        // otherwise be shown as markup. One line, however long.
        QToolTip::showText(event->globalPos(),
                           QStringLiteral("<p style=\"white-space:pre\">") +
                               ShownText(index.data().toString()).toHtmlEscaped() +
                               QStringLiteral("</p>"),
                           view->viewport(), option.rect);
        return true;
    }
};

} // namespace

void AddRow(QTreeWidget* list, const QString& path) {
    // The flags leave out editing and checking. ItemNeverHasChildren lets the view skip the expand
    // decoration for a list that is only ever flat.
    auto* item = new QTreeWidgetItem(QStringList{path});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    list->addTopLevelItem(item);
}

int RowCount(const QTreeWidget* list) {
    return list->topLevelItemCount();
}

QString RowText(const QTreeWidget* list, int row) {
    // Row 1 reads index 0. Row 0, a negative row or one past the end gets a null item from
    // topLevelItem, so the result is an empty string rather than a crash.
    const QTreeWidgetItem* item = list->topLevelItem(row - 1);
    return item ? item->text(0) : QString();
}

void SetRowText(QTreeWidget* list, int row, const QString& text) {
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1))
        item->setText(0, text);
}

void RemoveRow(QTreeWidget* list, int row) {
    // takeTopLevelItem gives null for an index out of range, and deleting null does nothing, so
    // removing a row that is not there has no effect.
    delete list->takeTopLevelItem(row - 1);
}

void ClearRows(QTreeWidget* list) {
    list->clear();
}

int SelectedIndex(const QTreeWidget* list) {
    const QTreeWidgetItem* item = list->currentItem();
    // indexOfTopLevelItem takes a non-const item, hence the cast. A current item at index 2
    // reports 3, and no current item reports 0, which can then never be mistaken for a row.
    return item ? list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

void SelectRow(QTreeWidget* list, int row) {
    if (QTreeWidgetItem* item = list->topLevelItem(row - 1)) {
        // Both the current item, which SelectedIndex reads back, and the selection highlight are
        // set.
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

void ShowRowsAsPaths(QTreeWidget* list) {
    list->setTextElideMode(Qt::ElideMiddle);
    // The delegate is parented to the list, which deletes it along with itself.
    list->setItemDelegate(new PathDelegate(list));
}

namespace {

// Keeps the list's one column across the whole view.
class ColumnAcrossView : public QObject {
public:
    // Parented to the list, so it is destroyed with the list; KeepColumnAcrossView keeps no
    // pointer to it.
    explicit ColumnAcrossView(QTreeWidget* list) : QObject(list), list_(list) {
        list->viewport()->installEventFilter(this);
        // sectionResized also fires for widen's own setColumnWidth. That second call finds the
        // column equal to the view and changes nothing, so the two never loop.
        connect(list->header(), &QHeaderView::sectionResized, this, [this] { widen(); });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            widen();
        // Returning false lets the viewport still handle its own resize.
        return false;
    }

private:
    // A column that filled the view, or fell short of it, fills it again; one
    // dragged wider than the view stays as wide.
    void widen() {
        if (list_->columnCount() != 1)
            return;
        const int view = list_->viewport()->width();
        const int column = list_->columnWidth(0);
        // Example: the view is 500 and the column was filled to 500. The view grows to 600, and
        // 500 < 600 widens the column to 600. The view then shrinks to 400, and the column of 600
        // equals filled_ and differs from the view, so it follows down to 400. A user drag to 900
        // leaves the column unequal to filled_ and not below the view, so it stays at 900.
        if (column < view || (column == filled_ && column != view)) {
            filled_ = view;
            list_->setColumnWidth(0, view);
        }
    }
    QTreeWidget* list_;
    // Starts at -1, a width no column has, so until the first widening only a column narrower than
    // the view is changed.
    int filled_ = -1;
};

} // namespace

void KeepColumnAcrossView(QTreeWidget* list) {
    new ColumnAcrossView(list);
}

QString ShownText(const QString& path) {
    QString shown = path;
    // Each UTF-16 unit is mapped on its own. Surrogate halves fall outside every tested range and
    // pass through, so characters beyond the BMP stay whole.
    for (QChar& c : shown) {
        const char16_t code = c.unicode();
        // The usual marks of an editor that shows white space, in the glyphs
        // that the common fonts have; the Control Pictures of the rest are
        // rarer in fonts, and so are such names.
        if (code == u'\t')
            c = QChar(char16_t(0x2192)); // →
        else if (code == u'\n')
            c = QChar(char16_t(0x21B5)); // ↵
        else if (code == u'\r')
            c = QChar(char16_t(0x2190)); // ←
        else if (code < 0x20)
            c = QChar(char16_t(0x2400 + code)); // the Control Pictures
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421));
        else if (code >= 0x80 && code <= 0x9F)
            c = QChar::ReplacementCharacter; // C1 controls have no pictures
        else if (code == QChar::LineSeparator)
            c = QChar(char16_t(0x21B2)); // ↲
        else if (code == QChar::ParagraphSeparator)
            c = QChar(char16_t(0x00B6)); // ¶
    }
    return shown;
}

QStringList RowTexts(QTreeWidget* list) {
    QStringList texts;
    // The count is taken once, before the loop.
    for (int row = 1, rows = RowCount(list); row <= rows; ++row)
        texts << RowText(list, row);
    return texts;
}

} // namespace lw::filelist
