/*
 * A dialog of sixteen one-sign combo boxes that edit a phone number or code in place in the image.
 * FormCreate lays out the legend for the number's kind and shows each stored sign. Every change to
 * a box goes through NChange, which stores the typed sign and shows back what was stored.
 */
#include "ui/editor/PhoneNumberDlg.h"

#include "config/ImageCodec.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/Widgets.h"
#include "text/PhoneNumberTexts.h"
#include "ui/editor/Bindings.h"

#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionComboBox>

namespace {

constexpr int ClientWidth = 592;
constexpr int ClientHeight = 155;
// Each box takes BoxPitch pixels, so the sixteen boxes span 576 pixels from BoxX 8 to 584, inside
// the 592-pixel width.
constexpr int BoxPitch = 36;
constexpr int BoxX = 8;
constexpr int ArrowWidth = 12;

// Sixteen boxes share the dialog's width: a narrow drop-down arrow leaves the
// sign room enough to show a bold "W" or "@" whole.
class NarrowArrowStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox)
            return rect;
        const QRect frame = option->rect;
        // The arrow takes the frame's last ArrowWidth + 1 pixels on the right, over the whole
        // height.
        if (sub == SC_ComboBoxArrow)
            return QRect(frame.right() - ArrowWidth, frame.top(), ArrowWidth + 1, frame.height());
        if (sub == SC_ComboBoxEditField)
            return QRect(rect.left(), rect.top(), frame.width() - ArrowWidth - 2 * rect.left(), rect.height());
        return rect;
    }
};

} // namespace

TPhoneNumberDlg::TPhoneNumberDlg(QWidget* parent, const PhoneEdit& edit)
    : QDialog(parent)
    , edit_(edit)
{
    setObjectName("PhoneNumberDlg");
    setFixedSize(ClientWidth, ClientHeight);

    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 5; ++i) {
        Label[i] = NewLabel(this, QString("Label%1").arg(i + 1), QString(), BoxX, 16);
        Label[i]->setFont(bold);
        Label[i]->setForegroundRole(QPalette::Highlight);
    }

    const QStringList signs = CharItems(NumberAlphabet(edit_.PhoneEditKind));
    auto* style = new NarrowArrowStyle;
    // The style is parented to the dialog so it is deleted with it; all sixteen boxes share this
    // one instance.
    style->setParent(this);
    for (int k = 0; k < 16; ++k) {
        N[k] = NewOneCharBox(this, QString("N%1").arg(k + 1), signs, BoxX + BoxPitch * k, 52, BoxPitch,
                             [this, k] { NChange(k); });
        N[k]->setStyle(style);
        N[k]->setFont(bold);
        N[k]->setMaxVisibleItems(16);
    }

    CancelBtn = NewButton(this, "CancelBtn", Q(txt::phoneNumberTexts().CancelBtn), (ClientWidth - 90) / 2, 108, 90, 28);
    CancelBtn->setDefault(true);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    CenterOnScreen(this);
}

void TPhoneNumberDlg::FormCreate()
{
    const auto& t = txt::phoneNumberTexts();
    const bool code = edit_.PhoneEditKind == HexCode;
    const char* const* legend = edit_.PhoneEditKind == ModemNumber ? t.ModemLegend : t.PanelLegend;
    int widths = 0;
    for (int i = 0; i < 5; ++i) {
        Label[i]->setText(Q(legend[i]));
        Label[i]->adjustSize();
        // A hex code has no special signs, so its legend is hidden, though it is still measured
        // and placed.
        Label[i]->setVisible(!code);
        widths += Label[i]->width();
    }
    // spread over the row of boxes, from its first to its last
    const int gap = (BoxPitch * 16 - 2 - widths) / 4;
    for (int i = 0, x = BoxX; i < 5; x += Label[i]->width() + gap, ++i)
        Label[i]->move(x, Label[i]->y());
    // Shown by item, which stores nothing: opening the dialog changes no byte,
    // and a nibble 11 stays the second dot until its box is changed.
    for (int k = 0; k < 16; ++k)
        ShowItem(N[k], NumberSign(edit_.PhoneEditIndex, k));
    setWindowTitle(edit_.PhoneEditCaption);
}

void TPhoneNumberDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    N[0]->setFocus();
}

void TPhoneNumberDlg::NChange(int k)
{
    // The digit that StoreDigit returns is shown back, so the box shows what was stored rather
    // than just what was typed.
    const std::uint8_t d = StoreDigit(edit_.PhoneEditIndex, edit_.PhoneEditKind, TypedSign(N[k]->currentText()), k);
    ShowItem(N[k], d);
}
