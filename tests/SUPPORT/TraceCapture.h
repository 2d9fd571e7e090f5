#ifndef TESTS_TRACECAPTURE_H
#define TESTS_TRACECAPTURE_H

// Collects the trace messages made while an instance lives, so a test can
// check the exact failure texts a function traces.
//
//   TraceCapture traces;
//   QVERIFY(!edid.SetGamma(0.5));
//   QVERIFY(traces.Contains("SetGamma() Line", "Invalid gamma"));

#include <QString>
#include <QStringList>

class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const QStringList& Messages() const;
    int Count() const;
    void Clear();
    // True when one message contains every given fragment.
    bool Contains(const QString& fragment) const;
    bool Contains(const QString& fragment1, const QString& fragment2) const;
    // Messages that contain the fragment.
    int CountContaining(const QString& fragment) const;
    // The text after "() Line <n> " of each message.
    QStringList Texts() const;
    QString Dump() const;
};

#endif // TESTS_TRACECAPTURE_H
