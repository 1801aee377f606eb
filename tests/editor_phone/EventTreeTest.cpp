/*
 * Checks the event tree of the codes sub-tab on the telephone-line page: its groups and events,
 * which node is selected, and which image bytes each node shows and edits. A group shows eight
 * phone-number boxes bound to the bits of its enable byte. An event hides those boxes and shows
 * its code byte as a high and a low digit, plus a class digit. Each test fills bytes of CfgImage,
 * shows the sub-tab with ShowLine and selects nodes by mouse through Select. It then compares the
 * image with a copy taken before, to find exactly which bytes changed.
 */
#include "PhoneFixture.h"

#include "config/CfgImage.h"
#include "config/EventCodes.h"
#include "support/QtTestMain.h"

#include <cstring>

namespace {

// Group and Event index the tree by position, so they depend on the order the tree was built in;
// ComboBox3 and ComboBox4 are the high and low digit of an event's code byte.
QTreeWidget* Tree(FormFixture& f) { return f.find<QTreeWidget>("TreeView1"); }
QTreeWidgetItem* Group(FormFixture& f, int g) { return Tree(f)->topLevelItem(g); }
QTreeWidgetItem* Event(FormFixture& f, int g, int c) { return Group(f, g)->child(c); }
QComboBox* HighDigit(FormFixture& f) { return f.find<QComboBox>("ComboBox3"); }
QComboBox* LowDigit(FormFixture& f) { return f.find<QComboBox>("ComboBox4"); }

// Selects a node the way a user does. A child of a collapsed group, or a node scrolled out of
// view, has no clickable rectangle, so the parent is expanded and the node scrolled into view
// first. The final compare records a failure if the click did not make the node current.
void Select(FormFixture& f, QTreeWidgetItem* node)
{
    QTreeWidget* tree = Tree(f);
    if (node->parent())
        node->parent()->setExpanded(true);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QCOMPARE(tree->currentItem(), node);
}

} // namespace

class EventTreeTest : public PhoneTest {
    Q_OBJECT

private slots:
    void treeHoldsTheGroupsAndTheirEvents()
    {
        QTreeWidget* tree = Tree(*f);
        // 15 top-level groups and 311 nodes in all, that is the 15 groups plus 296 events.
        QCOMPARE(tree->topLevelItemCount(), 15);
        int nodes = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++nodes;
        QCOMPARE(nodes, 311);
        // Group 10 holds one event per partition, 1 to 8, and each text ends with the partition
        // number after a space.
        QCOMPARE(Group(*f, 10)->childCount(), 8);
        for (int p = 1; p <= 8; ++p)
            QCOMPARE(Event(*f, 10, p - 1)->text(0),
                     Sk("Iné ZAPNUTIE skupiny ", "Other ARM partition ") + " " + QString::number(p));
        QCOMPARE(Event(*f, 0, 23)->text(0), Sk("POPLACH zóny 24", "ALARM zone 24"));
        QCOMPARE(Group(*f, 14)->text(0), QString("System SERVICE"));
        QCOMPARE(Event(*f, 14, 1)->text(0), Sk("Systém REŠTART (zapnuté napájanie)", "System RESTART (Power ON)"));
    }

    // The codes sub-tab opens on the first group; its selection stays when the
    // sub-tab is left and shown again.
    void firstGroupIsSelectedAndTheSelectionStays()
    {
        ShowLine(*f, "LineDataCodes");
        QCOMPARE(Tree(*f)->currentItem(), Group(*f, 0));
        Select(*f, Event(*f, 5, 3));
        ShowLine(*f, "LineOptions");
        ShowLine(*f, "LineDataCodes");
        QCOMPARE(Tree(*f)->currentItem(), Event(*f, 5, 3));
    }

    void groupShowsTheNumbersItIsReportedTo()
    {
        // Byte 1060 is the enable byte of group 2 (1058 + group). Box n shows bit 8 - n, so for
        // 0xA5 = 10100101 boxes 1, 3, 6 and 8 are checked.
        CfgImage[1060] = 0xA5;
        ShowLine(*f, "LineDataCodes");
        const ImageCopy before = CopyOfImage();
        Select(*f, Group(*f, 2));
        QCOMPARE(Group(*f, 2)->text(0), Sk("Zóny TAMPER", "Zone TAMPER"));
        auto* l1 = f->find<QGroupBox>("L1");
        QVERIFY(l1->isVisible());
        QCOMPARE(l1->title(), Sk(" Povolenie vysielať skupinu (typ) správ na: ", "Assign message to"));
        for (int box = 1; box <= 8; ++box) {
            QCOMPARE(f->box(QString("L1_%1").arg(box))->isChecked(), bool(0xA5 >> (8 - box) & 1));
            QCOMPARE(f->box(QString("L1_%1").arg(box))->text(),
                     Sk("Telefónné číslo ", "Phone number ") + QString::number(box));
        }
        // The digit boxes and the class label belong to events, so a group hides the boxes and
        // empties the label.
        QVERIFY(!HighDigit(*f)->isVisible());
        QVERIFY(!LowDigit(*f)->isVisible());
        QCOMPARE(LabelText(*f, "Label80"), QString());
        // The copy is taken after the fill, so this proves that selecting a group writes nothing.
        QVERIFY(ChangesSince(before).empty());
    }

