#ifndef TESTS_DISPLAYIDROUNDTRIPSUPPORT_H
#define TESTS_DISPLAYIDROUNDTRIPSUPPORT_H

// The round trip of one DisplayID data block through its editor, shared by
// the reserved-bits and the corpus tests of the DisplayID editors.

#include <functional>

#include <QByteArray>
#include <QMetaType>

#include "EditorTestSupport.h"

// The bytes a block's editor writes after loading a copy of the block.
typedef std::function<QByteArray(const QByteArray&)> T_ROUND_TRIP;
Q_DECLARE_METATYPE(T_ROUND_TRIP)

// The round trip of editor class E: a new editor loads a new block of class
// M made of the bytes, writes its controls back, and gives the block's bytes.
template <class E, class M, class W> T_ROUND_TRIP RoundTrip(void (E::*load)(M*), void (W::*write)())
{
    return [load, write](const QByteArray& bytes)
    {
        E editor(nullptr, nullptr);
        (editor.*load)(new M(bytes));
        Pump();
        (editor.*write)();
        return editor.GetDataBlock()->GetRawData();
    };
}

#endif // TESTS_DISPLAYIDROUNDTRIPSUPPORT_H
