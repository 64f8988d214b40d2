/*
 * Translates Qt input events into the integer codes the forms model uses, and sets a widget's
 * pointer from such a code or a picture. A key press has two separate answers: CodeTouche
 * identifies the key, by arithmetic or by table, and CodeAscii gives the character it types; one
 * may exist without the other. The modifier and button functions build bit masks that can be
 * combined. Nothing is kept between calls, so they can be made in any order.
 */
#include "platform/qt/Clavier.h"

#include "platform/Cp1252.h"
#include "platform/forms/Keys.h"
#include "platform/qt/Dessin.h"

#include <QCursor>
#include <QPixmap>

namespace platform::qt {

namespace {

struct Correspondance {
    int qt;
    int vb;
};

// Keys whose code cannot be computed from Qt's. Several may share one code: Qt sends Backtab for
// Shift+Tab, and it gives the Tab code.
constexpr Correspondance kTouches[] = {
    {Qt::Key_Backspace, forms::vbKeyBack},
    {Qt::Key_Tab, forms::vbKeyTab},
    {Qt::Key_Backtab, forms::vbKeyTab},
    {Qt::Key_Return, forms::vbKeyReturn},
    {Qt::Key_Enter, forms::vbKeyReturn},
    {Qt::Key_Shift, forms::vbKeyShift},
    {Qt::Key_Control, forms::vbKeyControl},
    {Qt::Key_Alt, forms::vbKeyMenu},
    {Qt::Key_Escape, forms::vbKeyEscape},
    {Qt::Key_Space, forms::vbKeySpace},
    {Qt::Key_PageUp, forms::vbKeyPageUp},
    {Qt::Key_PageDown, forms::vbKeyPageDown},
    {Qt::Key_End, forms::vbKeyEnd},
    {Qt::Key_Home, forms::vbKeyHome},
    {Qt::Key_Left, forms::vbKeyLeft},
    {Qt::Key_Up, forms::vbKeyUp},
    {Qt::Key_Right, forms::vbKeyRight},
    {Qt::Key_Down, forms::vbKeyDown},
    {Qt::Key_Insert, forms::vbKeyInsert},
    {Qt::Key_Delete, forms::vbKeyDelete},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
};

// The numeric keypad has codes of its own.
constexpr Correspondance kPave[] = {
    {Qt::Key_Asterisk, forms::vbKeyMultiply}, {Qt::Key_Plus, forms::vbKeyAdd},
    {Qt::Key_Minus, forms::vbKeySubtract},    {Qt::Key_Period, forms::vbKeyDecimal},
    {Qt::Key_Comma, forms::vbKeyDecimal},     {Qt::Key_Slash, forms::vbKeyDivide},
};

} // namespace

int CodeTouche(const QKeyEvent& e)
{
    int k = e.key();
    // Must come first, since Qt uses the same key value on the keypad and the main keys: Key_5
    // gives vbKeyNumpad0 + 5 here but 53 below, and Key_Minus gives vbKeySubtract here but 189
    // below. Keypad keys not handled here, such as Enter, go on to the general table.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return forms::vbKeyNumpad0 + (k - Qt::Key_0);
        for (auto [qt, vb] : kPave)
            if (k == qt)
                return vb;
    }
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // the same codes
    // The function keys are consecutive on both sides: F3 is vbKeyF1 + 2.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return forms::vbKeyF1 + (k - Qt::Key_F1);
    for (auto [qt, vb] : kTouches)
        if (k == qt)
            return vb;
    return 0;
}

int CodeAscii(const QKeyEvent& e)
{
    QString texte = e.text();
    if (texte.isEmpty())
        return -1;
    char32_t c = texte.at(0).unicode();
    // A character beyond U+FFFF arrives as two units and is joined before the conversion. Only the
    // first character of the text is used.
    if (texte.size() > 1 && texte.at(0).isHighSurrogate())
        c = QChar::surrogateToUcs4(texte.at(0), texte.at(1));
    if (c == 127 || c == u'\t')
        return -1; // Delete has no character; Tab moves the focus
    return UnicodeToCp1252(c);
}

int MasqueVb(Qt::KeyboardModifiers m)
{
    // The parentheses are needed, as | binds tighter than ?:. Other modifiers, such as Meta, add
    // nothing.
    return (m & Qt::ShiftModifier ? forms::vbShiftMask : 0) |
           (m & Qt::ControlModifier ? forms::vbCtrlMask : 0) |
           (m & Qt::AltModifier ? forms::vbAltMask : 0);
}

int BoutonVb(Qt::MouseButtons boutons)
{
    // Takes a set of buttons, so several held together are combined; other buttons give 0.
    return (boutons & Qt::LeftButton ? forms::vbLeftButton : 0) |
           (boutons & Qt::RightButton ? forms::vbRightButton : 0) |
           (boutons & Qt::MiddleButton ? forms::vbMiddleButton : 0);
}

} // namespace platform::qt

namespace platform::qt {

void AppliqueCurseur(QWidget& widget, int pointeur, const Picture& icone)
{
    // Handled before the table, which has no shape for it. A picture that yields no image falls
    // back to the widget's usual pointer.
    if (pointeur == forms::vbCustom) {
        QImage image = ImageDe(icone);
        if (image.isNull())
            widget.unsetCursor();
        else
            widget.setCursor(QCursor(QPixmap::fromImage(image)));
        return;
    }
    // Indexed by the pointer value, 0 to 15: 11 is the wait cursor. Entry 0 only keeps the
    // positions aligned, as the test below excludes it.
    constexpr Qt::CursorShape kFormes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    if (pointeur <= 0 || pointeur >= int(std::size(kFormes)))
        widget.unsetCursor();
    else
        widget.setCursor(kFormes[pointeur]);
}

} // namespace platform::qt
