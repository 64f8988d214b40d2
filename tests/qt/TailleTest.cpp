// A change of size of a sub-window, whatever its cause (maximised, restored, minimised and back,
// the main window resized), reaches its form and never moves the model's focus; a Refresh
// paints at once.
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>

#include "Banc.h"
#include "platform/forms/Controls.h"

namespace {

using banc::Traite;

class Enfant : public forms::Form {
public:
    explicit Enfant(forms::Environment& env) : Form(env, "Enfant", forms::FormKind::MdiChild)
    {
        Move(0, 0, 6000, 4500);
        nom.Move(0, 0, 1500, 300);
        nom.SetText("Un nom assez long pour défiler");
        nom.TabIndex = 0;
        texte.Move(0, 600, 1500, 300);
        texte.TabIndex = 1;
        for (forms::TextBox* t : {&nom, &texte})
            t->GotFocus = [this, t] { ++focus[t->Name()]; };
    }
    forms::TextBox nom{*this, "Nom"}, texte{*this, "Texte"};
    std::map<std::string, int> focus;
};

class Taille : public banc::Banc {
protected:
    forms::Form mdi{env, "Principale", forms::FormKind::MdiParent};
    Enfant enfant{env};

    void SetUp() override
    {
        mdi.Move(0, 0, 12000, 9000);
        mdi.Show();
        enfant.Show();
        QApplication::setActiveWindow(renderer.FenetrePrincipale());
        Traite();
        enfant.texte.SetFocus();
        Traite();
        enfant.focus.clear();
    }
    // The boxes' own end of editing runs while their forms are there (the renderer's unloading
    // is tested elsewhere).
    void TearDown() override
    {
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
        Traite();
    }
    QMdiSubWindow* Sous() { return qobject_cast<QMdiSubWindow*>(renderer.Fenetre(enfant)); }
    // What the model knows of the size is what the screen shows.
    void TailleVue()
    {
        double t = renderer.TwipsParPixel();
        EXPECT_EQ(enfant.Width(), Sous()->width() * t);
        EXPECT_EQ(enfant.Height(), Sous()->height() * t);
    }
};

TEST_F(Taille, ChaqueChangementDeTailleArriveAuModeleSansDeplacerLeFocus)
{
    struct Cas {
        const char* quoi;
        std::function<void(QMdiSubWindow*, QMainWindow*)> fait;
        int etat;
    };
    const Cas cas[] = {
        {"agrandie", [](QMdiSubWindow* s, QMainWindow*) { s->showMaximized(); },
         forms::vbMaximized},
        {"la principale plus petite, agrandie",
         [](QMdiSubWindow*, QMainWindow* p) { p->resize(p->width() - 120, p->height() - 90); },
         forms::vbMaximized},
        {"restauree", [](QMdiSubWindow* s, QMainWindow*) { s->showNormal(); }, forms::vbNormal},
        {"reduite puis rendue",
         [](QMdiSubWindow* s, QMainWindow*) {
             s->showMinimized();
             Traite();
             s->showNormal();
         },
         forms::vbNormal},
        {"retrecie", [](QMdiSubWindow* s, QMainWindow*) { s->resize(300, 200); }, forms::vbNormal},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QSize avant = Sous()->size();
        c.fait(Sous(), renderer.FenetrePrincipale());
        Traite();
        if (c.etat == forms::vbMaximized || std::string(c.quoi) == "retrecie") {
            EXPECT_NE(Sous()->size(), avant);
        }
        EXPECT_EQ(enfant.WindowState(), c.etat);
        TailleVue();
        EXPECT_EQ(env.FocusedControl(), &enfant.texte);
        EXPECT_TRUE(enfant.focus.empty());
        auto* nom = Widget<QLineEdit>(enfant.nom);
        EXPECT_FALSE(nom->hasFocus());
        EXPECT_FALSE(nom->hasSelectedText());
        EXPECT_EQ(nom->cursorPosition(), 0);
    }
}

// The user's own Tab and click still move the focus.
TEST_F(Taille, LaToucheTabEtLeClicDeLUtilisateurDeplacentLeFocus)
{
    banc::Touche(Widget(enfant.texte), Qt::Key_Backtab, {}, Qt::ShiftModifier);
    Traite();
    EXPECT_EQ(env.FocusedControl(), &enfant.nom);
    Widget(enfant.texte)->setFocus(Qt::MouseFocusReason);
    Traite();
    EXPECT_EQ(env.FocusedControl(), &enfant.texte);
    EXPECT_EQ(enfant.focus, (std::map<std::string, int>{{"Nom", 1}, {"Texte", 1}}));
}

// The splash's label is painted on its Refresh, before the long work that gives the event
// loop no turn: a window just shown included.
// A box whose GotFocus hands the focus on at once (a name box of protected lines) is drawn as
// a box without the focus: no caret left blinking in it.
TEST_F(Taille, UneBoiteQuiPasseLeFocusNeGardePasDeCurseur)
{
    enfant.nom.GotFocus = [this] {
        ++enfant.focus["Nom"];
        enfant.texte.SetFocus();
    };
    Traite();
    auto* nom = Widget<QLineEdit>(enfant.nom);
    const QImage avant = nom->grab().toImage();
    nom->setFocus(Qt::MouseFocusReason);
    Traite();
    EXPECT_EQ(enfant.focus["Nom"], 1);
    EXPECT_EQ(env.FocusedControl(), &enfant.texte);
    EXPECT_TRUE(Widget(enfant.texte)->hasFocus());
    EXPECT_EQ(nom->grab().toImage(), avant);
}

class Rafraichir : public banc::Banc {};

TEST_F(Rafraichir, UnRefreshPeintAvantDeRendreLaMain)
{
    forms::Form f(env, "DEPART");
    f.Move(0, 0, 4800, 3600);
    forms::Label texte(f, "Texte");
    texte.Move(240, 3000, 4000, 255);
    texte.SetCaption("Initialisation en cours, veuillez patienter...");
    struct Compte : QObject {
        int peintures = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            peintures += e->type() == QEvent::Paint;
            return false;
        }
    } compte;
    f.Show();
    QWidget* toile = renderer.ToileDe(f, nullptr);
    toile->installEventFilter(&compte);
    texte.Refresh();
    EXPECT_GE(compte.peintures, 1);
    const int avant = compte.peintures;
    f.Refresh();
    EXPECT_GT(compte.peintures, avant);
    toile->removeEventFilter(&compte);
}

} // namespace
