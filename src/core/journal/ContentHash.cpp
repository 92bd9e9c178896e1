/*
 * Feeds content into four 64-bit lanes, 32 bytes per step, and folds them into one value when
 * asked. add keeps any tail shorter than 32 bytes in pending_ and tops it up from the next call
 * before stepping whole blocks straight from the caller's data, so where the content is split
 * never changes the hash. value only reads the lanes, the total and the pending tail, so more may
 * be added afterwards.
 */
#include "journal/ContentHash.h"

#include <QtEndian>

#include <cstring>

namespace lw::journal {

namespace {

constexpr quint64 kP1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kP3 = 0x165667B19E3779F9ULL;
constexpr quint64 kP4 = 0x85EBCA77C2B2AE63ULL;

constexpr quint64 Rotl(quint64 x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Little-endian, whatever the machine: the hash is stored and compared
// later, perhaps by another build.
quint64 Read64(const unsigned char* p) {
    return qFromLittleEndian<quint64>(p);
}

quint64 Round(quint64 lane, quint64 input) {
    lane += input * kP2;
    lane = Rotl(lane, 31);
    return lane * kP1;
}

quint64 Merge(quint64 h, quint64 lane) {
    h ^= Round(0, lane);
    return h * kP1 + kP4;
}

} // namespace

void ContentHash::step(const unsigned char* block) {
    for (int i = 0; i < 4; ++i)
        lanes_[i] = Round(lanes_[i], Read64(block + 8 * i));
}

void ContentHash::add(const char* data, qsizetype size) {
    auto p = reinterpret_cast<const unsigned char*>(data);
    total_ += quint64(size);
    if (pendingSize_ > 0) {
        // With 20 bytes pending and 50 added, 12 fill the block, one step runs, and 38 go on to
        // the loop below.
        const int take = int(qMin<qsizetype>(32 - pendingSize_, size));
        std::memcpy(pending_ + pendingSize_, p, size_t(take));
        pendingSize_ += take;
        p += take;
        size -= take;
        // Still short of a block: all the input sits in pending_, and nothing is left to step.
        if (pendingSize_ < 32)
            return;
        step(pending_);
        pendingSize_ = 0;
    }
    for (; size >= 32; p += 32, size -= 32)
        step(p);
    // At most 31 bytes are left here, and pendingSize_ is 0, so they start the buffer afresh.
    std::memcpy(pending_, p, size_t(size));
    pendingSize_ = int(size);
}

quint64 ContentHash::value() const {
    quint64 h = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
    for (const quint64 lane : lanes_)
        h = Merge(h, lane);
    h += total_;
    int i = 0;
    // The tail not yet stepped is folded in 8 bytes at a time, then byte by byte: a 13-byte tail
    // takes one 8-byte round and five single-byte rounds.
    for (; i + 8 <= pendingSize_; i += 8)
        h = Rotl(h ^ Round(0, Read64(pending_ + i)), 27) * kP1 + kP4;
    for (; i < pendingSize_; ++i)
        h = Rotl(h ^ (pending_[i] * 0x27D4EB2F165667C5ULL), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

} // namespace lw::journal
