#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QString;
class TSpinEdit;

// Bindings between editor controls and the bytes of the image. The image is the
// editor's only state: a binding's writer stores what its control shows the
// moment the control changes, and its filler sets the control from the image.
// Where the byte lives is asked at each call, since the page's item decides it;
// no address means the control edits no byte at the moment (a control that
// several sub-tabs share, while a sub-tab shows it that it does not edit).
using ImageAddress = std::function<std::optional<int>()>;

// A byte that does not move with the item.
inline ImageAddress Fixed(int offset)
{
    return [offset] { return offset; };
}

// The value a spin field's writer stores: the field's minimum while its text
// is empty, else the value it shows (its low 8 bits go into a byte).
int FieldValue(const TSpinEdit& field);

// The sign a one-character box holds: its first character, "0" while the box
// is empty. A character beyond ASCII is a sign of no alphabet (NUL).
char TypedSign(const QString& text);

// A row of check boxes read as bits, the first box the highest bit: eight
// boxes make a byte, twenty-four a zone mask.
std::uint32_t ComposeBits(std::span<QCheckBox* const> boxes);
// Sets the boxes from such bits; a box that changes raises its click event.
void ShowBits(std::span<QCheckBox* const> boxes, std::uint32_t bits);

// A spin field that edits one byte. Its writer follows the field conventions:
// an empty field stores the field's minimum, anything else the low 8 bits of
// the value the field shows (a value typed beyond the range is stored as typed
// until the field is left and falls back to its nearest bound).
class SpinByte : public QObject {
    Q_OBJECT
public:
    // stored(value, empty) runs after every store, for the field's value label;
    // value is the field's value, of which the low bits went into the image.
    using Stored = std::function<void(int value, bool empty)>;

    SpinByte(TSpinEdit* field, ImageAddress at, Stored stored = {});

    // Sets the field from its byte, brought into the field's range. Setting a
    // new text runs the writer; the page runs it again itself in its order.
    void Fill();
    // The writer.
    void Store();

    TSpinEdit* Field() const { return field_; }

protected:
    // A field whose value takes `bytes` bytes, high byte first.
    SpinByte(TSpinEdit* field, ImageAddress at, Stored stored, int bytes);

private:
    TSpinEdit* field_;
    ImageAddress at_;
    Stored stored_;
    int bytes_ = 1;
};

// A spin field that edits a 16-bit value stored high byte first (the numbers
// and ports of the GPRS records), with the conventions of SpinByte on its low
// 16 bits.
class SpinWord : public SpinByte {
    Q_OBJECT
public:
    SpinWord(TSpinEdit* field, ImageAddress at, Stored stored = {})
        : SpinByte(field, std::move(at), std::move(stored), 2)
    {
    }
};

// A row of check boxes that edits the bytes at its address, the first box the
// highest bit: eight boxes one byte, twenty-four a zone mask stored high byte
// first. Every click stores the whole row as the boxes show it; the filler sets
// the boxes from the bytes and stores nothing on the way, so that a row shared
// by several bytes never writes one byte's bits into another.
class BitBoxes : public QObject {
    Q_OBJECT
public:
    // stored() runs after every store, for controls that show the bits.
    using Stored = std::function<void()>;

    BitBoxes(std::span<QCheckBox* const> boxes, ImageAddress at, Stored stored = {});

    void Fill();
    void Store();

private:
    int Bytes() const { return int(boxes_.size()) / 8; }

    std::vector<QCheckBox*> boxes_;
    ImageAddress at_;
    Stored stored_;
    bool filling_ = false;
};
