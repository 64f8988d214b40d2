// Text boxes (one line or several) and rich text boxes.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/forms/Controls.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Aspect;
using forms::Kind;

namespace {

Qt::ScrollBarPolicy Politique(bool montre)
{
    // Never the "as needed" policy: a bar asked for stays visible even when the text fits.
    return montre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

// VB's ScrollBars: 0 none, 1 horizontal, 2 vertical, 3 both; without the horizontal one the
// lines wrap.
template <class Zone> void Defilement(Zone& zone, int scrollBars)
{
    // Shared by QPlainTextEdit and QTextEdit. The wrap mode is left to the callers, as each class
    // has its own enum for it.
    zone.setHorizontalScrollBarPolicy(Politique(scrollBars == 1 || scrollBars == 3));
    zone.setVerticalScrollBarPolicy(Politique(scrollBars == 2 || scrollBars == 3));
}

// Drives one of two widgets, a QLineEdit or a QPlainTextEdit, chosen when the widget is made. The
// text and the selection travel together in both directions, because offsets only make sense for
// the text they were measured in.
class AdaptateurTexte : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        clicSouris_ = doubleClicSouris_ = true;
        // Records which widget is being made; the casts in the other methods depend on it.
        multi_ = modele<forms::TextBox>().MultiLine;
        if (multi_) {
            auto* zone = new QPlainTextEdit(parent);
            // QPlainTextEdit has no signal for typing alone: textChanged also follows
            // setPlainText. QLineEdit has textEdited, which leaves setText out.
            Relie(zone, &QPlainTextEdit::textChanged, [this] { Edite(); });
            Relie(zone, &QPlainTextEdit::cursorPositionChanged, [this] { Choisit(); });
            return zone;
        }
        auto* ligne = new QLineEdit(parent);
        Relie(ligne, &QLineEdit::textEdited, [this] { Edite(); });
        // Both signals are needed, since the caret and the selection can each change without the
        // other.
        Relie(ligne, &QLineEdit::cursorPositionChanged, [this] { Choisit(); });
        Relie(ligne, &QLineEdit::selectionChanged, [this] { Choisit(); });
        return ligne;
    }

    // A QLineEdit cannot turn into a QPlainTextEdit, so a changed MultiLine calls for a new
    // widget. multi_ keeps the old value until Fabrique runs again, which keeps the casts right in
    // between.
    bool ARefaire() const override { return modele<forms::TextBox>().MultiLine != multi_; }

    void InsereCaractere(const QString& c) override
    {
        if (multi_)
            static_cast<QPlainTextEdit*>(widget())->insertPlainText(c);
        else
            static_cast<QLineEdit*>(widget())->insert(c);
        // The multi-line widget reports the insertion through textChanged; calling Edite for it
        // too would report the edit twice.
        if (!multi_)
            Edite(); // insert() does not emit textEdited
    }

