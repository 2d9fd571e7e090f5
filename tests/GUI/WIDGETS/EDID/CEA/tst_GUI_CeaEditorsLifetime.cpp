// The CEA-861 block editors of the header, video, audio, colorimetry,
// speaker, HDR, room configuration and speaker location kinds: each is built
// whole by its constructor, carries its class name and title, and goes with
// its parent (or on its own) without leaks, also with queued slots pending.

#include <functional>

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDataWidgets.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassAudioDetailsWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassColorimetryWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrDynamicMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassHdrStaticMetadataWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassMonitorSupportWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassRoomConfigurationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerAllocationWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassSpeakerLocationDescriptorWidget.h"
#include "GUI/WIDGETS/EDID/CEA/GUI_ClassVideoDataWidget.h"

// T_FACTORY builds one editor under the given parent (nullptr for none) and hands it back as the
// abstract base. Q_DECLARE_METATYPE lets it be a QTest data column, which QFETCH needs.
typedef std::function<CLASS_ABSTRACT_EDID_WIDGET*(QWidget*)> T_FACTORY;
Q_DECLARE_METATYPE(T_FACTORY)

class TestCeaEditorsLifetime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this data function with createAndDelete by name, so createAndDelete runs once
    // per row added here.
    void createAndDelete_data();
    void createAndDelete();
};

void TestCeaEditorsLifetime::createAndDelete_data()
{
    // The columns are the factory, the exact meta-object class name the editor must report, and
    // the title GetTitle must return.
    QTest::addColumn<T_FACTORY>("factory");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");

    QTest::newRow("monitor support") << T_FACTORY([](QWidget* p)
                                                  { return new CLASS_MONITOR_SUPPORT_WIDGET(p); })
                                     << "CLASS_MONITOR_SUPPORT_WIDGET"
                                     << "Monitor Support";
    QTest::newRow("video data") << T_FACTORY([](QWidget* p) { return new CLASS_VIDEO_DATA_WIDGET(p); })
                                << "CLASS_VIDEO_DATA_WIDGET"
                                << "Video Data";
    // This row expects the title "Audio Details", which differs from the row's own name.
    QTest::newRow("audio data") << T_FACTORY([](QWidget* p) { return new CLASS_AUDIO_DATA_WIDGETS(p); })
                                << "CLASS_AUDIO_DATA_WIDGETS"
                                << "Audio Details";
    // A default QString as the title means GetTitle must return an empty string; the speaker
    // location descriptor row expects the same.
    QTest::newRow("audio details") << T_FACTORY([](QWidget* p) { return new CLASS_AUDIO_DETAILS_WIDGET(p); })
                                   << "CLASS_AUDIO_DETAILS_WIDGET" << QString();
    QTest::newRow("colorimetry") << T_FACTORY([](QWidget* p) { return new CLASS_COLORIMETRY_WIDGET(p); })
                                 << "CLASS_COLORIMETRY_WIDGET"
                                 << "Colorimetry";
    QTest::newRow("speaker allocation")
        << T_FACTORY([](QWidget* p) { return new CLASS_SPEAKER_ALLOCATION_WIDGET(p); })
        << "CLASS_SPEAKER_ALLOCATION_WIDGET"
        << "Speaker Allocation";
    QTest::newRow("hdr static") << T_FACTORY([](QWidget* p)
                                             { return new CLASS_HDR_STATIC_METADATA_WIDGET(p); })
                                << "CLASS_HDR_STATIC_METADATA_WIDGET"
                                << "HDR Static Metadata";
    QTest::newRow("hdr dynamic") << T_FACTORY([](QWidget* p)
                                              { return new CLASS_HDR_DYNAMIC_METADATA_WIDGET(p); })
                                 << "CLASS_HDR_DYNAMIC_METADATA_WIDGET"
                                 << "HDR Dynamic Metadata";
    QTest::newRow("room configuration")
        << T_FACTORY([](QWidget* p) { return new CLASS_ROOM_CONFIGURATION_WIDGET(p); })
        << "CLASS_ROOM_CONFIGURATION_WIDGET"
        << "Room Configuration";
    QTest::newRow("speaker location descriptor")
        << T_FACTORY([](QWidget* p) { return new CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET(p); })
        << "CLASS_SPEAKER_LOCATION_DESCRIPTOR_WIDGET" << QString();
}

void TestCeaEditorsLifetime::createAndDelete()
{
    QFETCH(T_FACTORY, factory);
    QFETCH(QString, className);
    QFETCH(QString, title);

    // With a parent: a Qt child, gone with the parent while slots are pending.
    QWidget* parent = new QWidget();
    // QPointer turns null once the QObject is destroyed, so the check after deleting the parent
    // proves the editor went with it.
    QPointer<CLASS_ABSTRACT_EDID_WIDGET> child = factory(parent);
    QVERIFY(!child.isNull());
    QCOMPARE(child->parent(), parent);
    // metaObject() reports the most-derived class that has its own meta-object, so a mismatch here
    // shows the editor reports a different class name.
    QCOMPARE(QString::fromLatin1(child->metaObject()->className()), className);
    QCOMPARE(child->GetTitle(), title);
    // The frame's title line is built and the editor's content sits below it.
    QVERIFY(child->findChild<QLabel*>() != nullptr);
    // The label found above counts as one descendant widget, so more than one means there is
    // content besides the title line.
    QVERIFY(child->findChildren<QWidget*>().size() > 1);
    // The parent is deleted before Pump(), so anything queued while the editor was being built is
    // still pending; the Pump() after it runs with the editor already gone.
    delete parent;
    QVERIFY(child.isNull());
    Pump();

    // Without a parent, deleted after its queued slots ran.
    CLASS_ABSTRACT_EDID_WIDGET* alone = factory(nullptr);
    QVERIFY(alone->parent() == nullptr);
    // Here the order is reversed: queued slots run on the live editor first, and only then is it
    // deleted.
    Pump();
    delete alone;
    // Drains anything left queued by the destruction itself.
    Pump();
}

QTEST_MAIN(TestCeaEditorsLifetime)
#include "tst_GUI_CeaEditorsLifetime.moc"
