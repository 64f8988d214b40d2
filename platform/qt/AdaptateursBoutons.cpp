// Buttons of every kind, scroll bars, the up-down arrows and the toolbar.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/forms/Controls.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Dessin.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Aspect;
using forms::Kind;

namespace {

// The width a button's caption has: a check box or an option button gives up the room of its
// box or circle.
int LargeurLegende(const QAbstractButton& bouton)
{
    // A push button has no indicator, so 8 pixels are set aside for its frame: a width of 80
    // leaves 72 for the caption.
    if (qobject_cast<const QPushButton*>(&bouton))
        return bouton.width() - 8;
    const bool boite = qobject_cast<const QCheckBox*>(&bouton) != nullptr;
    const QStyle* style = bouton.style();
    // The style is asked for its own sizes, since they change with the platform and theme. With a
    // 13-pixel box and a spacing of 6, a check box 100 wide leaves 100 - 13 - 6 - 2 = 79. The
    // result can be zero or negative on a very narrow button; Replie then leaves the caption
    // alone.
    const int indicateur = style->pixelMetric(
        boite ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, &bouton);
    const int espace = style->pixelMetric(boite ? QStyle::PM_CheckBoxLabelSpacing
                                                : QStyle::PM_RadioButtonLabelSpacing,
                                          nullptr, &bouton);
    return bouton.width() - indicateur - espace - 2;
}

// A caption too wide for its button goes on as many lines as the button's height holds, cut
// between words; Qt would show it cut (at both ends on a push button, at the right on a box).
QString Replie(const QString& legende, const QAbstractButton& bouton)
{
    const QFontMetrics mesures(bouton.font());
    const int largeur = LargeurLegende(bouton);
    // The text as shown: an access-key "&" takes no room. A plain loop, not a regular
    // expression, whose compiled matcher valgrind cannot follow.
    auto visible = [](const QString& t) {
        // The first "&" of a pair is kept and the second, which no "&" follows, is dropped:
        // "&Save" measures as "Save" and "A && B" as "A & B".
        QString vu;
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] != u'&' || (i + 1 < t.size() && t[i + 1] == u'&'))
                vu += t[i];
        return vu;
    };
    // The caption stays whole when it has no space to break at, when it already fits, or when the
    // button cannot hold two lines. With a line spacing of 15, a button less than 34 pixels high
    // is left as it is.
    if (largeur <= 0 || !legende.contains(u' ') ||
        mesures.horizontalAdvance(visible(legende)) <= largeur ||
        bouton.height() < 2 * mesures.lineSpacing() + 4)
        return legende;
    // Greedy filling: a word joins the last line while the result fits, else it opens a new one.
    // If "Save all" fits and "Save all files" does not, the result is "Save all" over "files". A
    // single word wider than the button gets a line to itself and is not split. Runs of spaces
    // shrink to one, as empty parts are skipped.
    QStringList lignes;
    for (const QString& mot : legende.split(u' ', Qt::SkipEmptyParts)) {
        if (!lignes.isEmpty() &&
            mesures.horizontalAdvance(visible(lignes.back() + u' ' + mot)) <= largeur)
            lignes.back() += u' ' + mot;
        else
            lignes.append(mot);
    }
    return lignes.join(u'\n');
}

