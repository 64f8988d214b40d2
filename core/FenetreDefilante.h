#pragma once
// What the shared helpers reach of a window they place (its form and its size-watching timer)
// and of a sequence window (its scroll bars, its first row).
namespace forms {
class Control;
class Form;
class Timer;
class VScrollBar;
} // namespace forms

// A window SuperposeFenetres places: the sequence windows and the restriction map.
class FenetrePlacable {
public:
    virtual ~FenetrePlacable() = default;
    virtual forms::Form& Formulaire() = 0;
    virtual forms::Timer& Minuterie() = 0; // Minut
};

class FenetreDefilante : public FenetrePlacable {
public:
    virtual const forms::Control& BarreHorizontale() const = 0; // AscHor
    virtual forms::VScrollBar& BarreVerticale() = 0;            // AscVer
    virtual const forms::Control& PremiereRangee() const = 0;   // Ligne(0)
};