    void Propre(Aspect a) override
    {
        auto& t = modele<forms::TextBox>();
        if (a == Aspect::Style)
            multi_ ? StyleZone(t) : StyleLigne(t);
        // Text and Selection share the code below: the offsets can only be applied once the text
        // they refer to is in place, and setting the text moves the caret.
        if (a != Aspect::Text && a != Aspect::Selection)
            return;
        if (multi_) {
            auto* zone = static_cast<QPlainTextEdit*>(widget());
            QString texte = LignesVersQt(t.Text());
            // setPlainText would drop the undo history and the scroll position, so an equal text
            // is not set again.
            if (zone->toPlainText() != texte)
                zone->setPlainText(texte);
            zone->setTextCursor(CurseurDe(zone->document(), t.Text(), t.SelStart(), t.SelLength()));
        } else {
            auto* ligne = static_cast<QLineEdit*>(widget());
            QString texte = EnQString(t.Text());
            if (ligne->text() != texte)
                ligne->setText(texte);
            // A selection leaves the caret at its end; with no length only the caret is placed.
            // Offsets go to QLineEdit as they are, without the translation the multi-line widget
            // needs.
            if (t.SelLength() > 0)
                ligne->setSelection(t.SelStart(), t.SelLength());
            else
                ligne->setCursorPosition(t.SelStart());
        }
    }

private:
    void StyleLigne(const forms::TextBox& t)
    {
        auto* ligne = static_cast<QLineEdit*>(widget());
        ligne->setReadOnly(t.Locked);
        // Zero or less means no limit in the model; 32767 is QLineEdit's own default.
        ligne->setMaxLength(t.MaxLength > 0 ? t.MaxLength : 32767);
        // Only whether PasswordChar is empty counts here; the mask character drawn is Qt's.
        ligne->setEchoMode(t.PasswordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
        ligne->setFrame(t.BorderStyle == 1);
        ligne->setAlignment(t.Alignment == 1   ? Qt::AlignRight
                            : t.Alignment == 2 ? Qt::AlignHCenter
                                               : Qt::AlignLeft);
    }

    void StyleZone(const forms::TextBox& t)
    {
        auto* zone = static_cast<QPlainTextEdit*>(widget());
        zone->setReadOnly(t.Locked);
        zone->setFrameShape(t.BorderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        Defilement(*zone, t.ScrollBars);
        // Follows the horizontal bar: with ScrollBars 1 or 3 long lines run on and scroll, with 0
        // or 2 they wrap at the widget's width.
        zone->setLineWrapMode(t.ScrollBars == 1 || t.ScrollBars == 3 ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
    }

    // Reads the widget as the model sees it: the text, then the start and length of the selection.
    std::pair<std::string, std::pair<int, int>> Etat() const
    {
        if (multi_) {
            auto* zone = static_cast<QPlainTextEdit*>(widget());
            std::string texte = LignesDepuisQt(zone->toPlainText());
            return {texte, SelectionDe(zone->textCursor(), texte)};
        }
        auto* ligne = static_cast<QLineEdit*>(widget());
        // selectionStart() is -1 when nothing is selected, so the caret stands in. In "abcd", the
        // caret after "b" gives 2 and 0; with "bc" selected, 1 and 2.
        int debut = ligne->hasSelectedText() ? ligne->selectionStart() : ligne->cursorPosition();
        return {DepuisQString(ligne->text()), {debut, int(ligne->selectedText().size())}};
    }

    void Edite()
    {
        // Text and selection are read before the model is called, and go in one call so the model
        // never holds offsets for another text.
        auto [texte, selection] = Etat();
        Utilisateur(
            [&](forms::Control& c) {
                static_cast<forms::TextBox&>(c).UserEdited(texte, selection.first,
                                                           selection.second);
            },
            {Aspect::Text});
    }

    void Choisit()
    {
        auto [texte, selection] = Etat();
        // Typing moves the caret as well. If that signal arrives before the text's, the model
        // still has the old text and the new offsets would not fit it.
        if (texte != modele<forms::TextBox>().Text())
            return; // the edit itself reports it
        Utilisateur([&](forms::Control& c) {
            static_cast<forms::TextBox&>(c).UserSelect(selection.first, selection.second);
        });
    }

    // True when widget() is a QPlainTextEdit, false when it is a QLineEdit.
    bool multi_ = false;
};

// Shows a text with formatted runs. It keeps a copy of what the widget last displayed, so the
// costly rebuild of the document happens only when the text, runs, font or colour differ from it.
class AdaptateurRiche : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        clicSouris_ = doubleClicSouris_ = true;
        auto* zone = new QTextEdit(parent);
        // Pasted text loses its formatting, so what is displayed comes from the model's runs
        // alone.
        zone->setAcceptRichText(false);
        Relie(zone, &QTextEdit::textChanged, [this] { Edite(); });
        Relie(zone, &QTextEdit::cursorPositionChanged, [this] { Choisit(); });
        return zone;
    }

    void InsereCaractere(const QString& c) override
    {
        // textChanged reports this insertion, so Edite is not called here.
        static_cast<QTextEdit*>(widget())->insertPlainText(c);
    }

    void Propre(Aspect a) override
    {
        auto& r = modele<forms::RichTextBox>();
        auto* zone = static_cast<QTextEdit*>(widget());
        switch (a) {
        case Aspect::Style:
            zone->setReadOnly(r.Locked);
            Defilement(*zone, r.ScrollBars);
            zone->setLineWrapMode(r.ScrollBars == 1 || r.ScrollBars == 3 ? QTextEdit::NoWrap
                                                                         : QTextEdit::WidgetWidth);
            break;
        case Aspect::Font:
        case Aspect::Colors:
        case Aspect::Text:
            // A long text is laid out again at each document: only when something changed.
            if (fait_ && r.Text() == montre_ && r.Runs() == runs_ && r.GetFont() == police_ &&
                r.ForeColor() == couleur_)
                break;
            // Rebuilding loses the caret, hence the fall through to Selection. When nothing
            // changed, the break above leaves the caret alone too.
            Document(r, *zone);
            [[fallthrough]];
        case Aspect::Selection:
            zone->setTextCursor(CurseurDe(zone->document(), r.Text(), r.SelStart(), r.SelLength()));
            break;
        default:
            break;
        }
    }

private:
    // The text in the control's font and colour, then each run's formatting over it.
    void Document(const forms::RichTextBox& r, QTextEdit& zone)
    {
        // Remembers what is about to be drawn, for the comparison in Propre. A new property that
        // affects the drawing needs a copy here and a test there.
        montre_ = r.Text();
        runs_ = r.Runs();
        police_ = r.GetFont();
        couleur_ = r.ForeColor();
        fait_ = true;
        zone.document()->setDefaultFont(PoliceQt(r.GetFont()));
        zone.clear();
        // The base format holds only the colour; the font comes from the document's default, which
        // is why that is set first.
        QTextCharFormat base;
        base.setForeground(CouleurQt(r.ForeColor()));
        QTextCursor(zone.document()).insertText(LignesVersQt(r.Text()), base);
        for (const forms::RichTextBox::Run& run : r.Runs()) {
            QTextCharFormat f;
            // Weight, italic and underline are set even when false, so a run can be plain inside a
            // bold control font. Where runs overlap, the later one wins, since each is merged over
            // the text.
            f.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.Italic);
            f.setFontUnderline(run.Underline);
            f.setForeground(CouleurQt(run.Couleur));
            if (!run.FontName.empty() || run.FontSize > 0) {
                // Starts from the control's font so that a run may give only one of the two: with
                // a 9 point control font, a FontSize of 14 and no FontName keep the family and
                // change the size.
                Font police = r.GetFont();
                if (!run.FontName.empty())
                    police.Name = run.FontName;
                if (run.FontSize > 0)
                    police.Size = run.FontSize;
                QFont qf = PoliceQt(police);
                f.setFontFamilies({qf.family()});
                f.setFontPointSize(qf.pointSizeF());
            }
            CurseurDe(zone.document(), r.Text(), run.Start, run.Length).mergeCharFormat(f);
        }
    }

