/*
 * Builds the fixed-size About dialog. It holds a bevelled panel with a painted keypad picture, a
 * large product caption, three plain text lines, and a gold, button-like label whose click opens
 * the web address through the shell. An OK button accepts the dialog. The constructor places every
 * widget with absolute coordinates, then FormCreate fills the captions from the localized about
 * texts and the fixed strings at the top. The window is centred last. Helpers in the anonymous
 * namespace share the label setup, so each caption differs only in effect, colours and font.
 */
#include "ui/AboutBox.h"

#include "controls/LabelEffect.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Utf8Text.h"
#include "text/AboutTexts.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <qdrawutil.h>

namespace {

// The same in both editions.
constexpr char Product[] = "VELOR";
constexpr char Rights[] = "© 2018 VELOR";
constexpr char Date[] = "December, 2018";
constexpr char WebLabel[] = "velor.example";
constexpr char WebAddress[] = "https://velor.example/";

// A panel with a lowered outer and a raised inner bevel.
class BevelPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Paints two one-pixel shade panels, a sunken one over the whole rect and a raised one inside
    // it. QFrame's own painting is not called, so any frame shape set on this panel is not drawn.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        qDrawShadePanel(&p, rect(), palette(), true, 1);
        // Shrinks each side by one pixel: for the 297x161 panel the inner bevel is 295x159 at
        // (1,1).
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// Our picture of the product: a panel's keypad with its display and keys.
QPixmap KeypadPicture()
{
    // Coordinates here are in a 200x150 space; the label that shows the picture scales it down
    // into 129x97.
    QPixmap picture(200, 150);
    picture.fill(QColor(24, 40, 88));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.setBrush(QColor(214, 214, 206));
    p.drawRoundedRect(QRectF(40, 8, 120, 134), 10, 10);
    p.setPen(QPen(QColor(40, 60, 40), 1));
    p.setBrush(QColor(150, 190, 110));
    p.drawRect(QRectF(52, 20, 96, 26));
    QFont lcd("DejaVu Sans Mono");
    lcd.setPixelSize(15);
    lcd.setBold(true);
    p.setFont(lcd);
    p.setPen(QColor(30, 50, 30));
    p.drawText(QRectF(52, 20, 96, 26), Qt::AlignCenter, "VELOR");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 0));
    p.drawEllipse(QPointF(60, 56), 4, 4);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(74, 56), 4, 4);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(245, 245, 240));
    // Draws four rows of three keys, each 24x13, stepping 30 pixels across and 18 down. The last
    // key sits at (118,120) and ends at (142,133), inside the body rectangle that spans x 40 to
    // 160 and y 8 to 142.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRoundedRect(QRectF(58 + 30 * column, 66 + 18 * row, 24, 13), 3, 3);
    return picture;
}

// Creates a centred TLabelEffect child at the given geometry with auto-size off; callers then
// choose its effect, colours and font.
TLabelEffect* NewLabelEffect(QWidget* parent, const QString& name, int x, int y, int width, int height)
{
    auto* label = new TLabelEffect(parent);
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->setGeometry(x, y, width, height);
    label->SetAlignment(TLabelEffect::taCenter);
    return label;
}

// Sizes the font in pixels rather than points, so the text height does not change with screen DPI;
// the style hint lets Qt pick a similar family when the named one is missing.
QFont Face(const char* family, QFont::StyleHint hint, int pixels, bool bold)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The version, rights and date lines: plain black text.
TLabelEffect* NewLine(QWidget* parent, const QString& name, int y)
{
    // The three lines share x 144, width 144 and height 13; callers place them 18 pixels apart, at
    // 52, 70 and 88.
    TLabelEffect* label = NewLabelEffect(parent, name, 144, y, 144, 13);
    label->SetEffectStyle(TLabelEffect::esNone);
    label->SetFontColour(Qt::black);
    label->setFont(Face("MS Sans Serif", QFont::SansSerif, 11, false));
    return label;
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the dialog without minimize or
// maximize buttons.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutBox");
    // The OK button at y 180, 25 high, ends at 205, inside the fixed 213-pixel height.
    setFixedSize(312, 213);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 297, 161);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 129, 97);
    Image1->setScaledContents(true);
    Image1->setPixmap(KeypadPicture());

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 112, 280, 3);

    LabelEffect2 = NewLabelEffect(Panel1, "LabelEffect2", 144, 6, 144, 42);
    LabelEffect2->SetEffectStyle(TLabelEffect::esSunken);
    LabelEffect2->SetColourHighlight(Qt::white);
    LabelEffect2->SetColourShadow(Qt::black);
    LabelEffect2->SetFontColour(Qt::blue);
    LabelEffect2->setFont(Face("Times New Roman", QFont::Serif, 37, true));

    LabelEffect3 = NewLine(Panel1, "LabelEffect3", 52);
    LabelEffect4 = NewLine(Panel1, "LabelEffect4", 70);
    LabelEffect5 = NewLine(Panel1, "LabelEffect5", 88);

    // The web label starts at y 114, just below the 3-pixel separator line at y 112.
    LabelEffect1 = NewLabelEffect(Panel1, "LabelEffect1", 8, 114, 281, 36);
    LabelEffect1->SetColourScheme(TLabelEffect::csGold);
    LabelEffect1->SetEffectStyle(TLabelEffect::esRaised);
    LabelEffect1->SetAsButton(true);
    LabelEffect1->setFont(Face("Times New Roman", QFont::Serif, 32, true));
    LabelEffect1->setCursor(Qt::WhatsThisCursor);
    connect(LabelEffect1, &TLabelEffect::OnClick, this, &TAboutBox::LabelEffect1Click);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(123, 180, 75, 25);
    // As the default button, OK is pressed by Enter, which accepts and closes the dialog.
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // FormCreate needs every label created above, since it sets their captions; centring comes
    // after setFixedSize so it uses the final size.
    FormCreate();
    CenterOnScreen(this);
}

// Only the title and the version come from the localized texts; the product, rights, date and web
// label come from the constants at the top.
void TAboutBox::FormCreate()
{
    const auto& t = txt::aboutTexts();
    setWindowTitle(Q(t.Caption));
    LabelEffect2->SetCaption(Q(Product));
    LabelEffect3->SetCaption(Q(t.Version));
    LabelEffect4->SetCaption(Q(Rights));
    LabelEffect5->SetCaption(Q(Date));
    LabelEffect1->SetCaption(Q(WebLabel));
}

// Nothing is said when no browser opens it.
void TAboutBox::LabelEffect1Click() { platform::ShellOpen(Q(WebAddress)); }
