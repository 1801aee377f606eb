/*
 * Checks a label widget that draws its caption as a shadow copy, a highlight copy and then the
 * face on top, using its public setters and by rendering it into images. The helpers give the
 * label a fixed size, an unsmoothed font and colours unlike any scheme colour. Render draws it,
 * and TopLeft and Bounds find where each colour landed. The tests cover the defaults, colour
 * schemes and effect styles as presets that any direct setter turns into custom, clamping, where
 * the copies lie, turning, opaque against transparent painting, and the button's response to
 * synthetic mouse events.
 */
#include "controls/LabelEffect.h"
#include "support/QtTestMain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using L = TLabelEffect;

namespace {

// Each scheme preset is expected to produce exactly these values, and QCOMPARE checks QColor for
// exact equality.
const QColor White(255, 255, 255), Black(0, 0, 0), Gray(128, 128, 128), Silver(192, 192, 192),
    Yellow(255, 255, 0), Olive(128, 128, 0), Aqua(0, 255, 255), Navy(0, 0, 128), Teal(0, 128, 128);
// These four differ from each other and from every scheme colour, so a pixel of one of them can
// only come from the matching copy or from the label's background.
const QColor Ground(250, 250, 250), Shadow(0, 0, 255), Highlight(255, 0, 0), Face(0, 160, 0);

// A label drawing a solid block in three colours of its own on its own
// ground, without smoothing, so every pixel says which copy it belongs to.
void Blocks(TLabelEffect& label, const QString& caption = QString(QChar(0x2588)))
{
    // With NoAntialias the block glyph's edges hold only the exact face colour, which TopLeft and
    // Bounds need because they match colours by equality.
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    // Auto size is turned off before the resize, so the label keeps the fixed 80 by 80 size that
    // Render then draws.
    label.SetAutoSize(false);
    label.resize(80, 80);
    // Opaque, so the Window colour set below fills the whole label and every pixel of the rendered
    // image is painted.
    label.SetTransparent(false);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Ground);
    label.setPalette(palette);
    label.SetCaption(caption);
}

void Paint(TLabelEffect& label)
{
    // Setting the colours directly puts the scheme into custom, as a later test checks; Blocks
    // itself leaves them alone.
    label.SetColourShadow(Shadow);
    label.SetColourHighlight(Highlight);
    label.SetFontColour(Face);
}

// The top left corner of the pixels of one colour; (-1, -1) when none.
QPoint TopLeft(const QImage& image, const QColor& colour)
{
    // Both stay -1 until a pixel matches. Left is the smallest x over all matches, but top is the
    // row of the first match, so the result is the corner of the bounding box and need not be a
    // pixel of that colour: matches at (5,3) and (2,4) give (2,3).
    int left = -1, top = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                left = left < 0 ? x : std::min(left, x);
                top = top < 0 ? y : top;
            }
    return {left, top};
}