    void Edite()
    {
        auto* zone = static_cast<QTextEdit*>(widget());
        std::string texte = LignesDepuisQt(zone->toPlainText());
        int debut = SelectionDe(zone->textCursor(), texte).first;
        // Set before the model is told, since the widget already shows this text. If the model
        // ends up with the same text and no runs, Propre finds nothing to redraw and typing is not
        // disturbed; if it has runs, they differ from the empty runs_ and the document is rebuilt.
        montre_ = texte;
        runs_.clear();
        Utilisateur([&](forms::Control& c) {
            static_cast<forms::RichTextBox&>(c).UserEdited(texte, debut);
        });
    }

    void Choisit()
    {
        auto* zone = static_cast<QTextEdit*>(widget());
        std::string texte = LignesDepuisQt(zone->toPlainText());
        // As for text boxes, offsets measured in a text the model does not have yet are not
        // reported; Edite passes the caret along with the text.
        if (texte != modele<forms::RichTextBox>().Text())
            return;
        auto selection = SelectionDe(zone->textCursor(), texte);
        Utilisateur([&](forms::Control& c) {
            static_cast<forms::RichTextBox&>(c).UserSelect(selection.first, selection.second);
        });
    }

    // The text on display, either drawn by Document or typed by the user.
    std::string montre_;
    std::vector<forms::RichTextBox::Run> runs_;
    Font police_;
    Color couleur_{};
    // False until the first Document. Without it, a control whose values equal these initial ones
    // would never receive its font.
    bool fait_ = false;
};

} // namespace

// Returns null for a kind that is not a text control; the caller must test for it.
Adaptateur* AdaptateurDeTexte(Renderer& renderer, forms::Control& control)
{
    switch (control.kind()) {
    case Kind::TextBox:
        return new AdaptateurTexte(renderer, control);
    case Kind::RichTextBox:
        return new AdaptateurRiche(renderer, control);
    default:
        return nullptr;
    }
}

// Builds a Qt selection from the model's start and length; texte must be the text the document
// shows, or the translated positions point elsewhere.
QTextCursor CurseurDe(QTextDocument* document, std::string_view texte, int debut, int longueur)
{
    QTextCursor curseur(document);
    // characterCount() includes the final paragraph mark, so "abc" counts 4 and its last valid
    // position is 3. Qt ignores a position beyond that, so both ends are brought back to it.
    int fin = document->characterCount() - 1;
    curseur.setPosition(std::min(fin, PositionVersQt(texte, debut)));
    // The first setPosition moved the anchor too; KeepAnchor leaves it there, and the caret ends
    // at the end of the selection.
    curseur.setPosition(std::min(fin, PositionVersQt(texte, debut + longueur)),
                        QTextCursor::KeepAnchor);
    return curseur;
}

std::pair<int, int> SelectionDe(const QTextCursor& curseur, std::string_view texte)
{
    // The inverse of CurseurDe. selectionStart() is the lower end whichever way the user dragged,
    // and equals the end when nothing is selected. Each end is translated before subtracting,
    // because a length counted in Qt positions need not be the model's.
    int debut = PositionDepuisQt(texte, curseur.selectionStart());
    int fin = PositionDepuisQt(texte, curseur.selectionEnd());
    return {debut, fin - debut};
}

} // namespace platform::qt
