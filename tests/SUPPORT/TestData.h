#ifndef TESTS_TESTDATA_H
#define TESTS_TESTDATA_H

// Small helpers shared by the tests: hex fixtures and the real EDID corpus.

#include <QByteArray>
#include <QString>
#include <QStringList>

// "00 FF ff ..." (blanks and line feeds ignored) to bytes.
QByteArray Hex(const char* text);
// Bytes to "00 FF ..." for readable failure messages.
QString ToHex(const QByteArray& bytes);
// The folder of real EDID files; fails the calling test when it is missing.
QString CorpusDir();
// Absolute paths of every EDID file in the corpus folder, sorted.
QStringList CorpusFiles();
QByteArray ReadFileBytes(const QString& path);
// The share of a long test that one CTest entry runs: DEZA_SHARD="k/n"
// picks the k-th of n shares (rows k, k + n, ...); unset or malformed, the
// whole test (share 0 of 1).
struct T_SHARD
{
    int index = 0;
    int count = 1;
};
T_SHARD ShardFromEnvironment();
// A 128-byte block whose last byte makes the sum 0 modulo 256.
QByteArray WithChecksum(QByteArray block);
// A valid EDID 1.3 base block of a real monitor, without extensions.
QByteArray ValidBaseBlock13();

#endif // TESTS_TESTDATA_H
