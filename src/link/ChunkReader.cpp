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

// Takes everything that waits on the line, cutting chunks at 10000 bytes, and
// notes each read with the chunk it added to: how many bytes it took, none
// when the line is gone. A read never runs past a chunk's 10000 bytes, so the
// chunk after a cut begins with a read of its own.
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
        Reads.push_back({Have, now});
        Have += std::size_t(n);
        taken += std::size_t(n);
        if (Have == ChunkLimit)
            Flush();
    }
}

void TChunkReader::Flush()
{
    if (Have > 0)
        Deliver(Buffer.data(), Have, Reads);
    Have = 0;
    Reads.clear();
}