// A graphical button shows its picture centred at the top and its caption under it, as such
// buttons are drawn for the program; Qt's push button puts the picture beside the caption and
// cuts the caption of a narrow button.
class BoutonImage : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // With just a picture or just a caption there is nothing to stack, so Qt's own painting is
        // used.
        if (icon().isNull() || text().isEmpty()) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter peintre(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The bevel is the frame and background without the label; drawing the whole button would
        // also paint Qt's side-by-side picture and caption beneath these.
        peintre.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect zone = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QFontMetrics mesures(font());
        // The line breaks that Replie put in the caption are counted here, so a wrapped caption
        // moves the picture up to make room.
        const int hauteurTexte = int(text().count(u'\n') + 1) * mesures.lineSpacing();
        const QSize taille = iconSize();
        // Picture and caption are centred as one block. In a zone 60 high, a picture of 32 and one
        // line of 15 leave 13, so the block starts 6 pixels down. When they do not fit, it starts
        // at the top of the zone and the picture stays visible.
        const int haut =
            zone.top() + std::max(0, (zone.height() - hauteurTexte - taille.height()) / 2);
        const QRect image(zone.left() + (zone.width() - taille.width()) / 2, haut, taille.width(),
                          taille.height());
        // These modes and states must match those under which IconeDe files its pictures: the
        // pressed one is under Active and On, the greyed one under Disabled with either state.
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                                 : isDown()   ? QIcon::Active
                                              : QIcon::Normal;
        icon().paint(&peintre, image, Qt::AlignCenter, mode, isChecked() ? QIcon::On : QIcon::Off);
        // The caption takes the room left under the picture, but at least its own height, so a
        // tall picture does not squeeze it to nothing.
        const QRect texte(zone.left(), image.bottom() + 1, zone.width(),
                          std::max(hauteurTexte, zone.bottom() - image.bottom()));
        style()->drawItemText(&peintre, texte,
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
};

// Check boxes, option buttons and command buttons: a caption, a picture, a click.
class AdaptateurBouton : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    // The style is noted before the widget is chosen, because the class of the widget depends on
    // it and ARefaire later compares against it.
    QWidget* Fabrique(QWidget* parent) override
    {
        forms::Control& c = *control();
        style_ = StyleModele();
        QAbstractButton* bouton;
        if (c.kind() == Kind::CommandButton || style_ == 1) {
            auto* b = new BoutonImage(parent);
            // In a dialog Qt would otherwise let a focused push button take over Enter as the
            // default. Here the model's Default decides, through setDefault in Propre.
            b->setAutoDefault(false);
            // A graphical check box or option button is a push button that stays down while it is
            // on.
            b->setCheckable(c.kind() != Kind::CommandButton);
            bouton = b;
        } else if (c.kind() == Kind::CheckBox) {
            bouton = new QCheckBox(parent);
        } else {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false); // the model clears the others
            bouton = r;
        }
        // Qt emits clicked for a click but not for setChecked, so mirroring a value does not come
        // back as a user action. By then Qt has already toggled the widget; Value is mirrored back
        // so that it shows what the model settled on.
        Relie(bouton, &QAbstractButton::clicked,
              [this] { Utilisateur([](forms::Control& c) { c.UserClick(); }, {Aspect::Value}); });
        return bouton;
    }

    // The Style changed since Fabrique: a box and a push button are different Qt classes, so the
    // widget cannot simply be restyled.
    bool ARefaire() const override { return StyleModele() != style_; }

    Roles RolesDeCouleur() const override
    {
        // A push button paints its own face from the Button role. A check box or option button
        // draws no background, so it asks for its Window colour to be filled in.
        if (qobject_cast<QPushButton*>(widget()))
            return {QPalette::Button, QPalette::ButtonText, false};
        return {QPalette::Window, QPalette::WindowText, true};
    }

    void Propre(Aspect a) override
    {
        auto* bouton = static_cast<QAbstractButton*>(widget());
        switch (a) {
        case Aspect::Caption:
        case Aspect::Geometry:
        case Aspect::Font:
            // A caption wraps at its button's width, so its size and font count too.
            bouton->setText(Replie(EnQString(Legende()), *bouton));
            break;
        case Aspect::Picture:
        case Aspect::Style:
            Images(*bouton);
            // Default has no aspect of its own here and is refreshed along with Picture and Style.
            // The kind is tested as well as the class, because graphical check boxes are push
            // buttons too and have no such property.
            if (auto* b = qobject_cast<QPushButton*>(bouton);
                b && control()->kind() == Kind::CommandButton)
                b->setDefault(modele<forms::CommandButton>().Default);
            break;
        case Aspect::Value:
            Valeur(*bouton);
            break;
        default:
            break;
        }
    }

