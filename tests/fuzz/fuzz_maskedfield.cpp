// Lurvik: a pacer for square breathing. SPDX-License-Identifier: MIT
//
// libFuzzer target: arbitrary editing of a length field, then the conversion
// of what it holds. The field must always hold three positions of digits and
// blanks, and the conversion must either give 0..999 or say why not.
#include "Conversions.h"
#include "Errors.h"
#include "MaskedField.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Hands out the fuzzer's bytes front to back. Once they run out, byte() gives 0 instead of reading
// past the end, so a step cut short still completes. The bytes are borrowed and must outlive the
// object.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Aborts, which libFuzzer takes as a crash and saves the input for.
void fail(const char* why, const QString& text)
{
    std::fprintf(stderr, "%s: [%s]\n", why, qPrintable(text));
    std::abort();
}

// sendEvent() delivers at once, without the event loop, so the field has handled both events when
// this returns.
void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &up);
}

// Takes up to 7 bytes: a first byte of 10 asks for 10 % 8 = 2. Malformed UTF-8 becomes replacement
// characters, so the field meets those too.
QString someText(Input& in)
{
    QByteArray bytes;
    for (int n = in.byte() % 8; n > 0; --n)
        bytes.append(static_cast<char>(in.byte()));
    return QString::fromUtf8(bytes);
}

void checkInvariants(const lurvik::MaskedField& field)
{
    const QString text = field.maskedText();
    if (text.size() != 3)
        fail("not three positions", text);
    for (const QChar c : text) {
        if (c != u' ' && (c < u'0' || c > u'9'))
            fail("not a digit or blank", text);
    }
    const std::string held = field.currentText();
    try {
        const std::int32_t value = lurvik::parseInteger(held);
        if (value < 0 || value > 999)
            fail("out of range", text);
    } catch (const lurvik::Error& error) {
        // A refusal is a valid outcome, but its message must quote exactly the text that was
        // parsed.
        if (std::string(error.what()) != "'" + held + "' is not a valid integer value")
            fail("wrong message", QString::fromUtf8(error.what()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when constructed; this
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never deleted: the widgets of every later input need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    // A new field for each input, so that a failure can be replayed from its bytes alone.
    lurvik::MaskedField field;
    field.setEditMask(QStringLiteral("!999;1;_"));
    field.setMaxLength(3);
    field.setMaskedText(QStringLiteral(" 10"));
    while (!in.empty()) {
        switch (in.byte() % 12) {
        case 0:
            // Key and text draw separate bytes and may disagree, such as Key_3 carrying "7".
            press(&field, Qt::Key_0 + in.byte() % 10, Qt::NoModifier, QString(QChar(u'0' + in.byte() % 10)));
            break;
        case 1: {
            // Any UTF-16 unit can come up, control characters and lone surrogates included.
            const char16_t typed = static_cast<char16_t>(in.byte() | (in.byte() << 8));
            press(&field, Qt::Key_unknown, Qt::NoModifier, QString(QChar(typed)));
            break;
        }
        case 2:
            press(&field, Qt::Key_Backspace);
            break;
        case 3:
            press(&field, Qt::Key_Delete);
            break;
        case 4:
            press(&field, in.byte() % 2 ? Qt::Key_Left : Qt::Key_Right,
                  in.byte() % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 5:
            press(&field, in.byte() % 2 ? Qt::Key_Home : Qt::Key_End);
            break;
        case 6:
            press(&field, Qt::Key_A, Qt::ControlModifier);
            break;
        case 7:
            // What a paste does with the clipboard's text.
            field.insert(someText(in));
            break;
        case 8:
            // 0 to 4, so one past the end of the three positions is tried too.
            field.setCursorPosition(in.byte() % 5);
            break;
        case 9:
            // The second argument runs from -1 to 2, covering negative and empty lengths.
            field.setSelection(in.byte() % 4, in.byte() % 4 - 1);
            break;
        case 10:
            field.setMaskedText(someText(in));
            break;
        case 11:
            press(&field, Qt::Key_Z, Qt::ControlModifier);
            break;
        }
        // Checked after every step, so the abort comes at the first one that breaks a rule.
        checkInvariants(field);
    }
    return 0;
}
