#pragma once

// The progress bar of the window, promoted in Form1.ui.

#include <QProgressBar>

// Shows its caption as it is. QProgressBar expands %p, %v and %m in its
// format, which would turn the caption "Processing: rate%v%p.txt" into
// "Processing: rate100100.txt".
class CaptionProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QString text() const override { return format(); }
};
