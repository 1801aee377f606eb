#pragma once

#include "link/LineClock.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A received chunk ends when the line has been silent for this long after its
// last byte: a panel's reply comes without such a pause, so it is one chunk.
constexpr auto ChunkSilence = std::chrono::milliseconds(50);
// A chunk never grows beyond this many bytes.
constexpr std::size_t ChunkLimit = 10000;

// What the receive side of a serial port asks of its line and of the clock.
// The port answers from its device and the close signal; a test can answer
// from a script of bytes on a clock of its own.
class TReceiveLine {
public:
    using Clock = LineClock;
    enum class TWait { Byte, Silent, Closed, Failed };

    virtual ~TReceiveLine() = default;

    virtual Clock::time_point Now() = 0;
    // Sleeps until a byte waits on the line (Byte), the close signal comes
    // (Closed) or the line is gone (Failed); with a deadline, Silent once it
    // has passed first.
    virtual TWait WaitForByte(std::optional<Clock::time_point> deadline) = 0;
    // Takes up to `room` of the bytes waiting, without waiting for any: how
    // many it took, 0 when none wait, -1 when the line is gone.
    virtual std::ptrdiff_t Take(std::uint8_t* into, std::size_t room) = 0;
};

// Cuts what comes on a line into chunks. It sleeps until the first byte of a
// chunk comes, then waits for each next byte with what is left of 50 ms
// since the last one came: a chunk ends when the line has been silent for
// 50 ms after its last byte, however late the reader gets to run, and a
// pause under 50 ms never ends a chunk. A reader held up past its 50 ms looks
// at the line once more before it ends the chunk: bytes that came meanwhile
// belong to it, the line was not silent. A chunk also ends at 10000 bytes.
//
// Each chunk goes out with the reads that took its bytes off the line: where
// each read's bytes begin in the chunk and the moment it ran, taken just
// before it. A chunk reaches its receiver at the earliest 50 ms after its
// last byte, so the receiver may have sent a request meanwhile; bytes taken
// before that request went out cannot be its answer, and a chunk that joins a
// stale frame and the answer says by its reads where the answer's bytes came.
class TChunkReader {
public:
    enum class TEnd { Closed, Failed };
    using TDeliver = std::function<void(const std::uint8_t* data, std::size_t count, const LineReads& reads)>;

    TChunkReader(TReceiveLine& line, TDeliver deliver);

    // Reads until the close signal, which drops a chunk still being collected
    // with the rest of the unread input, or until the line is gone, when what
    // came is still delivered first.
    TEnd Run();

private:
    TReceiveLine::TWait CollectChunk();
    std::optional<std::size_t> Drain();
    void Flush();

    TReceiveLine& Line;
    TDeliver Deliver;
    std::vector<std::uint8_t> Buffer = std::vector<std::uint8_t>(ChunkLimit);
    std::size_t Have = 0; // bytes of the chunk being collected
    LineReads Reads; // the reads that took its bytes
};
