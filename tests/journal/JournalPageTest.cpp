/*
 * Checks the editor's Journal page as the Qt form shows it: the read-only memo that lists the
 * journal ring of the configuration image, and the error boxes a damaged record raises. Each test
 * writes raw four-byte records and the ring's start and end indexes into CfgImage. It then makes
 * the page list them, either by showing the page or through a page change. Finally it compares the
 * memo's lines, in the edition's language, and the boxes recorded in f->boxes.shown.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"

#include <QPlainTextEdit>

#include <cstring>

namespace {

void PutRecord(int i, std::initializer_list<std::uint8_t> bytes)
{
    // Record i starts 4 * i bytes after mm::JournalRecords. The ring's indexes sit apart from the
    // records, at mm::JournalStartIndex and mm::JournalEndIndex.
    std::copy(bytes.begin(), bytes.end(), CfgImage + mm::JournalRecords + 4 * i);
}

} // namespace

class JournalPageTest : public EditorPageTest {
    Q_OBJECT

    QStringList memoLines() { return f->find<QPlainTextEdit>("MemoJournal")->toPlainText().split('\n'); }

    QString startLine()
    {
        // The START banner differs between editions, so the expected line goes through Sk like the
        // event texts; STOP is the same in both.
        return Sk("----------------------- [    Š T A R T     ] ----------------------",
                  "----------------------- [    S T A R T     ] ----------------------");
    }
    const QString stopLine = "----------------------- [     S T O P      ] ----------------------";

private slots:
    // After the start-up reset the page shows no records, only the START and STOP frame, and
    // raises no box.
    void theStartUpRingListsOnlyTheFrame()
    {
        f->show("Journal");
        QCOMPARE(memoLines(), QStringList({startLine(), stopLine}));
        QVERIFY(f->boxes.shown.isEmpty());
        QVERIFY(f->editor().SpinEdit1->isHidden());
        QVERIFY(f->find<QPlainTextEdit>("MemoJournal")->isReadOnly());
    }

    void aWrappedRingListsOldestFirst()
    {
        PutRecord(190, {0x32, 0xB8, 0x78, 0x02});
        PutRecord(191, {0x2F, 0x98, 0x05, 0x17});
        PutRecord(0, {0xCF, 0xDF, 0xB4, 0x2B});
        // Start 190 and end 1 wrap the ring: records 190, 191 and 0 are listed, numbered from 1 as
        // 191, 192 and 1. The record at the end index is not listed.
        CfgImage[mm::JournalStartIndex] = 190;
        CfgImage[mm::JournalEndIndex] = 1;
        const ImageCopy before = CopyOfImage();
        f->show("Journal");
        QCOMPARE(memoLines(),
                 QStringList({startLine(),
                              Sk("191   5.mar  14:07  ZAPNUTIE (Plná ochrana) skupiny 1 užívateľom 3",
                                 "191   5.mar  14:07  ARM (Full mode) partition 1 with user 3"),
                              Sk("192  31.feb  06:00  Uplynul čas pre dobu NARUŠENIA zóny v zóne 24",
                                 "192  31.feb  06:00  TimeOut for VIOLATION time in zone 24"),
                              Sk("  1  31.dec  23:59  POPLACH v zóne 12 - POPLACH",
                                 "  1  31.dec  23:59  ALARM in zone 12 - ALARM"),
                              stopLine}));
        // Listing only reads the image: no byte differs from the copy taken before the page was
        // shown.
        QVERIFY(ChangesSince(before).empty());
    }

    // The damaged record gets its own line, the later events and the STOP line
    // follow, and the error report comes once per listing, after it.
    void aDamagedRecordIsReportedOncePerListing()
    {
        PutRecord(0, {0x00, 0x00, 0x00, 0x00});
        // Byte 0xE0 puts 1 in the day's low bit and binary 11000, 24, in the hour's bits 6 to 2.
        // The all-zero record before it has month 0 and day 0.
        PutRecord(1, {0x10, 0xE0, 0x00, 0x00}); // hour 24
        PutRecord(2, {0xCF, 0xDF, 0xB4, 0x2B});
        CfgImage[mm::JournalEndIndex] = 3;
        f->editor().ShowPage("Journal"); // as the installer picks the tab: one listing
        QCOMPARE(memoLines(),
                 QStringList({startLine(),
                              Sk("  1  --.---  --:--  Poškodený záznam: 00 00 00 00",
                                 "  1  --.---  --:--  Damaged record: 00 00 00 00"),
                              Sk("  2  --.---  --:--  Poškodený záznam: 10 E0 00 00",
                                 "  2  --.---  --:--  Damaged record: 10 E0 00 00"),
                              Sk("  3  31.dec  23:59  POPLACH v zóne 12 - POPLACH",
                                 "  3  31.dec  23:59  ALARM in zone 12 - ALARM"),
                              stopLine}));
        QCOMPARE(f->boxes.shown.size(), 1);
        const platform::MessageBoxCall& box = f->boxes.shown.front();
        QCOMPARE(box.title, QString("VELOR"));
        // The box reports only the listing's first fault, the date fault of record 0, even though
        // record 1 holds a time fault as well.
        QCOMPARE(box.text, QString("Invalid argument to date encode."));
        QCOMPARE(box.icon, platform::MsgIcon::Error);
        QCOMPARE(box.buttons, platform::MsgButtons::Ok);

        // the time fault alone, at the next refresh
        CfgImage[mm::JournalStartIndex] = 1;
        // With the start moved to 1, the zero record drops out. The refresh lists records 1 and 2
        // and reports the hour-24 fault. The four lines are START, the two records and STOP.
        f->editor().ExtPageControl2Change();
        QCOMPARE(f->boxes.shown.size(), 2);
        QCOMPARE(f->boxes.shown.back().text, QString("Invalid argument to time encode."));
        QCOMPARE(memoLines().size(), 4);
    }

    // A journal read ends with the page refresh, which lists the new journal.
    void theRefreshOfThePagesListsTheJournalAgain()
    {
        f->show("Journal");
        PutRecord(0, {0x10, 0x80, 0x00, 0xF9});
        CfgImage[mm::JournalEndIndex] = 1;
        auto* tabs = f->find<TExtPageControl>("ExtPageControl1");
        // Leaving for TabSheet5 and coming back to TabSheet4 makes the page list again, picking up
        // the record and end index written after it was first shown.
        tabs->SetActivePage(f->find<QWidget>("TabSheet5"));
        tabs->SetActivePage(f->find<QWidget>("TabSheet4"));
        QCOMPARE(memoLines().size(), 3);
        // Bytes 10 80 00 F9 hold month 1, day 1, 00:00, class 0, kind 0 and code 0xF9.
        QCOMPARE(memoLines()[1], Sk("  1   1.jan  00:00  Sieťové napájanie ~230V - NORMA",
                                    "  1   1.jan  00:00  Main system POWER ~230V - RESTORE"));
    }
};

VELOR_QTEST_MAIN(JournalPageTest)
#include "JournalPageTest.moc"
