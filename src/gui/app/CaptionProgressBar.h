#pragma once

// The progress bar of the window, promoted in Form1.ui.

#include <QProgressBar>

namespace lw::app {

// Shows its caption as it is. QProgressBar expands %p, %v and %m in its
// format, which would turn the caption "Processing: rate%v%p.txt" into
// "Processing: rate100100.txt".
class CaptionProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QString text() const override { return caption_.isNull() ? format() : caption_; }

    // The caption for whenever the bar is next drawn, without asking for it
    // to be drawn now: a run through thousands of small files names each one
    // but has the bar drawn only as often as the eye can follow. A null text
    // goes back to the format.
    void setCaptionQuietly(const QString& caption) { caption_ = caption; }

private:
    QString caption_;
};

} // namespace lw::app