QRect Bounds(const QImage& image, const QColor& colour)
{
    // Starts as a null QRect; uniting it with 1 by 1 rects grows it to the bounding box of every
    // match, and it stays null when nothing matches.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage Render(TLabelEffect& label)
{
    // The image has the label's size; Format_RGB32 carries no alpha, so pixelColor returns opaque
    // colours that can equal the constants.
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    return image;
}

void Send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // The local position is mapped to a global one; button is the button that changed and held is
    // the set of buttons down after the event.
    QMouseEvent event(type, at, w.mapToGlobal(at), button, held, keys);
    // sendEvent delivers the event at once, so the label's state can be checked as soon as Send
    // returns.
    QCoreApplication::sendEvent(&w, &event);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies rows to the slot
// of the same name.
class LabelEffectTest : public QObject {
    Q_OBJECT

private slots:
    void startsRaisedInTheWindowsScheme()
    {
        TLabelEffect label;
        QCOMPARE(label.EffectStyle(), L::esRaised);
        QCOMPARE(label.ColourScheme(), L::csWindows);
        QCOMPARE(label.ColourHighlight(), White);
        QCOMPARE(label.ColourShadow(), Black);
        QCOMPARE(label.FontColour(), Gray);
        QCOMPARE(label.DirectionHighlight(), L::edUpLeft);
        QCOMPARE(label.DirectionShadow(), L::edDownRight);
        QCOMPARE(label.DepthHighlight(), 1);
        QCOMPARE(label.DepthShadow(), 1);
        QVERIFY(!label.AsButton());
        QVERIFY(label.Transparent());
        QVERIFY(label.AutoSize());
        QCOMPARE(label.Angle(), 0);
    }

    // Each row gives a scheme and the highlight, shadow and face colours it is expected to set.
    void schemesSetTheirTripleAndLeaveItAsTheCustomOne_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("shadow");
        QTest::addColumn<QColor>("face");
        QTest::newRow("text") << int(L::csText) << White << Gray << Black;
        QTest::newRow("windows") << int(L::csWindows) << White << Black << Gray;
        QTest::newRow("embossed") << int(L::csEmbossed) << White << Black << Silver;
        QTest::newRow("gold") << int(L::csGold) << Yellow << Black << Olive;
        QTest::newRow("steel") << int(L::csSteel) << Aqua << Navy << Teal;
    }
    void schemesSetTheirTripleAndLeaveItAsTheCustomOne()
    {
        QFETCH(int, scheme);
        QFETCH(QColor, highlight);
        QFETCH(QColor, shadow);
        QFETCH(QColor, face);
        TLabelEffect label;
        // Starting from text makes the windows row, which is the default, a real change as well.
        label.SetColourScheme(L::csText);
        label.SetColourScheme(L::TColourScheme(scheme));
        const auto triple = [&] { return QList<QColor>{label.ColourHighlight(), label.ColourShadow(), label.FontColour()}; };
        QCOMPARE(triple(), (QList<QColor>{highlight, shadow, face}));
        QCOMPARE(label.ColourScheme(), L::TColourScheme(scheme));
        // Going to custom afterwards keeps the last scheme's colours as the custom triple.
        label.SetColourScheme(L::csCustom);
        QCOMPARE(triple(), (QList<QColor>{highlight, shadow, face}));
    }

    void aColourSetDirectlyMakesTheSchemeCustomAndStaysInIt()
    {
        TLabelEffect label;
        label.SetColourScheme(L::csGold);
        label.SetColourHighlight(Highlight);
        QCOMPARE(label.ColourScheme(), L::csCustom);
        // Only the colour that was set changes; the face keeps gold's Olive.
        QCOMPARE(label.FontColour(), Olive);
        label.SetColourScheme(L::csSteel);
        label.SetColourScheme(L::csCustom);
        // the steel triple was copied over the custom one
        QCOMPARE(label.ColourHighlight(), Aqua);
        QCOMPARE(label.ColourShadow(), Navy);
        QCOMPARE(label.FontColour(), Teal);

        // A directly set shadow is overwritten by a later scheme too: after text, custom reads
        // Gray, the text scheme's shadow, and not the Shadow set under gold.
        label.SetColourScheme(L::csGold);
        label.SetColourShadow(Shadow);
        label.SetColourScheme(L::csText);
        label.SetColourScheme(L::csCustom);
        QCOMPARE(label.ColourShadow(), Gray);
    }

    // Each row gives a style, the directions and depths it sets, and whether AsButton survives it;
    // only raised and sunken keep it.
    void stylesArePresetsThatEndTheButtonWhereTheySay_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("dirHighlight");
        QTest::addColumn<int>("dirShadow");
        QTest::addColumn<int>("depthHighlight");
        QTest::addColumn<int>("depthShadow");
        QTest::addColumn<bool>("button");
        QTest::newRow("none") << int(L::esNone) << int(L::edNone) << int(L::edNone) << 0 << 0 << false;
        QTest::newRow("custom") << int(L::esCustom) << int(L::edUpLeft) << int(L::edDownRight) << 1 << 1 << false;
        QTest::newRow("raised") << int(L::esRaised) << int(L::edUpLeft) << int(L::edDownRight) << 1 << 1 << true;
        QTest::newRow("sunken") << int(L::esSunken) << int(L::edDownRight) << int(L::edUpLeft) << 1 << 1 << true;
        QTest::newRow("shadow") << int(L::esShadow) << int(L::edNone) << int(L::edDownRight) << 0 << 2 << false;
        QTest::newRow("flying") << int(L::esFlying) << int(L::edDownRight) << int(L::edDownRight) << 1 << 5 << false;
    }
    void stylesArePresetsThatEndTheButtonWhereTheySay()
    {
        QFETCH(int, style);
        QFETCH(int, dirHighlight);
        QFETCH(int, dirShadow);
        QFETCH(int, depthHighlight);
        QFETCH(int, depthShadow);
        QFETCH(bool, button);
        TLabelEffect label;
        // Flying comes first, so every row starts from presets it must replace.
        label.SetEffectStyle(L::esFlying);
        label.SetAsButton(true); // which makes it raised
        QCOMPARE(label.EffectStyle(), L::esRaised);
        label.SetEffectStyle(L::TEffectStyle(style));
        QCOMPARE(int(label.EffectStyle()), style);
        QCOMPARE(int(label.DirectionHighlight()), dirHighlight);
        QCOMPARE(int(label.DirectionShadow()), dirShadow);
        QCOMPARE(label.DepthHighlight(), depthHighlight);
        QCOMPARE(label.DepthShadow(), depthShadow);
        QCOMPARE(label.AsButton(), button);
        // Whatever the style, the colour scheme stays windows.
        QCOMPARE(label.ColourScheme(), L::csWindows);
    }

    void aDepthOrDirectionSetDirectlyMakesTheStyleCustomAndEndsTheButton()
    {
        // Each of the four setters is tried on a fresh button label; any one of them alone drops
        // the style to custom and ends the button.
        for (int part = 0; part < 4; ++part) {
            TLabelEffect label;
            label.SetAsButton(true);
            switch (part) {
            case 0: label.SetDepthShadow(3); break;
            case 1: label.SetDepthHighlight(2); break;
            case 2: label.SetDirectionShadow(L::edDown); break;
            case 3: label.SetDirectionHighlight(L::edLeft); break;
            }
            QCOMPARE(label.EffectStyle(), L::esCustom);
            QVERIFY(!label.AsButton());
        }
    }

    void flyingInTheWindowsSchemeDrawsBothCopiesBlack()
    {
        TLabelEffect label;
        label.SetEffectStyle(L::esFlying);
        QCOMPARE(label.ColourHighlight(), Black);
        QCOMPARE(label.ColourShadow(), Black);
        QCOMPARE(label.ColourScheme(), L::csWindows);
        // Leaving flying brings back the windows highlight, so the two blacks come with the style
        // and not with the scheme.
        label.SetEffectStyle(L::esRaised);
        QCOMPARE(label.ColourHighlight(), White);
    }

    void depthsAndDirectionsStayInTheirRanges()
    {
        TLabelEffect label;
        // Depths are clamped to 0 to 10 and the angle to at most 359: 11 gives 10, -2 gives 0 and
        // 400 gives 359.
        label.SetDepthShadow(11);
        QCOMPARE(label.DepthShadow(), 10);
        label.SetDepthHighlight(-2);
        QCOMPARE(label.DepthHighlight(), 0);
        label.SetAngle(400);
        QCOMPARE(label.Angle(), 359);
    }

    // The three copies by their colours: shadow, highlight, then the face on
    // top, all moved right and down by as much as any copy reaches left or up.
    void theCopiesLieWhereDirectionsAndDepthsPutThem_data()
    {
        // Offsets are measured from the face's corner with no effect. In the up and left row the
        // highlight reaches up 2 and the shadow left 4; the largest reach, 4, moves every copy
        // right and down by 4, giving the highlight (0,-2)+(4,4)=(4,2), the shadow
        // (-4,0)+(4,4)=(0,4) and the face (4,4).
        QTest::addColumn<int>("dirHighlight");
        QTest::addColumn<int>("depthHighlight");
        QTest::addColumn<int>("dirShadow");
        QTest::addColumn<int>("depthShadow");
        QTest::addColumn<QPoint>("highlight");
        QTest::addColumn<QPoint>("shadow");
        QTest::addColumn<QPoint>("face");
        QTest::newRow("raised") << int(L::edUpLeft) << 1 << int(L::edDownRight) << 1 << QPoint(0, 0) << QPoint(2, 2)
                                << QPoint(1, 1);
        QTest::newRow("highlight up-left at 3") << int(L::edUpLeft) << 3 << int(L::edNone) << 0 << QPoint(0, 0)
                                                << QPoint(3, 3) << QPoint(3, 3);
        QTest::newRow("down-right only") << int(L::edDownRight) << 1 << int(L::edDownRight) << 5 << QPoint(1, 1)
                                         << QPoint(5, 5) << QPoint(0, 0);
        QTest::newRow("up and left") << int(L::edUp) << 2 << int(L::edLeft) << 4 << QPoint(4, 2) << QPoint(0, 4)
                                     << QPoint(4, 4);
    }
    void theCopiesLieWhereDirectionsAndDepthsPutThem()
    {
        QFETCH(int, dirHighlight);
        QFETCH(int, depthHighlight);
        QFETCH(int, dirShadow);
        QFETCH(int, depthShadow);
        QFETCH(QPoint, highlight);
        QFETCH(QPoint, shadow);
        QFETCH(QPoint, face);
        // The face's corner with no effect is the origin that each row's offsets are added to.
        TLabelEffect plain;
        Blocks(plain);
        plain.SetEffectStyle(L::esNone);
        Paint(plain);
        const QImage none = Render(plain);
        const QPoint origin = TopLeft(none, Face);
        QVERIFY(origin.x() >= 0);
        QCOMPARE(TopLeft(none, Highlight), QPoint(-1, -1)); // no effect: only the face is seen
        QCOMPARE(TopLeft(none, Shadow), QPoint(-1, -1));

        // each copy alone, the other two drawn in no colour at all
        const struct {
            QColor shadow, highlight, face;
            QColor seen;
            QPoint at;
        } copies[] = {
            {Shadow, Qt::transparent, Qt::transparent, Shadow, shadow},
            {Qt::transparent, Highlight, Qt::transparent, Highlight, highlight},
            {Qt::transparent, Qt::transparent, Face, Face, face},
        };
        // With the other two copies transparent, none can cover the copy being located; in the
        // raised row, for example, the face would otherwise hide the shadow's top left corner.
        for (const auto& copy : copies) {
            TLabelEffect label;
            Blocks(label);
            label.SetDirectionHighlight(L::TEffectDirection(dirHighlight));
            label.SetDepthHighlight(depthHighlight);
            label.SetDirectionShadow(L::TEffectDirection(dirShadow));
            label.SetDepthShadow(depthShadow);
            label.SetColourShadow(copy.shadow);
            label.SetColourHighlight(copy.highlight);
            label.SetFontColour(copy.face);
            QCOMPARE(TopLeft(Render(label), copy.seen), origin + copy.at);
        }
    }

    void aTurnedCaptionTurnsAboutItsPointAndStaysLeftAligned()
    {
        TLabelEffect label;
        // Four blocks make the caption wider than it is tall, so a quarter turn swaps which side
        // is longer.
        Blocks(label, QString(4, QChar(0x2588)));
        label.SetEffectStyle(L::esNone);
        // Centre alignment is set first, so the check below shows that setting an angle replaces
        // it.
        label.SetAlignment(L::taCenter);
        Paint(label);
        const QRect flat = Bounds(Render(label), Face);
        QVERIFY(flat.width() > flat.height());

        label.SetAngle(90);
        QCOMPARE(label.Alignment(), L::taLeftJustify);
        const QRect up = Bounds(Render(label), Face);
        QVERIFY(up.height() > up.width());
        // After the quarter turn, the height matches the unturned width to within one pixel.
        QVERIFY(std::abs(up.height() - flat.width()) <= 1);
        // about (half, half), half being half the caption's width with three blanks
        const int half = QFontMetrics(label.font()).horizontalAdvance(QString(4, QChar(0x2588)) + "   ") / 2;
        // A tolerance of three pixels allows for rounding of half and of the glyph's edges.
        QVERIFY2(std::abs(up.center().x() - half) <= 3 && std::abs(up.center().y() - half) <= 3,
                 qPrintable(QString("centre %1,%2 half %3").arg(up.center().x()).arg(up.center().y()).arg(half)));
        // counter-clockwise: the tops of the letters face left
        label.SetCaption(QString(4, QChar(0x2580))); // upper half blocks
        // Upper half blocks fill only the top of each glyph. Turned counter-clockwise, their
        // pixels keep the full blocks' left edge but cover well under two thirds of their width.
        const QRect tops = Bounds(Render(label), Face);
        QVERIFY(std::abs(tops.left() - up.left()) <= 1);
        QVERIFY(tops.width() < up.width() * 2 / 3);

        // Going back to zero leaves the alignment left justified; centre is not restored.
        label.SetAngle(0);
        QCOMPARE(label.Alignment(), L::taLeftJustify);
    }

    // Transparent, whatever lies beneath shows around the text; opaque, the
    // label's colour covers the client area, or turned only the turned box
    // of its caption grown by 7 and 5.
    void opaqueItCoversItsAreaTurnedOnlyTheCaptionsBox()
    {
        const QColor Beneath(255, 0, 255);
        // The colour is written out again because a member function of a local class cannot use
        // the enclosing function's automatic variable Beneath.
        struct Under : QWidget {
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(255, 0, 255)); }
        } under;
        under.resize(80, 80);
        // Under is the Qt parent, so rendering under draws its fill and then the label over it.
        auto* label = new TLabelEffect(&under);
        Blocks(*label);
        label->SetEffectStyle(L::esNone);
        const auto shown = [&] {
            QImage image(under.size(), QImage::Format_RGB32);
            under.render(&image);
            return image;
        };
        // The far corner shows Ground when the label is opaque and Beneath when it is transparent.
        QCOMPARE(shown().pixelColor(79, 79), Ground);
        label->SetTransparent(true);
        QCOMPARE(shown().pixelColor(79, 79), Beneath);

        label->SetTransparent(false);
        label->SetAngle(90);
        const QFontMetrics metrics(label->font());
        const int half = metrics.horizontalAdvance(label->Caption() + "   ") / 2;
        // The turned caption is centred on (half, half) and runs vertically. Across is half of the
        // font height plus 5 and along is half of the caption's advance plus 7: the half extents
        // of the box grown by 5 and 7.
        const int across = (metrics.height() + 5) / 2, along = (metrics.horizontalAdvance(label->Caption()) + 7) / 2;
        const QImage turned = shown();
        QCOMPARE(turned.pixelColor(79, 79), Beneath);
        // Points one pixel inside two opposite corners of that box show Ground; points two pixels
        // past its right side and its bottom show Beneath, as does the far corner.
        QCOMPARE(turned.pixelColor(half - across + 1, half + along - 1), Ground);
        QCOMPARE(turned.pixelColor(half + across - 1, half - along + 1), Ground);
        QCOMPARE(turned.pixelColor(half + across + 2, half), Beneath);
        QCOMPARE(turned.pixelColor(half, half + along + 2), Beneath);
    }

    void asAButtonItSinksWhileHeldOverIt()
    {
        TLabelEffect label;
        label.SetAutoSize(false);
        label.resize(100, 30);
        label.SetCaption("www");
        label.SetAsButton(true);
        QSignalSpy clicks(&label, &TLabelEffect::OnClick);
        // Out lies 50 pixels past the right side; edge sits exactly at the width and the height.
        const QPoint in(50, 15), out(150, 15), edge(100, 30);

        // A left press inside a button label sinks it.
        Send(label, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(label.EffectStyle(), L::esSunken);
        Send(label, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(label.EffectStyle(), L::esRaised);
        Send(label, QEvent::MouseMove, edge, Qt::NoButton, Qt::LeftButton); // the edge is inside
        QCOMPARE(label.EffectStyle(), L::esSunken);
        Send(label, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(label.EffectStyle(), L::esSunken); // not with shift held
        Send(label, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(label.EffectStyle(), L::esSunken); // nor with another button
        // Releasing over the label raises it and emits OnClick once, and the label stays a button.
        Send(label, QEvent::MouseButtonRelease, in, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(label.EffectStyle(), L::esRaised);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(label.AsButton());

        // released outside: raised by the move, no click
        Send(label, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
        Send(label, QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
        Send(label, QEvent::MouseButtonRelease, out, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(label.EffectStyle(), L::esRaised);
        QCOMPARE(clicks.count(), 1);

        // a disabled button does not sink; neither does a plain label
        label.setEnabled(false);
        Send(label, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(label.EffectStyle(), L::esRaised);
        // Plain is never made a button, so a press leaves its default raised style.
        TLabelEffect plain;
        plain.resize(100, 30);
        Send(plain, QEvent::MouseButtonPress, in, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(plain.EffectStyle(), L::esRaised);
    }
};

// The macro from QtTestMain.h is given the test class; the .moc file included after it holds the
// meta-object code for the Q_OBJECT class defined in this .cpp.
VELOR_QTEST_MAIN(LabelEffectTest)
#include "LabelEffectTest.moc"
