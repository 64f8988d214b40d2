#pragma once
// What the shared helpers reach of a sequence window: its form, its scroll bars, its first row
// and its blinking timer.
namespace forms {
class Control;
class Form;
class Timer;
class VScrollBar;
} // namespace forms

class FenetreDefilante {
public:
    virtual ~FenetreDefilante() = default;
    virtual forms::Form& Formulaire() = 0;
    virtual const forms::Control& BarreHorizontale() const = 0; // AscHor
    virtual forms::VScrollBar& BarreVerticale() = 0;            // AscVer
    virtual const forms::Control& PremiereRangee() const = 0;   // Ligne(0)
    virtual forms::Timer& Minuterie() = 0;                      // Minut
};