    // An event shows its code byte as two digits after its class digit; the
    // numbers belong to its group, so L1 is hidden.
    void eventShowsItsCodeAndClassDigit()
    {
        // Each case sets one event's code byte and expects its two digits and its class digit. The
        // digits use the letters A, b, C, d, E, F, so 0xB1 shows "b" and "1", and 0x0D shows "0"
        // and "d".
        struct {
            int group;
            int event;
            QString text;
            int codeByte;
            int code;
            const char* high;
            const char* low;
            const char* classDigit;
        } cases[] = {
            {2, 2, Sk("TAMPER zóny  3", "TAMPER zone  3"), 720, 0x3E, "3", "E", "[ 1 ]"},
            {12, 4, Sk("Štart INSTALL režimu", "Start INSTALL mode"), 946, 0xB1, "b", "1", "[ 6 ]"},
            {14, 2, Sk("5 x neplatný kód", "5 x invalid user code ALARM"), 976, 0x0D, "0", "d", "[ 4 ]"},
            {13, 12, Sk("Nepoužité", "Not used"), 970, 0x00, "0", "0", "[ 0 ]"},
            {8, 1, Sk("ZAPNUTIE užívateľ  2", "ARM user  2"), 863, 0xFF, "F", "F", "[ 4 ]"},
        };
        ShowLine(*f, "LineDataCodes");
        for (const auto& c : cases) {
            // The byte is set after the sub-tab is shown, so the selection itself must read it,
            // and must leave it unchanged.
            CfgImage[c.codeByte] = std::uint8_t(c.code);
            const ImageCopy before = CopyOfImage();
            Select(*f, Event(*f, c.group, c.event));
            QCOMPARE(Event(*f, c.group, c.event)->text(0), c.text);
            QVERIFY(!f->find<QGroupBox>("L1")->isVisible());
            QVERIFY(HighDigit(*f)->isVisible());
            QCOMPARE(HighDigit(*f)->currentText(), QString(c.high));
            QCOMPARE(LowDigit(*f)->currentText(), QString(c.low));
            QCOMPARE(LabelText(*f, "Label80"), QString(c.classDigit));
            QVERIFY(ChangesSince(before).empty());
        }
    }

    void typedDigitSetsItsNibbleOfTheCode()
    {
        // The high digit "b" replaces only the high nibble, so 0x05 becomes 0xB5. "x" is no hex
        // digit, so the low nibble becomes 0 (0xB0), yet the box keeps showing "x".
        CfgImage[863] = 0x05;
        ShowLine(*f, "LineDataCodes");
        Select(*f, Event(*f, 8, 1));
        TypeChar(HighDigit(*f), "b");
        QCOMPARE(int(CfgImage[863]), 0xB5);
        TypeChar(LowDigit(*f), "x");
        QCOMPARE(int(CfgImage[863]), 0xB0);
        QCOMPARE(LowDigit(*f)->currentText(), QString("x"));
    }

    void numberBoxTogglesItsBitOfTheGroup()
    {
        ShowLine(*f, "LineDataCodes");
        Select(*f, Group(*f, 9));
        QCOMPARE(Group(*f, 9)->text(0), Sk("Užívateľ VYPNUTIE", "User DisARM"));
        QCheckBox* third = f->box("L1_3");
        QCOMPARE(third->text(), Sk("Telefónné číslo 3", "Phone number 3"));
        const ImageCopy before = CopyOfImage();
        Click(third);
        // Group 9's enable byte is 1058 + 9 = 1067. Box 3 is bit 5, that is 0x20, and a second
        // click clears it again.
        QCOMPARE(ChangesSince(before), (ImageChanges{{1067, {0x00, 0x20}}}));
        Click(third);
        QVERIFY(ChangesSince(before).empty());
    }

    // Every node, edited through the tree, reaches its own byte: the code
    // bytes of the events and the enable bytes of the groups, and never the
    // remote access code or the panel's own number between them.
    void everyNodeEditsOnlyItsOwnByte()
    {
        // The whole code and enable area is cleared, except the two eight-byte fields at 886 and
        // 918. Those are filled with a pattern, so any write into them shows up as a change.
        std::memset(CfgImage + 670, 0, 1073 - 670);
        std::memset(CfgImage + 886, 0x5A, 8);
        std::memset(CfgImage + 918, 0xA5, 8);
        ShowLine(*f, "LineDataCodes");
        const ImageCopy before = CopyOfImage();
        ImageChanges expected;
        for (int g = 0; g < 15; ++g) {
            Select(*f, Group(*f, g));
            Click(f->box("L1_8"));
            // L1_8 is bit 0, so each enable byte goes from 0x00 to 0x01. Typing "f" as the low
            // digit sets each code byte to 0x0F.
            expected[1058 + g] = {0x00, 0x01};
            for (int c = 0; c < Group(*f, g)->childCount(); ++c) {
                Select(*f, Event(*f, g, c));
                TypeChar(LowDigit(*f), "f");
                expected[events::CodeByte(g, c)] = {0x00, 0x0F};
            }
        }
        QCOMPARE(ChangesSince(before), expected);
        // The map has 15 enable bytes and 296 code bytes; two events sharing a code byte would
        // leave it with fewer entries.
        QCOMPARE(int(expected.size()), 15 + 296);
    }
};

VELOR_QTEST_MAIN(EventTreeTest)
#include "EventTreeTest.moc"
