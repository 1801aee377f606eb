/*
 * Tests TBitCheckBox, a check box drawn from picture strips. Clicks and the space key cycle its
 * state and fire OnClick. Cell counts stay between 1 and 2, and painting places the picture by
 * alignment and leaves the strip's bottom-left colour transparent. Strip builds test strips and
 * DoubleClick sends the raw mouse sequence. Render paints a box over a known window colour, so
 * transparent pixels show as Background. TwoBoxes provides an active window for the focus and
 * accelerator cases.
 */
#include "controls/BitCheckBox.h"
#include "support/QtTestMain.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using State = TBitCheckBox::TCheckBoxState;

namespace {

// The colour the default pictures put in their bottom corners; the render tests show it is painted
// as transparent.
const QColor Olive(128, 128, 0);
// A window colour that no picture uses, so a pixel showing it was left unpainted.
const QColor Background(10, 200, 30);

// A strip of `cells` pictures of 14 x 14, each one solid colour, on a
// bottom-left pixel of its own that stands for transparent.
QImage Strip(std::initializer_list<QColor> cells, int cellWidth = 14)
{
    QImage strip(cellWidth * int(cells.size()), 14, QImage::Format_RGB32);
    int x = 0;
    for (const QColor& c : cells) {
        for (int y = 0; y < 14; ++y)
            for (int i = 0; i < cellWidth; ++i)
                strip.setPixelColor(x + i, y, c);
        x += cellWidth;
    }
    // Written after the cells, so it overrides the first cell's colour at (0, 13).
    strip.setPixelColor(0, 13, Olive);
    return strip;
}

// A double click as the window system delivers it: press, release, then a
// double-click press and its release.
void DoubleClick(QWidget* w)
{
    const QPoint at(5, 8);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // Both presses carry the left button as held; the releases carry none.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
}

QImage Render(TBitCheckBox& box)
{
    // render draws the Window background first, so any pixel the box leaves unpainted comes out as
    // Background.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, Background);
    box.setPalette(palette);
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image);
    return image;
}

// Two boxes in an active window, so that focus and accelerators work.
struct TwoBoxes {
    QWidget window;
    // Both boxes are children of window, which deletes them.
    TBitCheckBox* box = new TBitCheckBox(&window);
    TBitCheckBox* other = new TBitCheckBox(&window);

    explicit TwoBoxes(const QString& caption)
    {
        box->SetCaption(caption);
        // Moved down so the two boxes do not overlap.
        other->move(0, 30);
        window.show();
        window.activateWindow();
    }
    // Focus and accelerators only reach a window the system has activated, so each test checks
    // this before sending keys.
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

class BitCheckBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the states OnClick reports, click after click, from a fresh unchecked box.
    // Two states alternate; three run unchecked, grayed, checked, unchecked.
    void clicksCycleTheStatesAndOnClickSeesTheNewOne_data()
    {
        QTest::addColumn<bool>("allowGrayed");
        QTest::addColumn<QList<int>>("cycle");
        QTest::newRow("two states") << false << QList<int>{State::cbChecked, State::cbUnchecked, State::cbChecked};
        QTest::newRow("three states")
            << true << QList<int>{State::cbGrayed, State::cbChecked, State::cbUnchecked, State::cbGrayed};
    }
    void clicksCycleTheStatesAndOnClickSeesTheNewOne()
    {
        QFETCH(bool, allowGrayed);
        QFETCH(QList<int>, cycle);
        TBitCheckBox box;
        box.SetAllowGrayed(allowGrayed);
        QList<int> seen;
        // The slot reads State() inside OnClick, which shows the new state is set before the
        // signal fires.
        connect(&box, &TBitCheckBox::OnClick, [&] { seen.append(box.State()); });
        box.show();
        for (int i = 0; i < cycle.size(); ++i)
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(seen, cycle);

        // a grayed box set by the program is checked by the next click
        box.SetState(State::cbGrayed);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(box.State(), State::cbChecked);
        QVERIFY(box.Checked());
    }