private:
    // The default branch casts to CommandButton without a check; that holds because
    // AdaptateurDeBouton creates this class for just three kinds and the other two are handled
    // above.
    int StyleModele() const
    {
        switch (control()->kind()) {
        case Kind::CheckBox:
            return modele<forms::CheckBox>().Style;
        case Kind::OptionButton:
            return modele<forms::OptionButton>().Style;
        default:
            return modele<forms::CommandButton>().Style;
        }
    }

    const std::string& Legende() const
    {
        switch (control()->kind()) {
        case Kind::CheckBox:
            return modele<forms::CheckBox>().Caption();
        case Kind::OptionButton:
            return modele<forms::OptionButton>().Caption();
        default:
            return modele<forms::CommandButton>().Caption();
        }
    }

    // Only the graphical style shows pictures.
    void Images(QAbstractButton& bouton) const
    {
        QIcon icone;
        Picture normale;
        // The test uses the style the present widget was built with, not the model's current one.
        // In the standard style the icon stays null, which clears any earlier picture.
        if (style_ == 1) {
            switch (control()->kind()) {
            case Kind::CheckBox: {
                auto& c = modele<forms::CheckBox>();
                normale = c.Picture();
                icone = IconeDe(normale, c.DownPicture, c.DisabledPicture);
                break;
            }
            case Kind::OptionButton:
                normale = modele<forms::OptionButton>().Picture;
                icone = IconeDe(normale);
                break;
            default: {
                auto& c = modele<forms::CommandButton>();
                normale = c.Picture();
                icone = IconeDe(normale, {}, c.DisabledPicture);
                break;
            }
            }
        }
        bouton.setIcon(icone);
        // The icon size is the picture's own, so it is drawn without scaling. Without a picture
        // the previous size stays, which has no effect as there is no icon to draw.
        if (!normale.Vide())
            bouton.setIconSize(TailleDe(normale));
    }

    void Valeur(QAbstractButton& bouton) const
    {
        if (control()->kind() == Kind::OptionButton) {
            bouton.setChecked(modele<forms::OptionButton>().Value());
        } else if (control()->kind() == Kind::CheckBox) {
            int v = modele<forms::CheckBox>().Value();
            if (auto* c = qobject_cast<QCheckBox*>(&bouton)) {
                // The third state is allowed just while the model holds 2. Left on, it would make
                // Qt's own toggle go from unticked to greyed on a click, instead of from unticked
                // to ticked.
                c->setTristate(v == 2);
                c->setCheckState(v == 1   ? Qt::Checked
                                 : v == 2 ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
            } else {
                bouton.setChecked(v == 1); // pressed while ticked
            }
        }
    }

    // The model's Style when the widget was built; it tells ARefaire that a rebuild is due and
    // Images whether pictures apply.
    int style_ = 0;
};

// A scroll bar whose model may run backwards (Min above Max), which Qt's range cannot express
// directly.
class AdaptateurDefilement : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* barre = new QScrollBar(
            control()->kind() == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
        // A drag scrolls; its release, an arrow or a page click changes.
        Relie(barre, &QScrollBar::valueChanged, [this, barre](int v) {
            // The slider state is read before the model is called, since a handler there may
            // remove the control and its widget.
            bool glisse = barre->isSliderDown();
            Utilisateur([&](forms::Control& c) {
                auto& b = static_cast<forms::ScrollBar&>(c);
                glisse ? b.UserScroll(v) : b.UserChange(v);
            });
        });
        // During the drag the model received UserScroll calls; this ends it with one UserChange
        // carrying the final value. Without it a drag would end with no change reported, as
        // valueChanged does not fire again on release.
        Relie(barre, &QScrollBar::sliderReleased, [this, barre] {
            int v = barre->value();
            Utilisateur(
                [&](forms::Control& c) { static_cast<forms::ScrollBar&>(c).UserChange(v); });
        });
        return barre;
    }

    void Propre(Aspect a) override
    {
        auto& b = modele<forms::ScrollBar>();
        auto* barre = static_cast<QScrollBar*>(widget());
        if (a == Aspect::Range) {
            // Qt needs the smaller bound first. Min 100 and Max 0 become the range 0 to 100 with
            // an inverted appearance, so that 100 still stands at the end where Min belongs.
            barre->setRange(std::min(b.Min(), b.Max()), std::max(b.Min(), b.Max()));
            barre->setInvertedAppearance(b.Min() > b.Max());
            barre->setSingleStep(b.SmallChange());
            barre->setPageStep(b.LargeChange());
        }
        // The value is set again after a change of range: Qt clamps to the range in force, so a
        // value of 150 set while the maximum was still 100 would have stayed at 100.
        if (a == Aspect::Range || a == Aspect::Value)
            barre->setValue(b.Value());
    }
};

// Qt has no bare pair of arrows, so a plain widget holds two tool buttons. It shows no value,
// hence no Propre: the arrows just pass steps to the model.
class AdaptateurCompteur : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* cadre = new QWidget(parent);
        auto* pile = new QVBoxLayout(cadre);
        pile->setContentsMargins(0, 0, 0, 0);
        pile->setSpacing(0);
        // The up arrow is added first because a vertical layout fills from the top.
        for (bool haut : {true, false}) {
            auto* fleche = new QToolButton(cadre);
            fleche->setArrowType(haut ? Qt::UpArrow : Qt::DownArrow);
            // Holding an arrow down repeats clicked, and each repeat is one more step for the
            // model. Without a focus policy, the arrows leave the keyboard with the control being
            // edited.
            fleche->setAutoRepeat(true);
            fleche->setFocusPolicy(Qt::NoFocus);
            // A tool button has a fixed size by default; expanding both ways lets the two share
            // whatever height the control is given.
            fleche->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            fleche->setObjectName(haut ? u"haut"_qs : u"bas"_qs);
            pile->addWidget(fleche);
            Relie(fleche, &QToolButton::clicked, [this, haut] {
                Utilisateur([haut](forms::Control& c) {
                    auto& u = static_cast<forms::UpDown&>(c);
                    haut ? u.UserUp() : u.UserDown();
                });
            });
        }
        return cadre;
    }
};

