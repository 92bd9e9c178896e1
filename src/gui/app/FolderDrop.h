#pragma once

// A folder dropped onto a folder box becomes the box's folder, instead of
// its address being typed into the text.

#include <QObject>

#include <functional>

class QLineEdit;
class QMimeData;

namespace lw::app {

class FolderDrop : public QObject {
    Q_OBJECT
public:
    // `take` gets the dropped folder with native separators.
    FolderDrop(QLineEdit* box, std::function<void(const QString&)> take);

    // The one local folder that a drop carries, or empty.
    static QString DroppedFolder(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<void(const QString&)> take_;
};

} // namespace lw::app