    // A click, the space key (whatever modifier is held) and a double click
    // fire OnClick; the accelerator and the program's own settings do not.
    void onlyClicksAndTheSpaceKeyFireOnClick()
    {
        // The & in the caption makes Alt+Z its accelerator.
        TwoBoxes boxes("&Zones");
        QVERIFY(boxes.active());
        TBitCheckBox* box = boxes.box;
        TBitCheckBox* other = boxes.other;
        QWidget& window = boxes.window;
        QSignalSpy clicks(box, &TBitCheckBox::OnClick);

        const struct {
            const char* how;
            std::function<void()> act;
            int toggles;
            int fired;
        } cases[] = {
            {"click", [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8)); }, 1, 1},
            {"double click", [&] { DoubleClick(box); }, 2, 2},
            {"space", [&] { QTest::keyClick(box, Qt::Key_Space); }, 1, 1},
            {"shift space", [&] { QTest::keyClick(box, Qt::Key_Space, Qt::ShiftModifier); }, 1, 1},
            {"ctrl space", [&] { QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier); }, 1, 1},
            {"accelerator", [&] {
                 // Focus goes to the other box first, so the accelerator is not acting on a box
                 // that already has focus.
                 other->setFocus();
                 QTest::keyClick(&window, Qt::Key_Z, Qt::AltModifier);
             }, 1, 0},
            {"Checked", [&] { box->SetChecked(!box->Checked()); }, 1, 0},
            {"State", [&] { box->SetState(box->Checked() ? State::cbUnchecked : State::cbChecked); }, 1, 0},
        };
        // Each case starts from the state the previous one left. toggles counts state flips, so a
        // double click's two flips end where they began; fired counts OnClick signals.
        for (const auto& c : cases) {
            const bool before = box->Checked();
            clicks.clear();
            c.act();
            QCOMPARE(box->Checked(), c.toggles % 2 ? !before : before);
            QVERIFY2(clicks.count() == c.fired, c.how);
        }
        // the accelerator and a click also take the focus
        other->setFocus();
        QTest::keyClick(&window, Qt::Key_Z, Qt::AltModifier);
        QVERIFY(box->hasFocus());
    }

    void aDisabledBoxIgnoresItsAccelerator()
    {
        TwoBoxes boxes("&Zones");
        QVERIFY(boxes.active());
        // While disabled, the box does not toggle on Alt+Z.
        boxes.box->setEnabled(false);
        QTest::keyClick(&boxes.window, Qt::Key_Z, Qt::AltModifier);
        QVERIFY(!boxes.box->Checked());
    }

    void glyphCountsFollowTheStripAndStayWithinOneAndTwo()
    {
        TBitCheckBox box;
        // Without a strip set, the box uses a 19 x 14 default picture holding one cell.
        QCOMPARE(box.CheckedGlyph().size(), QSize(19, 14));
        QCOMPARE(box.CheckedNumGlyphs(), 1);

        const struct {
            int width;
            int before;
            int after;
        } strips[] = {{19, 2, 2}, {28, 1, 2}, {42, 1, 2}, {14, 2, 1}};
        // The expected counts follow width over the 14-pixel height, capped at 2. 28 gives 2, 42
        // would give 3 and is cut to 2, and 14 gives 1, while 19 keeps the 2 it had.
        for (const auto& s : strips) {
            box.SetCheckedNumGlyphs(s.before);
            box.SetCheckedGlyph(QImage(s.width, 14, QImage::Format_RGB32));
            QCOMPARE(box.CheckedNumGlyphs(), s.after);
        }
        const struct {
            int asked;
            int kept;
        } counts[] = {{5, 2}, {0, 1}, {-1, 1}, {2, 2}, {1, 1}};
        // Requested counts are clamped to 1..2: 5 keeps 2, and 0 and -1 keep 1.
        for (const auto& c : counts) {
            box.SetGrayedNumGlyphs(c.asked);
            QCOMPARE(box.GrayedNumGlyphs(), c.kept);
        }
        // An empty image brings back the 19 x 14 default.
        box.SetUncheckedGlyph(QImage());
        QCOMPARE(box.UncheckedGlyph().size(), QSize(19, 14));
    }

    // Our three pictures: a raised box on olive, which shows the control's
    // colour; the check mark's long stroke leaves the box at its upper right.
    void defaultPicturesAreRaisedBoxesOnATransparentGround()
    {
        TBitCheckBox box;
        // Every default picture has olive in both bottom corners, white on its top and left edges,
        // and grey on its right and bottom ones.
        for (const QImage& glyph : {box.UncheckedGlyph(), box.CheckedGlyph(), box.GrayedGlyph()}) {
            QCOMPARE(glyph.pixelColor(0, 13), Olive);
            QCOMPARE(glyph.pixelColor(2, 1), QColor(Qt::white));
            QCOMPARE(glyph.pixelColor(1, 2), QColor(Qt::white));
            QCOMPARE(glyph.pixelColor(13, 7), QColor(128, 128, 128));
            QCOMPARE(glyph.pixelColor(7, 13), QColor(128, 128, 128));
            QCOMPARE(glyph.pixelColor(18, 13), Olive);
        }
        const auto blue = [](const QImage& glyph) {
            int n = 0;
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 19; ++x)
                    n += glyph.pixelColor(x, y) == QColor(Qt::blue);
            return n;
        };
        QCOMPARE(blue(box.UncheckedGlyph()), 0);
        QVERIFY(blue(box.GrayedGlyph()) > 0);
        // The check stroke reaches the top row at x 16, outside the box's right edge at x 13.
        QCOMPARE(box.CheckedGlyph().pixelColor(16, 0), QColor(Qt::blue));

        box.SetChecked(true);
        // Rendered, the 14-high picture sits one row down, so glyph row 13 shows at y 14 and the
        // stroke at (16, 1). The olive corners come out as the window colour.
        const QImage shown = Render(box);
        QCOMPARE(shown.pixelColor(0, 14), Background);      // olive, bottom left
        QCOMPARE(shown.pixelColor(18, 14), Background);
        QCOMPARE(shown.pixelColor(16, 1), QColor(Qt::blue)); // the stroke, one row down
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::white));
    }

    // Without a colour of its own the box lets its parent's look through,
    // whatever the parent paints.
    void withoutAColourOfItsOwnTheParentShowsThrough()
    {
        // A parent that paints magenta over its whole area. The box draws no background, so
        // magenta shows wherever the box draws nothing.
        struct Ground : QWidget {
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::magenta); }
        } ground;
        ground.resize(100, 20);
        auto* box = new TBitCheckBox(&ground);
        box->SetCaption("RAM");
        QImage image(ground.size(), QImage::Format_RGB32);
        ground.render(&image);
        QCOMPARE(image.pixelColor(0, 14), QColor(Qt::magenta)); // the picture's olive corner
        QCOMPARE(image.pixelColor(90, 8), QColor(Qt::magenta)); // beyond the caption
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));    // the box's edge
    }

    void theGlyphSitsAtTheEdgeItsAlignmentNames()
    {
        const QColor red(200, 0, 0);
        // taRightJustify puts the picture at x 0 and taLeftJustify at 120 - 12 = 108, for short
        // and long captions alike. Vertically it is centred at (21 - 14) / 2 = 3.
        for (auto alignment : {TBitCheckBox::taRightJustify, TBitCheckBox::taLeftJustify}) {
            for (const char* caption : {"ROM", "A much longer caption than the box"}) {
                TBitCheckBox box;
                box.resize(120, 21);
                box.SetCaption(caption);
                box.SetAlignment(alignment);
                // A single cell 12 pixels wide, so its right edge at left + 11 can be checked.
                box.SetUncheckedGlyph(Strip({red}, 12));
                const QImage shown = Render(box);
                const int left = alignment == TBitCheckBox::taRightJustify ? 0 : 120 - 12;
                const int top = (21 - 14) / 2;
                QCOMPARE(shown.pixelColor(left, top), red);
                QCOMPARE(shown.pixelColor(left + 11, top + 12), red);
                QCOMPARE(shown.pixelColor(left, top + 13), Background); // its transparent corner
                QCOMPARE(shown.pixelColor(left + 5, top - 1), Background);
                QCOMPARE(shown.pixelColor(left + 5, top + 14), Background);
                // The column just past the picture on the caption side is unpainted. On the
                // right-hand side it is checked only for the short caption.
                if (alignment == TBitCheckBox::taRightJustify)
                    QCOMPARE(shown.pixelColor(12, top + 5), Background);
                else if (QString(caption) == "ROM")
                    QCOMPARE(shown.pixelColor(120 - 13, top + 5), Background);
            }
        }
    }

    void disabledTheSecondPictureOfTheStripIsDrawn()
    {
        const QColor red(200, 0, 0), blue(0, 0, 200);
        TBitCheckBox box;
        // Two 14-wide cells: red for the enabled look and blue for the disabled one.
        box.SetUncheckedGlyph(Strip({red, blue}));
        QCOMPARE(box.UncheckedNumGlyphs(), 2);
        QCOMPARE(Render(box).pixelColor(5, 5), red);
        box.setEnabled(false);
        QCOMPARE(Render(box).pixelColor(5, 5), blue);
        // Only one cell is drawn, so x 14, just right of it, shows the window colour.
        QCOMPARE(Render(box).pixelColor(14, 5), Background); // one cell wide

        box.SetUncheckedNumGlyphs(1); // the whole strip is one picture
        const QImage shown = Render(box);
        QCOMPARE(shown.pixelColor(5, 5), red);
        QCOMPARE(shown.pixelColor(20, 5), blue);
    }

    void theFocusIsShownAroundTheCaption()
    {
        TwoBoxes boxes("RAM");
        QVERIFY(boxes.active());
        TBitCheckBox* box = boxes.box;
        boxes.other->setFocus();
        // Rendered with focus elsewhere, then again with focus on the box.
        const QImage unfocused = Render(*box);
        box->setFocus();
        QVERIFY(box->hasFocus());
        const QImage focused = Render(*box);
        // The renders must differ, so some focus mark is drawn.
        QVERIFY(unfocused != focused);
        // nothing changes over the picture
        QCOMPARE(focused.copy(0, 0, 19, 17), unfocused.copy(0, 0, 19, 17));
    }
};

VELOR_QTEST_MAIN(BitCheckBoxTest)
#include "BitCheckBoxTest.moc"
