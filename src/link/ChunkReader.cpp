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
        const std::size_t before = Taken;
        if (!Drain())
            return TWait::Failed;
        if (Taken != before) {
            lastByte = Line.Now();
        } else if (waited == TWait::Silent) {
            Flush();
            return TWait::Silent;
        }
    }
}

// Takes everything that waits on the line, cutting chunks at 10000 bytes;
// false when the line is gone.
bool TChunkReader::Drain()
{
    for (;;) {
        const std::ptrdiff_t n = Line.Take(Buffer.data() + Have, ChunkLimit - Have);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        Have += std::size_t(n);
        Taken += std::size_t(n);
        if (Have == ChunkLimit)
            Flush();
    }
}

void TChunkReader::Flush()
{
    if (Have > 0)
        Deliver(Buffer.data(), Have);
    Have = 0;
}
