#pragma once

// A fast 64-bit hash of a file's content, fed in pieces of any size as the
// content is written. It only has to notice that a file was edited since the
// run wrote it, not resist anyone who wants to fool it: four lanes of a
// multiply-and-rotate mix take 32 bytes a step, far faster than the disk.

#include <QtGlobal>

namespace lw::journal {

class ContentHash {
public:
    void add(const char* data, qsizetype size);
    // The hash of everything added so far; more may still be added.
    quint64 value() const;

private:
    static constexpr quint64 kP1 = 0x9E3779B185EBCA87ULL;
    static constexpr quint64 kP2 = 0xC2B2AE3D27D4EB4FULL;
    quint64 lanes_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    quint64 total_ = 0;
    // The bytes of an unfinished 32-byte step.
    unsigned char pending_[32] = {};
    int pendingSize_ = 0;
    void step(const unsigned char* block);
};

} // namespace lw::journal
