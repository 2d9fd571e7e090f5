// libFuzzer entry point: any bytes, of any length, become a CLASS_EDID whose
// every getter is called and every decoded record written back (see
// tests/SUPPORT/EdidWalk.h). Each input is walked twice: as it is, and with
// its header, version and checksums repaired so that the decoders behind the
// validity tests see the fuzzed bytes too.
//
// Two opt-in oracles, each set by an environment variable (see below). With
// DEZA_FUZZ_STABILITY set, an input whose write-back
// is not stable (written, read and written again, the bytes change) also
// counts as a finding: an oracle for encoding faults, kept out of the default
// run because it also stops on loss the model accepts by design.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

#include "EdidWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool poisonRecords = std::getenv("DEZA_FUZZ_RECORDS") != nullptr;
    EdidWalk::SetEmptyMoves(true);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    EdidWalk::WalkEdidBytes(bytes);
    const QByteArray repaired = EdidWalk::RepairEdid(bytes);
    EdidWalk::WalkEdidBytes(repaired);
    // With DEZA_FUZZ_RECORDS set, the records of the input are also given a
    // value no decoder gives (NaN, infinities, out-of-range numbers), chosen
    // by the last byte, and written back: the setters and adders must refuse
    // or clamp it; and the walk also asks for moves of 0 bytes. Kept out of
    // the default run until the faults of fuzz/FINDINGS.md are mended.
    if (poisonRecords && size > 0)
    {
        static const QList<double> values = EdidWalk::PoisonValues();
        EdidWalk::RebuildPoisoned(repaired, values.at(data[size - 1] % values.size()));
    }
    static const bool checkStability = std::getenv("DEZA_FUZZ_STABILITY") != nullptr;
    if (checkStability)
    {
        const QString difference = EdidWalk::CheckWriteBackStable(repaired);
        if (!difference.isEmpty())
        {
            std::fprintf(stderr, "unstable write-back: %s\n", qPrintable(difference));
            std::abort();
        }
    }
    return 0;
}