// The toolbar is rebuilt whole from the model's list at each change of Buttons, so no matching of
// old and new buttons is needed.
class AdaptateurBarre : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* barre = new QToolBar(parent);
        barre->setMovable(false);
        barre->setFloatable(false);
        barre->setFocusPolicy(Qt::NoFocus);
        return barre;
    }

    // The bar stands on the button face, not on the MDI workspace behind it, so that the
    // greyed pictures of disabled keys stay visible.
    Roles RolesDeCouleur() const override { return {QPalette::Window, QPalette::WindowText, true}; }

    void Propre(Aspect a) override
    {
        if (a != Aspect::Buttons)
            return;
        auto& t = modele<forms::Toolbar>();
        auto* barre = static_cast<QToolBar*>(widget());
        barre->clear();
        // An index outside the list, such as -1 or one equal to its size, gives an empty picture
        // rather than a read out of bounds. The three lists may therefore differ in length.
        auto image = [](const std::vector<Picture>& liste, int i) {
            return i >= 0 && i < int(liste.size()) ? liste[i] : Picture{};
        };
        for (const forms::Toolbar::Button& b : t.AllButtons()) {
            if (b.Separator) {
                barre->addSeparator();
                continue;
            }
            Picture normale = image(t.UpImages, b.Image);
            QAction* action = barre->addAction(
                IconeDe(normale, image(t.DownImages, b.Image), image(t.DisabledImages, b.Image)),
                EnQString(b.Caption));
            // Qt has one icon size for the whole bar, so the last button with a picture decides
            // it; the pictures are expected to share a size.
            if (!normale.Vide())
                barre->setIconSize(TailleDe(normale));
            action->setToolTip(t.ShowTips ? EnQString(b.ToolTipText) : QString());
            action->setEnabled(b.Enabled);
            action->setVisible(b.Visible);
            action->setObjectName(EnQString(b.Key));
            // The key is copied into the action, which outlives this loop. A reference to b would
            // dangle as soon as the model changed its list of buttons.
            Relie(action, &QAction::triggered, [this, key = b.Key] {
                Utilisateur([&](forms::Control& c) {
                    static_cast<forms::Toolbar&>(c).UserButtonClick(key);
                });
            });
        }
    }
};

} // namespace

// The nullptr for a foreign kind is what lets NouvelAdaptateur go on to the next family of
// adapters.
Adaptateur* AdaptateurDeBouton(Renderer& renderer, forms::Control& control)
{
    switch (control.kind()) {
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
        return new AdaptateurBouton(renderer, control);
    case Kind::HScrollBar:
    case Kind::VScrollBar:
        return new AdaptateurDefilement(renderer, control);
    case Kind::UpDown:
        return new AdaptateurCompteur(renderer, control);
    case Kind::Toolbar:
        return new AdaptateurBarre(renderer, control);
    default:
        return nullptr;
    }
}

QSize TailleDe(const Picture& picture)
{
    return QSize(picture.Largeur, picture.Hauteur);
}

// Without a pressed picture the normal one also serves for On, so a ticked button keeps its
// picture. Without a greyed one nothing is filed under Disabled, and Qt derives a greyed look from
// the normal picture. A null image is skipped, so an empty Picture yields a null icon, which
// BoutonImage tests for.
QIcon IconeDe(const Picture& normale, const Picture& enfoncee, const Picture& grisee)
{
    QIcon icone;
    auto ajoute = [&](const Picture& p, QIcon::Mode mode, QIcon::State etat) {
        QImage image = ImageDe(p);
        if (!image.isNull())
            icone.addPixmap(QPixmap::fromImage(image), mode, etat);
    };
    ajoute(normale, QIcon::Normal, QIcon::Off);
    ajoute(enfoncee.Vide() ? normale : enfoncee, QIcon::Normal, QIcon::On);
    ajoute(enfoncee, QIcon::Active, QIcon::On);
    // Filed under both states, so that a disabled button shows the greyed picture whether it is
    // ticked or not.
    ajoute(grisee, QIcon::Disabled, QIcon::Off);
    ajoute(grisee, QIcon::Disabled, QIcon::On);
    return icone;
}

} // namespace platform::qt
