#include "link/ChunkReader.h"

#include <utility>

using TWait = TReceiveLine::TWait;

TChunkReader::TChunkReader(TReceiveLine& line, TDeliver deliver) : Line(line), Deliver(std::move(deliver)) {}

TChunkReader::TEnd TChunkReader::Run()
{
    for (;;) {
        TWait waited = Line.WaitForByte(std::nullopt);
        if (waited == TWait::Byte)
            waited = CollectChunk();
        if (waited == TWait::Closed)
            return TEnd::Closed;
        if (waited == TWait::Failed) {
            Flush();
            return TEnd::Failed;
        }
    }
}

// Silent once the chunk has gone out; Closed or Failed as the line ends it.
TWait TChunkReader::CollectChunk()
{
    if (!Drain())
        return TWait::Failed;
    auto lastByte = Line.Now();
    for (;;) {
        const TWait waited = Line.WaitForByte(lastByte + ChunkSilence);
        if (waited == TWait::Closed || waited == TWait::Failed)
            return waited;
        const std::optional<std::size_t> taken = Drain();
        if (!taken)
            return TWait::Failed;
        if (*taken > 0) {
            lastByte = Line.Now();
        } else if (waited == TWait::Silent) {
            Flush();
            return TWait::Silent;
        }
    }
}

// Takes everything that waits on the line, cutting chunks at 10000 bytes:
// how many bytes it took, none when the line is gone.
std::optional<std::size_t> TChunkReader::Drain()
{
    std::size_t taken = 0;
    for (;;) {
        const auto now = Line.Now();
        const std::ptrdiff_t n = Line.Take(Buffer.data() + Have, ChunkLimit - Have);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return taken;
        if (Have == 0)
            Began = now;
        Have += std::size_t(n);
        taken += std::size_t(n);
        if (Have == ChunkLimit)
            Flush();
    }
}

void TChunkReader::Flush()
{
    if (Have > 0)
        Deliver(Buffer.data(), Have, Began);
    Have = 0;
}
