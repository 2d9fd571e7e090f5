// Times the EDID data model over every file of the real corpus held in
// memory, in three separate phases:
//   build      CLASS_EDID objects with their extension objects;
//   getters    every getter of the base block, of each CTA-861 extension and
//              of each DisplayID data block (tests/SUPPORT/EdidWalk.h);
//   write-back every record written back with its setter or adder onto fresh
//              objects, and the bytes taken.
// Each phase runs over the whole corpus for a number of rounds; the figure is
// the mean time per EDID. The peak resident memory of the process follows.
//
//   bench_edid [corpus folder] [--rounds N] [--build-only]
//
// --build-only runs the build phase alone (to profile it, e.g. under
// valgrind --tool=callgrind).

#include <chrono>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "EdidWalk.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

long PeakResidentKilobytes()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

// Keeps the optimiser from dropping the write-back results.
volatile qsizetype sink = 0;
} // namespace

int main(int argc, char** argv)
{
    QString folder = QStringLiteral(DEZA_CORPUS_DIR);
    int rounds = 200;
    bool buildOnly = false;
    for (int i = 1; i < argc; ++i)
    {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--rounds") && i + 1 < argc)
        {
            rounds = qMax(1, QString::fromLocal8Bit(argv[++i]).toInt());
        }
        else if (argument == QLatin1String("--build-only"))
        {
            buildOnly = true;
        }
        else
        {
            folder = argument;
        }
    }

    QList<QByteArray> corpus;
    qsizetype totalBytes = 0;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList() << QStringLiteral("*.bin"), QDir::Files, QDir::Name);
    for (const QString& name : names)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
        {
            corpus.append(file.readAll());
            totalBytes += corpus.last().size();
        }
    }
    if (corpus.isEmpty())
    {
        std::fprintf(stderr, "bench_edid: no .bin file in %s\n", qPrintable(folder));
        return 1;
    }
    const qsizetype count = corpus.size();

    Clock::duration buildTime{};
    Clock::duration getterTime{};
    Clock::duration writeTime{};
    for (int round = 0; round < rounds; ++round)
    {
        std::vector<CLASS_EDID> edids;
        edids.reserve(static_cast<size_t>(count));
        Clock::time_point start = Clock::now();
        for (const QByteArray& bytes : std::as_const(corpus))
        {
            edids.emplace_back(bytes);
        }
        buildTime += Clock::now() - start;
        if (buildOnly)
        {
            continue;
        }

        std::vector<EdidWalk::T_EDID_RECORDS> records(static_cast<size_t>(count));
        start = Clock::now();
        for (size_t i = 0; i < edids.size(); ++i)
        {
            EdidWalk::ReadEdidRecords(edids[i], records[i]);
        }
        getterTime += Clock::now() - start;

        std::vector<QList<QByteArray>> written(static_cast<size_t>(count));
        start = Clock::now();
        for (size_t i = 0; i < records.size(); ++i)
        {
            written[i] = EdidWalk::RebuildEdid(records[i]);
        }
        writeTime += Clock::now() - start;
        sink = sink + written.back().size();
        // The objects, records and bytes are released outside the timed parts.
    }

    const double perEdid = 1.0 / double(count) / double(rounds);
    std::printf("corpus: %lld EDIDs, %lld bytes, %d rounds\n", static_cast<long long>(count),
                static_cast<long long>(totalBytes), rounds);
    std::printf("build CLASS_EDID with extensions: %8.3f us/EDID\n", Microseconds(buildTime) * perEdid);
    std::printf("full getter walk:                 %8.3f us/EDID\n", Microseconds(getterTime) * perEdid);
    std::printf("write-back:                       %8.3f us/EDID\n", Microseconds(writeTime) * perEdid);
    std::printf("peak resident memory:             %8.1f MB\n", double(PeakResidentKilobytes()) / 1024.0);
    return 0;
}
